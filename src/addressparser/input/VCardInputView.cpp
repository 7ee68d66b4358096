/*
 * Builds the vCard page and moves data in two directions: card text from a file or another source
 * goes into the table, and the record of a chosen row goes out to the main view. The rows live in
 * m_rows, which the table object reads and rewrites through getRows(), so a row number of the
 * widget serves as an index into that list. createContents() has to run before text can be loaded.
 */
#include "VCardInputView.h"

#include "DataInputHelpListener.h"
#include "InputPageOwner.h"
#include "ListTableSupport.h"
#include "util/Messages.h"
#include "viewutils/UiHelper.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

namespace {
// One reader serves all page objects. It is built on first use and returned by reference, so
// setFileReader() can replace it in place.
VCardInputView::FileReader& fileReader()
{
    static VCardInputView::FileReader reader = ListTableSupport::readChosenFile;
    return reader;
}
} // namespace

VCardInputView::VCardInputView(InputPageOwner* mainView, QObject* parent) : QObject(parent), m_mainView(mainView) {}

VCardInputView::~VCardInputView() = default;

void VCardInputView::setFileReader(FileReader reader)
{
    // An empty function restores the file dialog, so loadFile() can call the stored reader without
    // a check; calling an empty std::function throws.
    fileReader() = reader ? std::move(reader) : FileReader(ListTableSupport::readChosenFile);
}

QWidget* VCardInputView::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("vCardInputPage"));
    composite->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(composite);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);

    auto* load = new QPushButton(QStringLiteral("Load VCard File"), composite);
    load->setObjectName(QStringLiteral("vCardLoadFile"));
    m_loadListener = std::make_shared<VCardFileLoadListener>(this, composite);
    // With this as the context object, the connection ends when the page object is destroyed, so
    // the lambda cannot run on a dead page.
    connect(load, &QPushButton::clicked, this, [this, load]() { m_loadListener->widgetSelected(SelectionEvent{load}); });
    grid->addWidget(load, 0, 0);

    auto* tools = new QToolBar(composite);
    QAction* help = tools->addAction(QIcon(UiHelper::getImage(QStringLiteral("help.gif"))), QString());
    help->setObjectName(QStringLiteral("vCardHelp"));
    help->setToolTip(AddressParserMessages::getString(QStringLiteral("AddressParser_Help")));
    m_helpListener = std::make_shared<DataInputHelpListener>();
    m_helpListener->attach(help, &QAction::triggered);
    grid->addWidget(tools, 0, 1, Qt::AlignLeft);
    // Column 4 has no widget in the top row. It takes the spare width, which keeps the button and
    // the help icon together at the left, while the table below spans columns 0 to 4.
    grid->setColumnStretch(4, 1);

    m_table = std::make_unique<VCardTable>(this);
    m_control = m_table->createControl(this, composite);
    grid->addWidget(m_control, 1, 0, 1, 5);
    // Return, keypad Enter and a left-button press hand the chosen row on.
    new VCardTableKeyListener(m_control, [this]() { parseSelectedRow(); });
    new VCardTableClickListener(m_control, [this]() { parseSelectedRow(); });
    new VCardTableHoverListener(m_control);
    return composite;
}

void VCardInputView::setText(const QString& text)
{
    // Before createContents() the text is dropped, not kept for later.
    if (!m_table)
        return;
    // loadCards() only changes the row list after its initial clear, so the new rows appear with
    // the refresh that follows.
    m_table->loadCards(text);
    m_table->refresh();
}

void VCardInputView::clear()
{
    // The table's clear() empties m_rows as well and redraws; without a table there is only the
    // list to empty.
    if (m_table)
        m_table->clear();
    else
        m_rows.clear();
}

void VCardInputView::parseSelectedRow()
{
    // The index is checked against m_rows before use: with three rows, 0 to 2 pass, and -1 or 3
    // does nothing.
    const int index = ListTableSupport::selectedRow(m_control);
    if (index < 0 || index >= m_rows.size() || !m_mainView)
        return;
    m_mainView->setModel(m_rows.at(index).record, true);
}

void VCardInputView::loadFile(QWidget* dialogParent)
{
    // Null and empty differ here: null leaves the present rows alone, while an empty text goes to
    // setText() and replaces them.
    const QString text = fileReader()(dialogParent);
    if (!text.isNull())
        setText(text);
}
