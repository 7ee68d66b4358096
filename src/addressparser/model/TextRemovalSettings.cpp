/*
 * Loads and stores the removable texts as three parallel name lists, and strips matching words
 * from the start of input lines. Line processing takes its active entries from a process-wide
 * cache that is filled on first use and emptied by reset(). write() resets it after storing; a
 * change made to the preferences by another route shows only after a reset.
 */
#include "TextRemovalSettings.h"

#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "util/StringUtil.h"
#include "util/XmlListCodec.h"

#include <mutex>
#include <optional>

namespace {
const QString kValues = QStringLiteral("address_text_removal_values");
const QString kActive = QStringLiteral("address_text_removal_active");
const QString kCase = QStringLiteral("address_text_removal_casesensitive");

QString trimmedOrEmpty(const QString& s)
{
    const QString t = JavaString::trim(s);
    return t.isNull() ? QStringLiteral("") : t;
}

// Anything but "true" in any case is off, including "1" and an empty text.
bool flagOn(const QString& text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString flagText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

// An empty optional means "not loaded yet", while an optional holding an empty list means "loaded,
// nothing active" and is not read again. Access requires cacheMutex().
std::optional<QList<TextRemovalSettings>>& cacheSlot()
{
    static std::optional<QList<TextRemovalSettings>> c;
    return c;
}

// The store is consulted only while the cache is empty; after that, the cached list is returned
// whichever store is passed.
QList<TextRemovalSettings> activeEntries(const PreferenceStore& store)
{
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        if (cacheSlot())
            return *cacheSlot();
    }
    // Reading and parsing happen outside the lock, so other threads aren't held up by them.
    QList<TextRemovalSettings> active;
    for (const TextRemovalSettings& e : TextRemovalSettings::read(store)) {
        if (e.isActive())
            active.append(e);
    }
    std::lock_guard<std::mutex> lock(cacheMutex());
    // Another thread may have filled the cache in the meantime; its list is then kept, and this
    // call returns that one.
    if (!cacheSlot())
        cacheSlot() = active;
    return *cacheSlot();
}

// Compares whole words, so the entry "Tel" does not match "Tel:". Each entry brings its own case
// rule.
bool matchesAny(const QString& word, const QList<TextRemovalSettings>& entries)
{
    if (word.isEmpty())
        return false;
    for (const TextRemovalSettings& e : entries) {
        if (e.getText().isEmpty())
            continue;
        const Qt::CaseSensitivity cs = e.isCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (word.compare(e.getText(), cs) == 0)
            return true;
    }
    return false;
}

// Works word by word from the left and stops at the first word that doesn't match. With the
// case-insensitive entries "Tel" and "Fax", "Tel fax Miller Tel" becomes "Miller Tel": the last
// "Tel" stays because "Miller" ended the loop.
QString processLine(const QString& line, const QList<TextRemovalSettings>& entries)
{
    QString work = JavaString::trim(line);
    if (work.isEmpty())
        return QString();
    qsizetype i = 0;
    const qsizetype n = work.size();
    while (i < n) {
        while (i < n && JavaString::isWhitespace(work.at(i)))
            ++i;
        if (i >= n)
            break;
        qsizetype end = i;
        while (end < n && !JavaString::isWhitespace(work.at(end)))
            ++end;
        if (!matchesAny(work.mid(i, end - i), entries))
            break;
        // Overwriting with blanks instead of deleting keeps the length, so i, end and n remain
        // valid. The final trim removes the blanks.
        for (qsizetype k = i; k < end; ++k)
            work[k] = QLatin1Char(' ');
        i = end;
    }
    work = JavaString::trim(work);
    return work.isEmpty() ? QString() : work;
}
} // namespace

// The text is trimmed and never null after this constructor, whereas setText() stores its argument
// as given.
TextRemovalSettings::TextRemovalSettings(const QString& text, bool active, bool caseSensitive)
    : m_text(trimmedOrEmpty(text)), m_active(active), m_caseSensitive(caseSensitive)
{
}

// The lists belong together by position: the flags at index i apply to the text at index i.
QList<TextRemovalSettings> TextRemovalSettings::read(const PreferenceStore& store)
{
    return buildEntries(XmlListCodec::parseNameList(store.getString(kValues)),
                        XmlListCodec::parseNameList(store.getString(kActive)),
                        XmlListCodec::parseNameList(store.getString(kCase)));
}

void TextRemovalSettings::write(const QList<TextRemovalSettings>& entries, PreferenceStore& store)
{
    QStringList texts, active, cases;
    for (const TextRemovalSettings& e : entries) {
        // Trimmed again because setText() may have left surrounding blanks or a null.
        texts.append(trimmedOrEmpty(e.getText()));
        active.append(flagText(e.isActive()));
        cases.append(flagText(e.isCaseSensitive()));
    }
    // All three texts are built before the first one is stored, so an exception during conversion
    // leaves the stored lists unchanged.
    const QString textsXml = XmlListCodec::toNameListXml(texts);
    const QString activeXml = XmlListCodec::toNameListXml(active);
    const QString casesXml = XmlListCodec::toNameListXml(cases);
    store.setValue(kValues, textsXml);
    store.setValue(kActive, activeXml);
    store.setValue(kCase, casesXml);
    // Must come after the last setValue(); an earlier reset could let another thread refill the
    // cache from the old values.
    TextRemover::reset();
}

// The texts decide the number of entries and surplus flags are ignored. Texts "Tel" and "Fax" with
// the single active flag "false" give an inactive "Tel" and an active "Fax".
QList<TextRemovalSettings> TextRemovalSettings::buildEntries(const QStringList& texts, const QStringList& activeFlags,
                                                             const QStringList& caseFlags)
{
    QList<TextRemovalSettings> entries;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool active = i < activeFlags.size() ? flagOn(activeFlags.at(i)) : true;
        const bool cs = i < caseFlags.size() ? flagOn(caseFlags.at(i)) : false;
        entries.append(TextRemovalSettings(texts.at(i), active, cs));
    }
    return entries;
}

QList<TextRemovalSettings> TextRemovalSettings::fromTexts(const QStringList& texts)
{
    QList<TextRemovalSettings> entries;
    for (const QString& t : texts)
        entries.append(TextRemovalSettings(t, true, false));
    return entries;
}

bool TextRemover::matches(const QString& word, const PreferenceStore& store)
{
    // Returns before the cache is touched, so an empty word never triggers loading.
    if (word.isEmpty())
        return false;
    return matchesAny(word, activeEntries(store));
}

void TextRemover::reset()
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    cacheSlot().reset();
}

QString TextRemover::removeLeadingTagsOfLine(const QString& line, const PreferenceStore& store)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("TextRemover"));
    try {
        return processLine(line, activeEntries(store));
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Exception while removeing leading tags."), e);
        // If the entries can't be loaded or applied, the line is kept with its leading words
        // rather than lost.
        return StringUtil::trimToNull(line);
    }
}

QStringList TextRemover::removeLeadingTags(const QStringList& lines, const PreferenceStore& store)
{
    QStringList out;
    for (const QString& line : lines) {
        const QString processed = removeLeadingTagsOfLine(line, store);
        if (!processed.isNull())
            out.append(processed);
    }
    return out;
}
