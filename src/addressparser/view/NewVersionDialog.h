#pragma once

#include <QDialog>
#include <memory>

class OpenUrlAction;

/// The dialog form of a found version: message, a link to the history page,
/// OK and "Download" (the default). "Download" ends it with code 1.
class NewVersionDialog : public QDialog {
public:
    static constexpr int DOWNLOAD = 1;
    NewVersionDialog(QWidget* parent, const QString& title, const QString& message, const QString& historyAddress);
    /// Modal, through the dialog answer seam ("newVersion"); 0 OK, 1 Download.
    int openModal();
    ~NewVersionDialog() override;

private:
    QString m_message;
    std::unique_ptr<OpenUrlAction> m_historyLink;
};
