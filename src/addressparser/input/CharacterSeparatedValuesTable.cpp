/*
 * Builds the input page and keeps its rows, while the CsvDataTable it owns splits text into those
 * rows and displays them. Text from a file or another source goes through setText to that table,
 * which reads the separator back from this page's combo. A chosen row's full text is passed to the
 * main view. The separator list is read from the preferences when the contents are built and
 * written back when the page is destroyed. Before createContents has run there is no table or
 * combo, and the methods allow for that.
 */
#include "CharacterSeparatedValuesTable.h"

#include "CsvDataTable.h"
#include "InputPageOwner.h"
#include "ListInputListeners.h"
#include "ListTableSupport.h"
#include "util/AppLogger.h"
#include "util/Messages.h"
#include "util/PartReader.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "util/TextEncodingUtil.h"
#include "util/XmlListCodec.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("CharacterSeparatedValuesTable"));
    return LOG;
}

// The static is shared by every page, so replacing the reader affects pages that already exist. It
// is returned by reference so that setFileReader can assign to it.
CharacterSeparatedValuesTable::FileReader& fileReader()
{
    static CharacterSeparatedValuesTable::FileReader reader = ListTableSupport::readChosenFile;
    return reader;
}

// The combo keeps one entry per text, in stored order; no usable entry
// gives the defaults.
QStringList storedSeparators(const PreferenceStore* store)
{
    QStringList separators;
    if (store) {
        NameAttributeReader reader;
        for (const QString& name :
             XmlListCodec::parseList<QString>(reader, store->getString(QString::fromLatin1(
                                                          CharacterSeparatedValuesTable::SEPARATOR_LIST_KEY)))) {
            // The first of equal names wins: a stored list of comma, semicolon, comma gives comma,
            // semicolon.
            if (!name.isNull() && !separators.contains(name))
                separators.append(name);
        }
    }
    return separators.isEmpty() ? CharacterSeparatedValuesTable::getDefaultSeparators() : separators;
}

} // namespace

CharacterSeparatedValuesTable::CharacterSeparatedValuesTable(InputPageOwner* mainView, QObject* parent)
    : QObject(parent), m_mainView(mainView), m_store(PreferenceStoreFile::getPreferenceStore())
{
}

CharacterSeparatedValuesTable::~CharacterSeparatedValuesTable()
{
    // An exception leaving a destructor would end the program, so a failed save is only logged. If
    // the combo has already been destroyed, its QPointer is null and nothing is written.
    try {
        saveSeparators();
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot save the separators"), e);
    }
}

QStringList CharacterSeparatedValuesTable::getDefaultSeparators()
{
    return {QStringLiteral("<TAB>"), QStringLiteral(","), QStringLiteral(";")};
}

int CharacterSeparatedValuesTable::selectedIndex(const QComboBox* combo)
{
    if (!combo)
        return -1;
    const int index = combo->currentIndex();
    // Comparing texts detects typing: with the comma chosen at index 1, typing | leaves the index
    // at 1, but the texts differ and the result is -1.
    if (index < 0 || combo->currentText() != combo->itemText(index))
        return -1;
    return index;
}

void CharacterSeparatedValuesTable::setFileReader(FileReader reader)
{
    // An empty function restores the default reader, so loadFile never calls an empty one.
    fileReader() = reader ? std::move(reader) : FileReader(ListTableSupport::readChosenFile);
}

QWidget* CharacterSeparatedValuesTable::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("csvTablePage"));
    composite->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(composite);
    grid->setContentsMargins(5, 5, 5, 5);

    auto* load = new QPushButton(AddressParserMessages::getString(QStringLiteral("CharacterSeparatedValuesTable_Load_CSV_File")),
                                 composite);
    load->setObjectName(QStringLiteral("csvLoadFile"));
    // The page holds the listener because the lambda captures only this and the button, and
    // reaches the listener through the member.
    m_loadListener = std::make_shared<CsvFileLoadListener>(this);
    connect(load, &QPushButton::clicked, this, [this, load]() { m_loadListener->widgetSelected(SelectionEvent{load}); });
    grid->addWidget(load, 0, 0);

    auto* label = new QLabel(AddressParserMessages::getString(QStringLiteral("CharacterSeparatedValuesTable_Separator")),
                             composite);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, 0, 1);
    grid->setColumnStretch(1, 1);

    m_separatorCombo = new QComboBox(composite);
    m_separatorCombo->setObjectName(QStringLiteral("csvSeparatorCombo"));
    m_separatorCombo->setEditable(true);
    // Pressing Return must not add an item on its own; a typed separator joins the list in
    // CsvDataTable when text is loaded.
    m_separatorCombo->setInsertPolicy(QComboBox::NoInsert);
    const QStringList separators = storedSeparators(m_store);
    m_separatorCombo->addItems(separators);
    int index = m_store ? m_store->getInt(QString::fromLatin1(SEPARATOR_INDEX_KEY)) : 0;
    // The saved index can be -1, when the combo's text matched no chosen item, or too large for
    // the list. With three separators, 0 to 2 are kept and -1 or 3 becomes 0.
    if (index < 0 || index >= separators.size())
        index = 0;
    m_separatorCombo->setCurrentIndex(index);
    grid->addWidget(m_separatorCombo, 0, 2, Qt::AlignRight);

    auto* reset = new QPushButton(
        AddressParserMessages::getString(QStringLiteral("CharacterSeparatedValuesTable_Reset_Separators")), composite);
    reset->setObjectName(QStringLiteral("csvResetSeparators"));
    m_resetListener = std::make_shared<ResetSeparatorsListener>(this);
    connect(reset, &QPushButton::clicked, this, [this, reset]() { m_resetListener->widgetSelected(SelectionEvent{reset}); });
    grid->addWidget(reset, 0, 3);

    auto* tools = new QToolBar(composite);
    QAction* help = tools->addAction(QIcon(UiHelper::getImage(QStringLiteral("help.gif"))), QString());
    help->setToolTip(AddressParserMessages::getString(QStringLiteral("AddressParser_Help")));
    m_helpListener = std::make_shared<HelpPageLinkDataInput>();
    connect(help, &QAction::triggered, this, [this, help]() { m_helpListener->widgetSelected(SelectionEvent{help}); });
    grid->addWidget(tools, 0, 4);

    // The combo already exists here, as the table asks the page for it on each load. The
    // unique_ptr is the sole owner, since CsvDataTable gets no QObject parent.
    m_csvTable = std::make_unique<CsvDataTable>(this);
    m_table = m_csvTable->createTable(this, composite);
    grid->addWidget(m_table, 1, 0, 1, 5);
    new CsvViewMouseListener(m_table, [this]() { parseSelectedRow(); });
    return composite;
}

void CharacterSeparatedValuesTable::setText(const QString& text)
{
    // Text that arrives before the contents are built is ignored.
    if (m_csvTable)
        m_csvTable->setText(text);
}

void CharacterSeparatedValuesTable::clear()
{
    // The table's clear empties m_rows and refreshes the display; without a table only the rows
    // need emptying.
    if (m_csvTable)
        m_csvTable->clear();
    else
        m_rows.clear();
}

void CharacterSeparatedValuesTable::parseSelectedRow()
{
    // The row count goes along with the lookup because at() requires a valid index; m_rows must
    // stay in step with the displayed rows.
    ListTableSupport::parseSelectedRow(m_table, int(m_rows.size()), [this](int row) { return m_rows.at(row).fullText; },
                                       m_mainView);
}

void CharacterSeparatedValuesTable::loadFile()
{
    const QString text = fileReader()(m_table ? m_table->window() : nullptr);
    // Null means that no file was read and leaves the current rows alone. An empty but non-null
    // text still counts as a load and replaces them.
    if (!text.isNull())
        setText(text);
}

void CharacterSeparatedValuesTable::resetSeparators()
{
    if (!m_separatorCombo)
        return;
    // Clearing first drops typed separators too. The preferences keep the old list until
    // saveSeparators runs.
    m_separatorCombo->clear();
    m_separatorCombo->addItems(getDefaultSeparators());
    m_separatorCombo->setCurrentIndex(0);
}

void CharacterSeparatedValuesTable::saveSeparators()
{
    SeparatorListSaver(m_store).save(m_separatorCombo);
}

void SeparatorListSaver::save(const QComboBox* combo) const
{
    if (!combo || !m_store)
        return;
    QStringList items;
    // Only list items are saved; text still being typed in the edit field is not among them.
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    const QString xml = XmlListCodec::toNameListXml(items);
    m_store->setValue(QString::fromLatin1(CharacterSeparatedValuesTable::SEPARATOR_LIST_KEY), xml);
    // The index refers to the list written just before, so both values must come from the same
    // combo state. It is -1 while the text differs from the current item.
    m_store->setValue(QString::fromLatin1(CharacterSeparatedValuesTable::SEPARATOR_INDEX_KEY),
                      CharacterSeparatedValuesTable::selectedIndex(combo));
}
