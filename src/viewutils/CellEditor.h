#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>

/// An editor a table puts over one cell at a time: made once per column,
/// its control is shown over the cell being edited. Return applies the
/// value, Escape cancels, losing the focus applies.
class CellEditor : public QObject {
public:
    ~CellEditor() override;

    /// Builds the control in `parent` (once).
    void create(QWidget* parent);
    QWidget* getControl() const { return m_control.data(); }

    QVariant getValue() const { return doGetValue(); }
    void setValue(const QVariant& value);
    bool isValueValid() const { return m_valueValid; }
    void setFocus() { doSetFocus(); }

    /// What the table does when an edit ends.
    void setListeners(std::function<void()> applied, std::function<void()> cancelled);
    bool isActivated() const { return m_active; }
    virtual void activate();
    virtual void deactivate();
    /// A part of another editor leaves showing and hiding to its owner.
    void setHideOnDeactivate(bool hide) { m_hideOnDeactivate = hide; }
    /// The value is kept and the edit ends.
    void fireApplyEditorValue();
    /// The edit ends without a change.
    void fireCancelEditor();
    /// Return and Escape, shared by the editors.
    virtual void keyReleaseOccured(int key);
    virtual void focusLost();

    // Clipboard actions; an editor without a text answers false and does nothing.
    virtual void performCopy() {}
    virtual void performCut() {}
    virtual void performPaste() {}
    virtual void performDelete() {}
    virtual void performSelectAll() {}
    virtual bool isCopyEnabled() const { return false; }
    virtual bool isCutEnabled() const { return false; }
    virtual bool isPasteEnabled() const { return false; }
    virtual bool isDeleteEnabled() const { return false; }
    virtual bool isSelectAllEnabled() const { return false; }

    /// Left aligned, the control's preferred width as minimum (50 without control).
    struct LayoutData {
        int minimumWidth = 50;
        bool grabHorizontal = true;
    };
    virtual LayoutData getLayoutData() const;
    /// True: the table's own focus handling must leave this editor alone.
    virtual bool dependsOnExternalFocusListener() const { return true; }

protected:
    virtual QWidget* createControl(QWidget* parent) = 0;
    virtual QVariant doGetValue() const = 0;
    virtual void doSetValue(const QVariant& value) = 0;
    virtual void doSetFocus() = 0;
    void markValueInvalid() { m_valueValid = false; }
    /// Watches `control` for Return, Escape and the loss of the focus.
    void watch(QWidget* control);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_control;
    bool m_valueValid = false;
    bool m_active = false;
    bool m_hideOnDeactivate = true;
    std::function<void()> m_applied;
    std::function<void()> m_cancelled;
};
