#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>
#include <optional>

class ChangeLogBoundsListener;
class PreferenceStore;

/// The change-log window: the program's change log, read anew each time it
/// is shown. One instance per run; Close remembers size and place.
class ChangeLogDialog {
public:
    static inline const QString RESOURCE = QStringLiteral(":/change.log");

    /// Creates the instance when there is none and opens it.
    static void show(PreferenceStore* store);
    static ChangeLogDialog* instance();
    /// The resource read (tests name a missing one).
    static void setResourcePath(const QString& path);

    void open();
    /// The change log decoded as UTF-8, or "No ChangeLog found".
    static QString loadText();

    QWidget* getWindow() const { return m_window.data(); }
    QPlainTextEdit* getText() const { return m_text.data(); }
    /// Keeps the window's size and place for the run and closes it.
    void closePressed();

private:
    explicit ChangeLogDialog(PreferenceStore* store);
    ~ChangeLogDialog();

    PreferenceStore* m_store;
    QPointer<QWidget> m_window;
    QPointer<QPlainTextEdit> m_text;
    std::optional<QSize> m_size;
    std::optional<QPoint> m_location;
    std::unique_ptr<ChangeLogBoundsListener> m_closeListener;
};
