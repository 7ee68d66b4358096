/*
 * Shows a list to pick from and turns the way the dialog was closed into a value, a null or an
 * exception. select() has a runner work on the GUI thread; the runner builds the dialog from the
 * settings, opens it and stores the outcome in its own fields, which select() reads afterwards on
 * the calling thread. Apart from the first extra button, the button handlers copy the list's
 * selection into m_selectedIndex before closing, and callers read that index rather than the
 * widget. Labels, items and menu entries must be set before the dialog area is built, since the
 * widgets are created from them once.
 */
#include "SearchMaskListener.h"
#include "SelectItemDialog.h"
#include "SelectItemRunner.h"

#include "SearchMaskHandler.h"
#include "SelectItemMenuEntry.h"

#include "addressparser/export/ExportCancelExceptions.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ItemListModel.h"
#include "viewutils/ListenerBase.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

void SearchMaskListener::handle(const SelectionEvent& event)
{
    m_entry->perform(event, m_list ? m_list->currentRow() : -1);
}

SelectItemDialog::SelectItemDialog(QWidget* parent, const ItemListModel* settings) : IdDialog(parent)
{
    // Null settings leave the members at their defaults, which the one-argument constructor relies
    // on before it sets its own title.
    if (!settings)
        return;
    setTitle(settings->title);
    setMessage(settings->message);
    setGroupText(settings->groupText);
    setGroupLabel(settings->groupLabel);
    setListLabel(settings->listLabel);
    setItems(settings->items);
    setShowOk(settings->showOk);
    setSecondButtonLabel(settings->secondButtonLabel);
    setFirstButtonLabel(settings->firstButtonLabel);
    for (SelectItemMenuEntry* entry : settings->getItems())
        addMenuEntry(entry);
    m_searchMaskHandler = settings->searchMaskHandler;
}

SelectItemDialog::SelectItemDialog(QWidget* parent) : SelectItemDialog(parent, nullptr)
{
    m_title = ViewUtilsMessages::getString(QStringLiteral("SelectItemDialog_SelectionDialog"));
}

void SelectItemDialog::addMenuEntry(SelectItemMenuEntry* entry)
{
    if (!m_menuEntries) {
        m_menuEntries.emplace();
        m_menuEntries->reserve(10);
    }
    m_menuEntries->append(entry);
}

QString SelectItemDialog::getSelectedItem() const
{
    // The bounds check turns -1, or an index past the end of a shorter list set later, into a null
    // string.
    return m_selectedIndex >= 0 && m_selectedIndex < m_items.size() ? m_items[m_selectedIndex] : QString();
}

int SelectItemDialog::listSelection() const
{
    // Goes by the selected items and not the current row, because a row can be current without
    // being selected.
    if (!m_list || m_list->selectedItems().isEmpty())
        return -1;
    return m_list->row(m_list->selectedItems().first());
}

QWidget* SelectItemDialog::createDialogArea(QWidget* parent)
{
    if (!m_title.isNull())
        setWindowTitle(m_title);
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    // Null means absent here, while an empty but non-null string still gets its label.
    if (!m_message.isNull()) {
        auto* message = new QLabel(m_message, area);
        message->setObjectName(QStringLiteral("message"));
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        layout->addWidget(message);
    }
    if (!m_groupLabel.isNull()) {
        auto* group = new QGroupBox(m_groupText.isNull() ? QString("") : m_groupText, area);
        group->setObjectName(QStringLiteral("group"));
        auto* groupLayout = new QGridLayout(group);
        auto* label = new QLabel(m_groupLabel, group);
        label->setTextFormat(Qt::PlainText);
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        groupLayout->addWidget(label, 0, 0);
        if (m_searchMaskHandler) {
            auto* edit = new QPushButton(QStringLiteral("Edit SearchMask"), group);
            edit->setObjectName(QStringLiteral("editSearchMask"));
            // Otherwise this button, like other push buttons in a dialog, would take over Enter
            // while it has the focus.
            edit->setAutoDefault(false);
            connect(edit, &QPushButton::clicked, this, [this] {
                ListenerBase::guard([this] { m_searchMaskHandler->editSearchMask(this); });
            });
            groupLayout->addWidget(edit, 0, 1);
        }
        layout->addWidget(group);
    }
    if (!m_listLabel.isNull()) {
        auto* label = new QLabel(m_listLabel, area);
        label->setObjectName(QStringLiteral("listLabel"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(horizontalUnits(350));
        layout->addWidget(label);
    }
    m_list = new QListWidget(area);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(horizontalUnits(200), verticalUnits(70));
    m_list->addItems(m_items);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click stands for OK only without a second button, because run() treats OK on a
        // line as a cancel when a second button is configured.
        if (m_secondButtonLabel.isNull())
            ListenerBase::guard([this] { okPressed(); });
    });
    if (m_menuEntries && !m_menuEntries->isEmpty()) {
        auto* menu = new QMenu(m_list);
        menu->setObjectName(QStringLiteral("listMenu"));
        for (SelectItemMenuEntry* entry : *m_menuEntries) {
            QAction* action = menu->addAction(QIcon(entry->getImage()), entry->getText());
            // The shared pointer captured by the lambda keeps the listener alive as long as the
            // connection; nothing else holds it.
            auto listener = std::make_shared<SearchMaskListener>(m_list, entry);
            connect(action, &QAction::triggered, this, [listener, action] { listener->widgetSelected({action}); });
        }
        m_list->setContextMenuPolicy(Qt::CustomContextMenu);
        // Item views report this position in viewport coordinates, so it is mapped from the
        // viewport and not from the list.
        connect(m_list, &QWidget::customContextMenuRequested, menu,
                [this, menu](const QPoint& point) { menu->popup(m_list->viewport()->mapToGlobal(point)); });
    }
    layout->addWidget(m_list, 1);
    const auto selectInitial = [list = m_list, index = m_initialIndex] {
        // An index outside the list selects nothing: with three items, 0 to 2 are accepted and 3
        // is ignored.
        if (list && index >= 0 && index < list->count())
            list->setCurrentRow(index);
    };
    // At once, so an answer that comes before the event loop runs sees it too.
    selectInitial();
    return area;
}

void SelectItemDialog::createButtonsForButtonBar()
{
    // The hidden spacer keeps its size and sets the extra buttons apart from OK and Cancel. It is
    // made at most once, and only when OK is shown: with both labels the buttons are created as
    // OK, Cancel, spacer, first, second; without OK there is no spacer.
    bool spacerMade = false;
    const auto spacer = [this, &spacerMade] {
        QPushButton* button = createButton(SPACER, QString(""), false);
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->setVisible(false);
        spacerMade = true;
    };
    if (m_showOk)
        createButton(OK, okLabel(), true);
    createButton(CANCEL, cancelLabel(), false);
    if (!m_firstButtonLabel.isNull()) {
        if (m_showOk)
            spacer();
        createButton(FIRST_BUTTON, m_firstButtonLabel, false);
    }
    if (!m_secondButtonLabel.isNull()) {
        if (!spacerMade && m_showOk)
            spacer();
        createButton(SECOND_BUTTON, m_secondButtonLabel, false);
    }
}

void SelectItemDialog::buttonPressed(int id)
{
    // Leaves before the selection is read, so m_selectedIndex stays at -1 even if a line is
    // selected.
    if (id == FIRST_BUTTON) {
        finish(FIRST_BUTTON);
        return;
    }
    m_selectedIndex = listSelection();
    if (id == SECOND_BUTTON) {
        if (m_selectedIndex == -1) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Selection"), QStringLiteral("Please select a line for update"),
                            QMessageBox::Ok, this);
            DialogAnswerSeam::exec(box, {QStringLiteral("warning"), box.windowTitle(), box.text(), QString()});
            return;
        }
        finish(SECOND_BUTTON);
    } else if (id == OK) {
        okPressed();
    } else if (id == CANCEL) {
        cancelPressed();
    }
}

void SelectItemDialog::okPressed()
{
    // Read here as well, because a double-click calls this without going through buttonPressed().
    // With no line selected the dialog still closes, with index -1.
    m_selectedIndex = listSelection();
    finish(OK);
}

void SelectItemRunner::run()
{
    SelectItemDialog dialog(QApplication::activeWindow(), &m_settings);
    const int code = dialog.open(QStringLiteral("selectItem"));
    const int index = dialog.getSelectedIndex();
    // An index without a matching element gives an invalid QVariant: with two elements, index 1
    // yields the second, while 2 or -1 yields none.
    const QVariant element = index >= 0 && index < m_elements.size() ? m_elements[index] : QVariant();
    if (code == SelectItemDialog::FIRST_BUTTON) {
        firstButton = true;
    } else if (code == SelectItemDialog::SECOND_BUTTON) {
        secondButton = true;
        result = element;
    } else if (code == SelectItemDialog::CANCEL) {
        cancelled = true;
    } else if (element.isValid() && !m_settings.secondButtonLabel.isNull()) {
        // OK on a line counts as cancelled when a second button is configured; with no line, the
        // branch below stores the invalid element instead.
        cancelled = true;
    } else {
        result = element;
    }
}

QVariant SelectItemDialog::select(const ItemListModel& settings, const QList<QVariant>& elements)
{
    SelectItemRunner runner(settings, elements);
    // The runner is captured by reference and read below, so run() must have finished when
    // syncExec returns.
    GuiThread::syncExec([&runner] { runner.run(); });
    // Thrown here rather than in run(), so the exception rises on the calling thread.
    if (runner.cancelled)
        throw UserCancelExportException();
    if (runner.firstButton)
        return QVariant();
    return runner.result;
}

QVariant SelectItemDialog::selectFrom(const QList<QVariant>& elements, const QStringList& items, const QString& title,
                                      const QString& message, const QString& groupText, const QString& groupLabel,
                                      const QString& listLabel, const QString& firstButtonLabel, bool showOk,
                                      SelectItemMenuEntry* menuEntry)
{
    ItemListModel settings;
    settings.items = items;
    settings.title = title;
    settings.message = message;
    settings.groupText = groupText;
    settings.groupLabel = groupLabel;
    settings.listLabel = listLabel;
    settings.firstButtonLabel = firstButtonLabel;
    settings.showOk = showOk;
    if (menuEntry)
        settings.add(menuEntry);
    return select(settings, elements);
}

QString SelectItemDialog::choosePath(QWidget* parent, const QStringList& paths)
{
    SelectItemDialog dialog(parent);
    dialog.setItems(paths);
    // Builds the dialog directly, unlike select(), so it must be called on the GUI thread. A
    // cancel and an OK without a line both return null.
    if (dialog.open(QStringLiteral("selectItem")) != OK)
        return QString();
    return dialog.getSelectedItem();
}
