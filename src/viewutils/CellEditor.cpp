#include "viewutils/CellEditor.h"

#include "viewutils/CheckboxCellEditor.h"
#include "viewutils/ComboBoxCellEditor.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/SwitchableCellEditor.h"
#include "viewutils/TextCellEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>

// --- the common part ----------------------------------------------------------

CellEditor::~CellEditor()
{
    delete m_control.data();
}

void CellEditor::create(QWidget* parent)
{
    if (m_control)
        return;
    m_control = createControl(parent);
    if (m_control && m_hideOnDeactivate)
        m_control->hide();
}

void CellEditor::setValue(const QVariant& value)
{
    m_valueValid = true;
    doSetValue(value);
}

void CellEditor::setListeners(std::function<void()> applied, std::function<void()> cancelled)
{
    m_applied = std::move(applied);
    m_cancelled = std::move(cancelled);
}

void CellEditor::activate()
{
    m_active = true;
}

void CellEditor::deactivate()
{
    m_active = false;
    if (m_control && m_hideOnDeactivate)
        m_control->hide();
}

void CellEditor::fireApplyEditorValue()
{
    if (!m_active)
        return;
    deactivate();
    if (m_applied)
        m_applied();
}

void CellEditor::fireCancelEditor()
{
    if (!m_active)
        return;
    deactivate();
    if (m_cancelled)
        m_cancelled();
}

void CellEditor::keyReleaseOccured(int key)
{
    if (key == 27)
        fireCancelEditor();
    else if (key == 13)
        fireApplyEditorValue();
}

void CellEditor::focusLost()
{
    if (m_active)
        fireApplyEditorValue();
}

CellEditor::LayoutData CellEditor::getLayoutData() const
{
    LayoutData data;
    if (m_control)
        data.minimumWidth = m_control->sizeHint().width();
    return data;
}

void CellEditor::watch(QWidget* control)
{
    control->installEventFilter(this);
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            ListenerBase::guard([&]() { keyReleaseOccured(key == Qt::Key_Escape ? 27 : 13); });
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A drop-down list taking the focus is still the same edit.
        if (reason != Qt::PopupFocusReason)
            ListenerBase::guard([this]() { focusLost(); });
    }
    return QObject::eventFilter(watched, event);
}

// --- text ---------------------------------------------------------------------

QWidget* TextCellEditor::createControl(QWidget* parent)
{
    m_text = new QLineEdit(parent);
    m_text->setFrame(false);
    watch(m_text);
    return m_text;
}

QVariant TextCellEditor::doGetValue() const
{
    return m_text ? m_text->text() : QString();
}

void TextCellEditor::doSetValue(const QVariant& value)
{
    if (m_text)
        m_text->setText(value.toString());
}

void TextCellEditor::doSetFocus()
{
    if (m_text) {
        m_text->setFocus();
        m_text->selectAll();
    }
}

void TextCellEditor::performCopy()
{
    if (m_text)
        m_text->copy();
}
void TextCellEditor::performCut()
{
    if (m_text)
        m_text->cut();
}
void TextCellEditor::performPaste()
{
    if (m_text)
        m_text->paste();
}
void TextCellEditor::performDelete()
{
    if (!m_text)
        return;
    if (m_text->hasSelectedText())
        m_text->del();
    else if (m_text->cursorPosition() < m_text->text().size())
        m_text->del();
}
void TextCellEditor::performSelectAll()
{
    if (m_text)
        m_text->selectAll();
}
bool TextCellEditor::isCopyEnabled() const
{
    return m_text && m_text->hasSelectedText();
}
bool TextCellEditor::isCutEnabled() const
{
    return m_text && m_text->hasSelectedText();
}
bool TextCellEditor::isPasteEnabled() const
{
    return m_text != nullptr;
}
bool TextCellEditor::isDeleteEnabled() const
{
    return m_text && (m_text->hasSelectedText() || m_text->cursorPosition() < m_text->text().size());
}
bool TextCellEditor::isSelectAllEnabled() const
{
    return m_text && !m_text->text().isEmpty();
}

// --- choice -------------------------------------------------------------------

void ComboBoxCellEditor::setItems(const QStringList& items)
{
    m_items = items;
    if (m_combo) {
        m_combo->clear();
        m_combo->addItems(items);
    }
}

QWidget* ComboBoxCellEditor::createControl(QWidget* parent)
{
    m_combo = new QComboBox(parent);
    m_combo->setEditable(false);
    m_combo->addItems(m_items);
    if (!m_items.isEmpty())
        m_combo->setCurrentIndex(0);
    // Choosing an item from the open list ends the edit with it.
    QObject::connect(m_combo.data(), qOverload<int>(&QComboBox::activated), this,
                     [this](int) { ListenerBase::guard([this]() { fireApplyEditorValue(); }); });
    watch(m_combo);
    return m_combo;
}

QVariant ComboBoxCellEditor::doGetValue() const
{
    return m_combo ? m_combo->currentIndex() : -1;
}

void ComboBoxCellEditor::doSetValue(const QVariant& value)
{
    if (m_combo)
        m_combo->setCurrentIndex(value.toInt());
}

void ComboBoxCellEditor::doSetFocus()
{
    if (m_combo)
        m_combo->setFocus();
}

// --- switchable ---------------------------------------------------------------

SwitchableCellEditor::SwitchableCellEditor()
    : m_textPart(std::make_unique<TextCellEditor>()), m_comboPart(std::make_unique<ComboBoxCellEditor>())
{
    // An edit ended inside either part ends this editor's edit.
    for (CellEditor* part : parts()) {
        part->setHideOnDeactivate(false);
        part->setListeners([this]() { fireApplyEditorValue(); }, [this]() { fireCancelEditor(); });
    }
}

std::array<CellEditor*, 2> SwitchableCellEditor::parts() const
{
    return {m_textPart.get(), m_comboPart.get()};
}

void SwitchableCellEditor::activate()
{
    CellEditor::activate();
    for (CellEditor* part : parts())
        part->activate();
}

void SwitchableCellEditor::deactivate()
{
    for (CellEditor* part : parts())
        part->deactivate();
    CellEditor::deactivate();
}

QWidget* SwitchableCellEditor::createControl(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    m_stack = new QStackedLayout(composite);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_comboPart->create(composite);
    m_textPart->create(composite);
    m_stack->addWidget(m_textPart->getControl());
    m_stack->addWidget(m_comboPart->getControl());
    m_composite = composite;
    markValueInvalid();
    setTextMode(true);
    return composite;
}

void SwitchableCellEditor::setTextMode(bool text)
{
    m_textMode = text;
    if (!m_stack)
        return;
    m_stack->setCurrentWidget(text ? m_textPart->getControl() : m_comboPart->getControl());
    m_composite->layout()->activate();
}

CellEditor* SwitchableCellEditor::current() const
{
    return m_textMode ? static_cast<CellEditor*>(m_textPart.get()) : static_cast<CellEditor*>(m_comboPart.get());
}

void SwitchableCellEditor::performSelectAll()
{
    if (m_textMode)
        m_textPart->performSelectAll();
}
void SwitchableCellEditor::performPaste()
{
    if (m_textMode)
        m_textPart->performPaste();
}
void SwitchableCellEditor::performDelete()
{
    if (m_textMode)
        m_textPart->performDelete();
}
void SwitchableCellEditor::performCut()
{
    if (m_textMode)
        m_textPart->performCut();
}
void SwitchableCellEditor::performCopy()
{
    if (m_textMode)
        m_textPart->performCopy();
}
bool SwitchableCellEditor::isSelectAllEnabled() const
{
    return m_textMode && m_textPart->isSelectAllEnabled();
}
bool SwitchableCellEditor::isPasteEnabled() const
{
    return m_textMode && m_textPart->isPasteEnabled();
}
bool SwitchableCellEditor::isDeleteEnabled() const
{
    return m_textMode && m_textPart->isDeleteEnabled();
}
bool SwitchableCellEditor::isCutEnabled() const
{
    return m_textMode && m_textPart->isCutEnabled();
}
bool SwitchableCellEditor::isCopyEnabled() const
{
    return m_textMode && m_textPart->isCopyEnabled();
}

void SwitchableCellEditor::keyReleaseOccured(int key)
{
    current()->keyReleaseOccured(key);
}

CellEditor::LayoutData SwitchableCellEditor::getLayoutData() const
{
    LayoutData data = CellEditor::getLayoutData();
    QComboBox* combo = getCombo();
    data.minimumWidth = combo ? 10 * combo->fontMetrics().averageCharWidth() + 10 : 60;
    return data;
}

void SwitchableCellEditor::focusLost()
{
    if (!m_textMode)
        m_comboPart->focusLost();
    else if (isActivated())
        fireApplyEditorValue();
}

QVariant SwitchableCellEditor::doGetValue() const
{
    return m_textMode ? m_textPart->getValue() : m_comboPart->getValue();
}

void SwitchableCellEditor::doSetValue(const QVariant& value)
{
    if (m_textMode)
        m_textPart->setValue(value.toString());
    else
        m_comboPart->setValue(value.toInt());
}

void SwitchableCellEditor::doSetFocus()
{
    if (m_textMode)
        m_textPart->setFocus();
    else if (getCombo())
        getCombo()->setFocus();
}

// --- the check box editor -----------------------------------------------------

QWidget* CheckboxCellEditor::createControl(QWidget* parent)
{
    // Nothing to show: the flag flips as soon as the edit opens.
    auto* control = new QWidget(parent);
    control->setFixedSize(0, 0);
    return control;
}

void CheckboxCellEditor::doSetFocus()
{
    m_value = !m_value;
    fireApplyEditorValue();
}
