#pragma once

#include <QString>
#include <QStringList>

/// The flat-table mode: cuts lines at runs of three blanks and at tabs
/// (reading a table column by column), then at "*", middle dots and bullets.
class PartSeparatorSplitter {
public:
    static QStringList splitPass(bool levelled, const QString& separator, const QStringList& lines);
    static QStringList split(const QStringList& lines);
};
