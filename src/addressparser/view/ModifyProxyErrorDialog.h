#pragma once

#include <QDialog>

class IMainWindow;

/// The error box of an upload that could not connect: OK and "Modify Proxy"
/// (id 1024), which opens the proxy settings and leaves the box open.
class ModifyProxyErrorDialog : public QDialog {
public:
    static constexpr int MODIFY_PROXY = 1024;
    ModifyProxyErrorDialog(QWidget* parent, IMainWindow* application, const QString& title, const QString& message,
                           const QString& reason);
    /// Modal through the dialog answer seam ("modifyProxyError"); the answer
    /// IdDialog::pressAnswer(1024) stands for a press of "Modify Proxy".
    void openModal();
    void modifyProxy();

private:
    IMainWindow* m_application;
    QString m_message;
    QString m_reason;
};
