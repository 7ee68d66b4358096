#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

/// Reads "AddressVO_<Field>=value" lines (UTF-8) as the record-taking
/// commands accept them: blank lines and lines starting with "#" are
/// skipped, a trailing CR is dropped, the key is trimmed and the value kept
/// as written. Each accepted pair goes to `store`; a line without "=" or
/// with an unknown key is reported on `err` as
/// "<command>: line N: not a field of the record: KEY".
/// Returns the number of rejected lines.
int readRecordLines(QTextStream& in, const QString& command, QTextStream& err,
                    const std::function<void(const QString& key, const QString& value)>& store);
