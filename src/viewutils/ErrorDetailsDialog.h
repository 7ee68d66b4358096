#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

/// Opens the error box of one report on the GUI thread. The details (the
/// stack trace) stay with the report but are not shown: the log holds them.
class ErrorDetailsDialog {
public:
    ErrorDetailsDialog(const QString& message, const QString& details, QWidget* parent, const QString& title);

    /// The text the box shows: the message, or a pointer to the log when
    /// there is none, wrapped at 60 characters.
    QString boxText() const;
    QString title() const { return m_title; }
    QString details() const { return m_details; }

    /// Opens the box and blocks until it is closed (GUI thread only).
    void run();

private:
    QString m_message;
    QString m_details;
    QPointer<QWidget> m_parent;
    QString m_title;
};
