#include "viewutils/CellEditorDelegate.h"

#include "viewutils/CellModifier.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ComboBoxCellEditor.h"
#include "viewutils/SwitchableCellEditor.h"
#include "viewutils/UiHelper.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

CellEditorDelegate::CellEditorDelegate(QAbstractItemView* view, QStringList properties, CellModifier* modifier)
    : QStyledItemDelegate(view), m_view(view), m_properties(std::move(properties)), m_modifier(modifier)
{
    if (!view)
        return;
    view->setItemDelegate(this);
    QObject::connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        ListenerBase::guard([&]() { toggle(index); });
    });
}

QVariant CellEditorDelegate::elementOf(const QModelIndex& index) const
{
    return index.siblingAtColumn(0).data(Qt::UserRole);
}

void CellEditorDelegate::toggle(const QModelIndex& index)
{
    if (!index.isValid() || m_kinds.value(index.column(), Kind::Text) != Kind::Check
        || !m_kinds.contains(index.column()))
        return;
    const QVariant element = elementOf(index);
    const QString property = propertyOf(index.column());
    if (!m_modifier->canModify(element, property))
        return;
    const bool flag = m_modifier->getValue(element, property).toBool();
    m_modifier->modify(element, property, !flag);
}

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QWidget* editor = nullptr;
    ListenerBase::guard([&]() {
        const auto kind = m_kinds.constFind(index.column());
        if (kind == m_kinds.constEnd() || *kind == Kind::Check)
            return;
        const QVariant element = elementOf(index);
        const QString property = propertyOf(index.column());
        if (!m_modifier->canModify(element, property))
            return;
        const QVariant value = m_modifier->getValue(element, property);
        SwitchableCellEditor* switchable = m_switchable.value(index.column());
        if (*kind == Kind::Switchable && switchable && !switchable->isTextMode()) {
            auto* combo = new QComboBox(parent);
            combo->addItems(switchable->comboPart()->getItems());
            combo->setCurrentIndex(value.toInt());
            editor = combo;
            return;
        }
        auto* line = new QLineEdit(parent);
        line->setText(value.toString());
        editor = line;
    });
    return editor;
}

void CellEditorDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
    // The editor got its value from the modifier when it was made.
}

void CellEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    ListenerBase::guard([&]() {
        const QVariant element = elementOf(index);
        const QString property = propertyOf(index.column());
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            m_modifier->modify(element, property, combo->currentIndex());
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            m_modifier->modify(element, property, line->text());
    });
}

void CellEditorDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_kinds.value(index.column(), Kind::Text) != Kind::Check || !m_kinds.contains(index.column()))
        return;
    bool flag = false;
    ListenerBase::guard([&]() { flag = m_modifier->getValue(elementOf(index), propertyOf(index.column())).toBool(); });
    option->text.clear();
    option->icon = QIcon(UiHelper::getImage(flag ? QStringLiteral("checked.gif") : QStringLiteral("unchecked.gif")));
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationAlignment = Qt::AlignCenter;
}
