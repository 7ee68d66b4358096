#pragma once

#include <QList>
#include <QString>
#include <functional>

class QDialog;

/// What a modal box would show: the kind ("error", "errorStatus", ...), its
/// title, its text and its hidden details.
struct DialogRequest {
    QString kind;
    QString title;
    QString text;
    QString details;
};

/// Every modal box of the UI components opens through here. Tests install a
/// handler that answers the box instead of the user, so no test blocks on a
/// modal loop; production code never installs one.
class DialogAnswerSeam {
public:
    /// Returns the button the handler chose (a QMessageBox::StandardButton or
    /// a QDialog::DialogCode).
    using Handler = std::function<int(const DialogRequest& request)>;

    /// Installs the handler; an empty one removes it.
    static void setHandler(Handler handler);
    static bool hasHandler();

    /// With a handler: hands it the request and returns its answer without
    /// opening `dialog`. Otherwise: runs the dialog's modal loop.
    static int exec(QDialog& dialog, const DialogRequest& request);

    /// Answers a file or folder choice (kind "openFile", "saveFile" or
    /// "directory"): a null text when the user cancels.
    using PathHandler = std::function<QString(const DialogRequest& request)>;
    static void setPathHandler(PathHandler handler);
    /// With a path handler: its answer. Otherwise: runs `choose`, the real
    /// dialog.
    static QString choosePath(const DialogRequest& request, const std::function<QString()>& choose);
};

/// Installs a path handler for one scope that hands out `answers` in turn
/// (a null text once they are used up) and records every request.
class ScopedPathAnswers {
public:
    explicit ScopedPathAnswers(QList<QString> answers);
    ~ScopedPathAnswers();
    ScopedPathAnswers(const ScopedPathAnswers&) = delete;
    ScopedPathAnswers& operator=(const ScopedPathAnswers&) = delete;

    QList<DialogRequest> requests() const;

private:
    struct Impl;
    Impl* d;
};

/// Installs a handler for one scope and records every request it answers.
class ScopedDialogAnswers {
public:
    explicit ScopedDialogAnswers(int answer = 0x00000400 /* QMessageBox::Ok */);
    ~ScopedDialogAnswers();
    ScopedDialogAnswers(const ScopedDialogAnswers&) = delete;
    ScopedDialogAnswers& operator=(const ScopedDialogAnswers&) = delete;

    QList<DialogRequest> requests() const;
    int count() const;

private:
    struct Impl;
    Impl* d;
};
