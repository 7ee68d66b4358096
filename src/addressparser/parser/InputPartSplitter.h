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
    /// A parse makes one contact. A text that a fixed separator shows to be
    /// a table of several records (rows of the same number of cells, at
    /// least three, with a phone number in the same column of two rows or
    /// more) would mix several people's data into it: only the first row
    /// with such a number is kept, a heading row before it is dropped. Any
    /// other text comes back unchanged.
    static QString firstRecordOfTable(const QString& text, const QString& separator);
    /// The automatic separator split of the text's lines, lines of running
    /// text left whole.
    static QString splitKeepingProse(const QString& text);
};
