#pragma once

#include <QDialog>
#include <memory>

class ProgressThreadRunner;
class QPlainTextEdit;
class QPushButton;

/// Shows the input text one background job exported and sends it, edited
/// or not, back to the main window to be parsed again.
class ExportDataDialog : public QDialog {
public:
    static constexpr int kCopyId = 256;

    ExportDataDialog(QWidget* parent, std::shared_ptr<ProgressThreadRunner> job);

    QPlainTextEdit* textControl() const { return m_text; }
    QPushButton* copyButton() const { return m_copy; }
    /// Copy: the trimmed text goes to the main window, the dialog stays open.
    void buttonPressed(int id);

    /// Opens the dialog modally; what the progress row's data action does.
    static void openFor(QWidget* parent, const std::shared_ptr<ProgressThreadRunner>& job);

private:
    std::shared_ptr<ProgressThreadRunner> m_job;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_copy = nullptr;
};
