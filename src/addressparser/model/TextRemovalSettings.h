#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PreferenceStore;

/// One text that is removed where it leads a line of input.
class TextRemovalSettings {
public:
    TextRemovalSettings() = default;
    TextRemovalSettings(const QString& text, bool active = true, bool caseSensitive = false);

    const QString& getText() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    bool isCaseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool caseSensitive) { m_caseSensitive = caseSensitive; }

    /// The entries of "address_text_removal_values", "_active" and
    /// "_casesensitive".
    static QList<TextRemovalSettings> read(const PreferenceStore& store);
    /// Stores the three lists, then resets the remover's cache.
    static void write(const QList<TextRemovalSettings>& entries, PreferenceStore& store);
    /// A missing active flag reads as on, a missing case flag as off.
    static QList<TextRemovalSettings> buildEntries(const QStringList& texts, const QStringList& activeFlags,
                                                   const QStringList& caseFlags);
    static QList<TextRemovalSettings> fromTexts(const QStringList& texts);

private:
    QString m_text = QStringLiteral("");
    bool m_active = true;
    bool m_caseSensitive = false;
};

/// Blanks out the leading words of a line that match an active entry. The
/// active entries are cached process-wide, guarded for the parse and GUI
/// threads.
class TextRemover {
public:
    static bool matches(const QString& word, const PreferenceStore& store);
    static void reset();
    /// Processed lines in order; absent, blank and emptied lines left out.
    static QStringList removeLeadingTags(const QStringList& lines, const PreferenceStore& store);
    /// The processed line, or null when nothing is left.
    static QString removeLeadingTagsOfLine(const QString& line, const PreferenceStore& store);
};
