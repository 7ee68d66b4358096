#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>

/// One value of a labelled-values dialog, filled in by the dialog.
struct LabeledValueRow {
    QString label;
    /// Put into the field when the dialog opens; may be null.
    QString initialValue;
    bool mandatory = false;
    /// Shown while a mandatory field is empty.
    QString missingValueMessage;
    /// The entry field while the dialog is open.
    QPointer<QLineEdit> field;
    /// After OK the trimmed text, null when that is empty; null before.
    QString value;
};
