#pragma once

#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class ListenerBase;

/// A window that shows a text with Copy To Clipboard, Save and Close. The
/// object lives with its window once opened (it is deleted when the window
/// closes); settings made before open take effect at open, and a text set
/// before open is kept and shown. GUI thread only.
class TextViewerShell : public QObject {
    Q_OBJECT
public:
    /// Asks for the file to save to (dialog parent, extension filter or null); "" cancels.
    using SaveFileChooser = std::function<QString(QWidget* parent, const QString& extension)>;
    /// Test seam: replaces the save dialog; an empty chooser restores it.
    static void setSaveFileChooser(SaveFileChooser chooser);

    explicit TextViewerShell(QWidget* parent = nullptr);
    ~TextViewerShell() override;

    virtual void setTitle(const QString& title);
    virtual void setCopyEnabled(bool enabled) { m_copyEnabled = enabled; }
    /// The extension Save offers and appends (".txt" by default; null: no filter).
    virtual void setFileExtension(const QString& extension) { m_fileExtension = extension; }
    /// Builds the window and shows it; returns at once.
    virtual void open();
    virtual void setSaveEnabled(bool enabled) { m_saveEnabled = enabled; }
    virtual void appendText(const QString& text);
    virtual void activate();
    virtual void setModal(bool modal) { m_modal = modal; }
    virtual void setImage(const QPixmap& image);
    virtual void setText(const QString& text);
    /// True when the window was never opened or is gone.
    virtual bool isDisposed() const { return m_shell.isNull(); }
    virtual QPlainTextEdit* getTextWidget() const { return m_textWidget.data(); }
    virtual QWidget* getShell() const { return m_shell.data(); }
    virtual QString getFileExtension() const { return m_fileExtension; }
    QString getTitle() const { return m_title; }

    /// The Copy button: the whole text to the clipboard, then selected.
    void copyToClipboard();
    /// How Save proposes and writes the file.
    struct SaveOptions {
        /// The file name proposed (none: the dialog proposes nothing).
        QString suggestedName;
        /// The line end written for each line break (none: as in the text).
        QString lineEnd;
        /// After writing, a message says where the file is.
        bool reportPlace = false;
    };
    void setSaveOptions(const SaveOptions& options) { m_saveOptions = options; }
    const SaveOptions& saveOptions() const { return m_saveOptions; }
    /// Where the save dialog starts for `name`: in the documents folder when
    /// there is one, else in the home folder.
    static QString proposedSavePath(const QString& name);

    /// The Save button; false when nothing was written.
    bool saveToFile();
    /// The Close button.
    void close();

    /// Copies the whole text of `textWidget` to the clipboard and selects it.
    static void copyWidgetText(QPlainTextEdit* textWidget);
    /// Asks for a file (filter `extension`, appended when missing; null: no
    /// filter), asks before overwriting and writes `text`. A write failure
    /// shows "Cannot write file." and goes to `onFailure`. False when nothing
    /// was written.
    static bool saveTextToFile(QWidget* window, const QString& text, const QString& extension,
                               const std::function<void(const std::exception&)>& onFailure);
    static bool saveTextToFile(QWidget* window, const QString& text, const QString& extension,
                               const std::function<void(const std::exception&)>& onFailure, const SaveOptions& options);

private:
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_shell;
    QPointer<QPlainTextEdit> m_textWidget;
    QString m_title = QStringLiteral("");
    QString m_fileExtension = QStringLiteral(".txt");
    QString m_pendingText;
    std::vector<std::unique_ptr<ListenerBase>> m_listeners;
    bool m_modal = false;
    bool m_saveEnabled = true;
    bool m_copyEnabled = true;
    SaveOptions m_saveOptions;
};
