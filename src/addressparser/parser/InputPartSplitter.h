#pragma once

#include <QString>
#include <QStringList>

class PreferenceStore;

/// The input front end: cuts the record's input text into cleaned input
/// lines. A run of blank lines between text lines becomes one empty element.
class InputPartSplitter {
public:
    static QStringList split(const QString& text, const PreferenceStore* preferenceStore);
    /// Step of split: the character replacements (dashes, odd blanks,
    /// mis-decoded Windows-1252 marks) and the removal of invisible marks.
    static QString replaceCharacters(const QString& text);
};
