#pragma once

#include <QDialog>

class QWidget;

/// What a SimpleDialog asks of the object that fills it.
class SimpleDialogHelper {
public:
    virtual ~SimpleDialogHelper() = default;
    /// Builds the dialog's content in `parent` and returns it.
    virtual QWidget* createContents(QWidget* parent) = 0;
    /// The dialog closed with `result` (QDialog::Accepted or Rejected).
    virtual void setResult(int result) = 0;
};

/// A plain OK/Cancel dialog whose content and result belong to a helper.
class SimpleDialog : public QDialog {
public:
    /// `helper` is not owned and must outlive the dialog.
    SimpleDialog(QWidget* parent, SimpleDialogHelper* helper);

    /// Builds the content (once) and runs the dialog modally through the
    /// dialog answer seam; returns QDialog::Accepted or Rejected.
    int openModal(const QString& kind = QStringLiteral("simpleDialog"));

    void done(int result) override;

protected:
    void ensureBuilt();

private:
    SimpleDialogHelper* m_helper;
    bool m_built = false;
};
