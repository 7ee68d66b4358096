/*
 * Builds two pick lists side by side, each with a caption, an optional context menu and an
 * optional check box, from two Side records. The setters fill those records before
 * createDialogArea() turns them into widgets; from then on, signal handlers write the chosen row
 * and the tick state back, so results can be read without touching the widgets. Lists are built
 * before the check boxes, and empty sides are handled last because that step needs both.
 */
#include "SelectItemListDialog.h"

#include "SearchMaskListener.h"
#include "SelectItemMenuEntry.h"

#include "util/Messages.h"
#include "viewutils/ListenerBase.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

SelectItemListDialog::SelectItemListDialog(QWidget* parent, const QString& title)
    : IdDialog(parent),
      m_title(title.isNull() ? ViewUtilsMessages::getString(QStringLiteral("SelectItemDialog_SelectionDialog")) : title)
{
}

QPair<QString, QString> SelectItemListDialog::getSelection() const
{
    const auto pick = [](const Side& side) {
        // Covers an empty side, whose index is 0 after building, and a row of -1: both give a null
        // string.
        return side.index >= 0 && side.index < side.items.size() ? side.items[side.index] : QString();
    };
    return {pick(m_left), pick(m_right)};
}

void SelectItemListDialog::setCheckTexts(const QString& left, const QString& right)
{
    m_left.checkText = left;
    m_right.checkText = right;
}

void SelectItemListDialog::setItems(const QStringList& left, const QStringList& right)
{
    m_left.items = left;
    m_right.items = right;
}

void SelectItemListDialog::setInitialChecks(bool left, bool right)
{
    m_left.initialCheck = left;
    m_right.initialCheck = right;
}

void SelectItemListDialog::setCaptions(const QString& left, const QString& right)
{
    m_left.caption = left;
    m_right.caption = right;
}

void SelectItemListDialog::addEntry(Side& side, SelectItemMenuEntry* entry)
{
    // The list is created with its first entry, so a side without entries holds an empty optional.
    if (!side.entries) {
        side.entries.emplace();
        side.entries->reserve(10);
    }
    side.entries->append(entry);
}

void SelectItemListDialog::addLeftMenuEntry(SelectItemMenuEntry* entry)
{
    addEntry(m_left, entry);
}

void SelectItemListDialog::addRightMenuEntry(SelectItemMenuEntry* entry)
{
    addEntry(m_right, entry);
}

void SelectItemListDialog::setRightListEnabled(bool enabled)
{
    // Does nothing until the list has been built.
    if (m_right.list)
        m_right.list->setEnabled(enabled);
}

void SelectItemListDialog::buildList(QWidget* area, Side& side, const char* name)
{
    auto* list = new QListWidget(area);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(horizontalUnits(250), verticalUnits(50));
    list->addItems(side.items);
    if (!side.items.isEmpty())
        list->setCurrentRow(0);
    // Set by hand because the signal is connected only afterwards. This also replaces an index
    // stored before building, and an empty side reports 0.
    side.index = 0;
    // Captures the Side by reference, which works because both sides are members of the dialog and
    // not temporaries.
    connect(list, &QListWidget::currentRowChanged, this, [&side](int row) { side.index = row; });
    if (side.entries && !side.entries->isEmpty()) {
        auto* menu = new QMenu(list);
        for (SelectItemMenuEntry* entry : *side.entries) {
            QAction* action = menu->addAction(QIcon(entry->getImage()), entry->getText());
            auto listener = std::make_shared<SearchMaskListener>(list, entry);
            connect(action, &QAction::triggered, this, [listener, action] { listener->widgetSelected({action}); });
        }
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, menu,
                [list, menu](const QPoint& point) { menu->popup(list->viewport()->mapToGlobal(point)); });
    }
    side.list = list;
}

void SelectItemListDialog::buildCheckBox(QWidget* area, Side& side, bool right, const char* name)
{
    // Without a text there is no box: side.box stays null and the initial check is ignored. The
    // empty label only fills the holder.
    if (side.checkText.isNull()) {
        area->layout()->addWidget(new QLabel(area));
        return;
    }
    auto* box = new QCheckBox(side.checkText, area);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(side.initialCheck);
    // setChecked() ran before toggled was connected, so the state is recorded here.
    side.checked = side.initialCheck;
    side.box = box;
    if (right) {
        // The right box reports to a listener that is given this dialog as its host, while the
        // left box is handled inline below.
        m_rightListener = std::make_shared<SelectItemCheckListener>(this);
        connect(box, &QCheckBox::toggled, this, [this, box] { m_rightListener->widgetSelected({box}); });
    } else {
        connect(box, &QCheckBox::toggled, this, [this, box] {
            ListenerBase::guard([this, box] {
                // A tick disables the list only if the side has no menu entries: ticked without
                // entries gives !(true && true), so disabled; ticked with one entry leaves it
                // enabled, and its context menu within reach.
                m_left.checked = box->isChecked();
                if (m_left.list)
                    m_left.list->setEnabled(!(m_left.checked && (!m_left.entries || m_left.entries->isEmpty())));
            });
        });
    }
}

QWidget* SelectItemListDialog::createDialogArea(QWidget* parent)
{
    setWindowTitle(m_title);
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Advances only for the parts present: without message and group the captions are in row 0 and
    // the lists in row 1; with both, they are in rows 2 and 3.
    int row = 0;
    if (!m_message.isNull()) {
        auto* message = new QLabel(m_message, area);
        message->setTextFormat(Qt::PlainText);
        grid->addWidget(message, row++, 0, 1, 2);
    }
    if (!m_groupLabel.isNull()) {
        auto* group = new QGroupBox(m_groupText.isNull() ? QString("") : m_groupText, area);
        auto* groupLayout = new QVBoxLayout(group);
        auto* label = new QLabel(m_groupLabel, group);
        label->setTextFormat(Qt::PlainText);
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        groupLayout->addWidget(label);
        grid->addWidget(group, row++, 0, 1, 2);
    }
    grid->addWidget(new QLabel(m_left.caption.isNull() ? QString("") : m_left.caption, area), row, 0);
    // Left and right share a row, so only the right-hand call advances it.
    grid->addWidget(new QLabel(m_right.caption.isNull() ? QString("") : m_right.caption, area), row++, 1);
    buildList(area, m_left, "leftList");
    buildList(area, m_right, "rightList");
    grid->addWidget(m_left.list, row, 0);
    grid->addWidget(m_right.list, row++, 1);
    // The boxes go into one-cell holders so an absent box still takes its cell.
    for (int column = 0; column < 2; ++column) {
        auto* holder = new QWidget(area);
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        buildCheckBox(holder, column == 0 ? m_left : m_right, column == 1, column == 0 ? "leftCheck" : "rightCheck");
        grid->addWidget(holder, row, column);
    }
    for (Side* side : {&m_left, &m_right}) {
        if (!side->items.isEmpty())
            continue;
        side->list->setEnabled(false);
        // A side without a check text has no box, and its checked state is then left as it was.
        if (side->box) {
            side->box->setChecked(true);
            side->box->setEnabled(false);
            side->checked = true;
        }
    }
    return area;
}
