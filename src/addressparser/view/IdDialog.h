#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

/// A modal dialog whose buttons carry ids and whose outcome is the return
/// code of the pressed button: 0 OK, 1 Cancel (also the close box and
/// Escape), or a code of the subclass's own. The content is built once,
/// by `create` or on opening.
class IdDialog : public QDialog {
public:
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;

    explicit IdDialog(QWidget* parent);

    /// The answer of a test that presses the button `id`. A plain answer is
    /// taken as a button id too, except the seam's usual "Ok" (0x400),
    /// which stands for OK.
    static constexpr int PRESS = 0x100000;
    static constexpr int pressAnswer(int id) { return PRESS + id; }
    static int buttonOfAnswer(int answer);

    /// Builds area and buttons (once).
    void create();
    /// Builds and runs the dialog modally; gives the return code. Tests
    /// answer through the dialog answer seam (`kind`) with a button id.
    int open(const QString& kind);

    int getReturnCode() const { return m_returnCode; }
    QPushButton* getButton(int id) const { return m_buttons.value(id); }

    /// What a press of the button `id` does; OK and Cancel by default.
    virtual void buttonPressed(int id);

    /// The platform's labels of OK and Cancel.
    static QString okLabel();
    static QString cancelLabel();

    /// Horizontal and vertical dialog units of the dialog's font.
    int horizontalUnits(int units) const;
    int verticalUnits(int units) const;

protected:
    virtual QWidget* createDialogArea(QWidget* parent) = 0;
    virtual void createButtonsForButtonBar();
    virtual void okPressed();
    virtual void cancelPressed();
    /// Ends the dialog with `code`.
    void finish(int code);
    QPushButton* createButton(int id, const QString& label, bool defaultButton);
    void reject() override { buttonPressed(CANCEL); }

private:
    QHBoxLayout* m_buttonBar = nullptr;
    QHash<int, QPushButton*> m_buttons;
    int m_returnCode = CANCEL;
    bool m_created = false;
};
