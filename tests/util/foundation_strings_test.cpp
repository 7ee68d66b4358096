/*
 * Pins down the edge cases of the text helpers: character classes and case mapping in the manner
 * of Java, message patterns, splitting, trimming, searching, wrapping and tokenizing. Many tests
 * walk through a table of inputs and expected results and name the failing case. Null and empty
 * QStrings compare equal, so where the difference matters isNull() is checked as well. The case
 * mapping tests switch Qt's default locale, which the whole process shares, and set it back at
 * their end.
 */
#include "util/ArrayStringUtil.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/LogTextBuffer.h"
#include "util/StringConstants.h"
#include "util/StringPair.h"
#include "util/StringUtil.h"
#include "util/TagSpaceTokenizer.h"
#include "util/TextWrap.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(JavaString, TrimAndWhitespaceFollowTheirOwnTables)
{
    // trim() goes by code value: whatever lies at or below U+0020 is cut from the ends, control
    // characters such as U+0001 included.
    EXPECT_EQ(JavaString::trim(QString::fromUtf16(u"\u0001 \tx y\u0020\n")), "x y");
    // No-break space and em space lie above U+0020, so trim() keeps both, although isWhitespace()
    // accepts the em space.
    EXPECT_EQ(JavaString::trim(QString::fromUtf16(u"\u00A0x\u2003")), QString::fromUtf16(u"\u00A0x\u2003"));
    // Null stays null, but a text of blanks becomes empty without becoming null; callers can still
    // tell the two apart.
    EXPECT_TRUE(JavaString::trim(QString()).isNull());
    EXPECT_FALSE(JavaString::trim(QString("  ")).isNull());
    EXPECT_EQ(JavaString::trimLeading(" \tx "), "x ");

    for (char16_t c : {u'\t', u'\n', u'\x0B', u'\f', u'\r', u'\x1C', u'\x1F', u' ', u'\u2003', u'\u2028', u'\u2029', u'\u3000'})
        EXPECT_TRUE(JavaString::isWhitespace(QChar(c))) << int(c);
    // U+00A0, U+2007 and U+202F are spaces in Unicode but forbid a line break, which is why they
    // do not count as white space here.
    for (char16_t c : {u'\x00', u'\x08', u'\x0E', u'\u00A0', u'\u2007', u'\u202F', u'a', u'\u200B'})
        EXPECT_FALSE(JavaString::isWhitespace(QChar(c))) << int(c);
    // strip() follows isWhitespace() instead: the em space in front and the blank at the end go,
    // then U+00A0 and U+0001 stop it because neither is white space.
    EXPECT_EQ(JavaString::strip(QString::fromUtf16(u"\u2003\u00A0x\x01 ")), QString::fromUtf16(u"\u00A0x\x01"));

    EXPECT_TRUE(JavaString::isLetter(QChar(u'\u02B0')));   // Lm
    EXPECT_FALSE(JavaString::isLetter(QChar(u'5')));
    EXPECT_TRUE(JavaString::isLetterOrDigit(QChar(u'\u0665'))); // Arabic-Indic five
    EXPECT_FALSE(JavaString::isLetterOrDigit(QChar(u'\u00B2'))); // superscript two is No, not Nd
}

// Each step computes 31 * h + c in 32 bits: "ab" would give 97 * 31 + 98 = 3105. Longer texts
// overflow and must wrap round, not saturate. The last text lands exactly on the smallest qint32,
// which has no positive counterpart, so code that takes the absolute value of a hash has to reckon
// with it.
TEST(JavaString, HashCodeWrapsLikeThePlatform)
{
    EXPECT_EQ(JavaString::hashCode(""), 0);
    EXPECT_EQ(JavaString::hashCode("a"), 97);
    EXPECT_EQ(JavaString::hashCode("hello"), 99162322);
    EXPECT_EQ(JavaString::hashCode("polygenelubricants"), static_cast<qint32>(0x80000000u)); // -2^31
}

TEST(JavaString, CaseFollowsTheDefaultLocale)
{
    // A default-constructed QLocale is the current default, kept here to be restored. The checks
    // are EXPECT and not ASSERT, so a failure cannot leave the test before the last line.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish));
    EXPECT_EQ(JavaString::toLowerCase("I"), QString::fromUtf16(u"\u0131"));
    EXPECT_EQ(JavaString::toUpperCase("i"), QString::fromUtf16(u"\u0130"));
    QLocale::setDefault(QLocale(QLocale::Azerbaijani));
    EXPECT_EQ(JavaString::toLowerCase("IZ"), QString::fromUtf16(u"\u0131z"));
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(JavaString::toLowerCase("STRASSE"), "strasse");
    // Upper case can be longer than the source: the sharp s becomes SS, so four characters turn
    // into five. Code must not rely on equal lengths.
    EXPECT_EQ(JavaString::toUpperCase(QString::fromUtf8("gro\xC3\x9F")), "GROSS");
    // Plain ASCII, mixed with other letters or not, and texts that need no change.
    EXPECT_EQ(JavaString::toLowerCase("Dr. Jan-Ole MEYER, 12 Z"), "dr. jan-ole meyer, 12 z");
    // These signs are the direct neighbours of A-Z and a-z in ASCII; a range off by one would
    // change them.
    EXPECT_EQ(JavaString::toUpperCase("az@[`{"), "AZ@[`{");
    EXPECT_EQ(JavaString::toLowerCase(QString::fromUtf8("\xC3\x84RZTIN")), QString::fromUtf8("\xC3\xA4rztin"));
    EXPECT_EQ(JavaString::toLowerCase("schon klein"), "schon klein");
    EXPECT_FALSE(JavaString::toLowerCase(QStringLiteral("")).isNull());
    EXPECT_TRUE(JavaString::toUpperCase(QString()).isNull());
    QLocale::setDefault(saved);
}

// The answer must be the same as from lowering both texts in the default locale and comparing
// them, whatever shortcut is taken for ASCII. Both sides are lowered, so the prefix may be given
// in capitals.
TEST(JavaString, LowerCaseStartsWithComparesAsTheLowerCaseTexts)
{
    struct Case {
        QLocale::Language language;
        const char* text; // UTF-8
        const char* prefix;
        bool starts;
    };
    const Case cases[] = {
        {QLocale::German, "Dr. med. Anna Berg ", "dr. MED.", true},
        {QLocale::German, "Prof. ", "PROF. ", true},
        {QLocale::German, "Prof.", "prof. ", false}, // longer than the text
        {QLocale::German, "Prof. Berg", "", true},
        {QLocale::German, "Mag. Berg", "mag.(fh)", false},
        {QLocale::German, "@[`{ ", "@[`{", true}, // no letters next to A-Z changed
        {QLocale::German, "\xC3\x84rztin Berg", "\xC3\xA4RZTIN", true},
        {QLocale::German, "\xC3\x84rztin Berg", "arztin", false},
        // Letters of other scripts after the part compared, or in the prefix.
        {QLocale::German, "Dr. M\xC3\xBCller", "DR. ", true},
        {QLocale::German, "Dr.\xC3\xBC", "dr.", true},
        {QLocale::Polish, "In\xC5\xBC. Nowak", "IN\xC5\xBB. ", true},
        {QLocale::Polish, "Ing. Nowak", "in\xC5\xBC.", false},
        {QLocale::Polish, "In", "in\xC5\xBC.", false},
        // Turkish lowers "I" to the dotless i: "Ing." is no "ing." there.
        {QLocale::Turkish, "Ing. Berg", "ing.", false},
        {QLocale::Turkish, "Ing. Berg", "\xC4\xB1ng.", true},
        {QLocale::English, "Ing. Berg", "ING.", true},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(JavaString::lowerCaseStartsWith(QString::fromUtf8(c.text), QString::fromUtf8(c.prefix)), c.starts)
            << c.text << " / " << c.prefix;
    }
    QLocale::setDefault(saved);
}

TEST(JavaString, AsciiLowerCaseIntoABufferOnlyWhereTheLocaleAgrees)
{
    struct Case {
        QLocale::Language language;
        const char* text; // UTF-8
        // False is no error but a refusal: the caller then has to take toLowerCase(), which knows
        // the rules of the locale.
        bool ascii;       // whether the buffer is written
    };
    const Case cases[] = {
        {QLocale::German, "Ing. MEYER, 12 Z", true},
        {QLocale::German, "", true},
        {QLocale::German, "Ãrztin", false}, // not ASCII
        {QLocale::Turkish, "BERG", true},          // no letter the Turkic rules move
        {QLocale::Turkish, "ISTANBUL", false},     // "I" lowers to the dotless i there
        {QLocale::Azerbaijani, "Ilham", false},
        {QLocale::English, "ISTANBUL", true},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        const QString text = QString::fromUtf8(c.text);
        // The buffer must have room for text.size() units; the longest text here has 16.
        char16_t buffer[32] = {};
        const bool written = JavaString::toLowerCaseAscii(text, buffer);
        EXPECT_EQ(written, c.ascii) << c.text;
        // The length is taken from the text because ASCII letters are lowered one for one. The
        // result must agree with the general method, so a caller may use either.
        if (written)
            EXPECT_EQ(QString::fromUtf16(buffer, text.size()), JavaString::toLowerCase(text)) << c.text;
    }
    QLocale::setDefault(saved);
}

TEST(MessageFormat, PlaceholdersAndQuoting)
{
    struct Case { const char* pattern; QStringList args; const char* out; };
    // Two quotes give one, and a quoted part is copied as it is, so '{0}' prints {0}. A number
    // without an argument stays in the text: with one argument {2} is left alone. A type after the
    // number does not change the inserted text, and a null argument prints as "null".
    const Case cases[] = {
        {"Unknown Host: {0}. Maybe there is a proxy problem.", {"gateway"}, "Unknown Host: gateway. Maybe there is a proxy problem."},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"It''s {0}", {"x"}, "It's x"},
        {"'{0}' is literal, '' and 'it''s'", {"x"}, "{0} is literal, ' and it's"},
        {"missing {2}", {"x"}, "missing {2}"},
        {"typed {0,number,integer}", {"42"}, "typed 42"},
        {"lone } stays", {}, "lone } stays"},
        {"null {0}", {QString()}, "null null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageFormat::format(c.pattern, c.args), c.out) << c.pattern;
    // An open brace without its end and an index that is no number are errors, unlike the lone
    // closing brace above.
    EXPECT_THROW(MessageFormat::format("open {0", {"x"}), IllegalArgumentException);
    EXPECT_THROW(MessageFormat::format("bad {x}", {"x"}), IllegalArgumentException);
}

TEST(StringUtil, SplitAndJoin)
{
    // Empty pieces are kept, also the one after the last separator: two commas in the middle and
    // one at the end make four pieces.
    EXPECT_EQ(StringUtil::split("a,,b,", ","), (QStringList{"a", "", "b", ""}));
    EXPECT_FALSE(StringUtil::split("a,,b,", ",")[1].isNull());
    EXPECT_TRUE(StringUtil::split("", ",").isEmpty());
    EXPECT_EQ(StringUtil::split("a--b", "--"), (QStringList{"a", "b"}));
    // With true the pieces are trimmed and blank ones dropped, so three become two; with false
    // they come back untouched.
    EXPECT_EQ(StringUtil::splitInto(" a , ,b", ",", true), (QStringList{"a", "b"}));
    EXPECT_EQ(StringUtil::splitInto(" a , ,b", ",", false), (QStringList{" a ", " ", "b"}));
    QStringList target{"x"};
    // Without a separator the whole text is one piece. Results are appended to the given list,
    // which keeps what it held.
    StringUtil::splitInto("y;z", QString(), false, &target);
    EXPECT_EQ(target, (QStringList{"x", "y;z"}));
    EXPECT_EQ(StringUtil::splitTrimmed(" x ;; y ;", ";"), (QStringList{"x", "y"}));
    // Here a null separator means splitting at white space, unlike in splitInto() above.
    EXPECT_EQ(StringUtil::splitTrimmed("a \t b", QString()), (QStringList{"a", "b"}));
    EXPECT_EQ(StringUtil::trimAll({" a ", QString(), "  ", "b"}), (QStringList{"a", "b"}));

    // The flag trims values but not keys: " c = 2 " gives the key " c " and the value "2". An
    // entry without "=" has an empty value, and one that begins with "=" is taken whole as a key.
    const auto kv = StringUtil::parseKeyValues("a=1;b; c = 2 ;=x", ";", "=", true);
    ASSERT_TRUE(kv);
    const QHash<QString, QString> expected{{"a", "1"}, {"b", ""}, {" c ", "2"}, {"=x", ""}};
    EXPECT_EQ(*kv, expected);
    EXPECT_FALSE(StringUtil::parseKeyValues(QString(), ";", "=", true));
    EXPECT_EQ(*StringUtil::parseKeyValues(" a=b ", "", "=", true), (QHash<QString, QString>{{"a=b", ""}}));

    // A null element is left out together with its separator, whereas joinRange() keeps its place:
    // "a", null, "c" gives "a--c".
    EXPECT_EQ(StringUtil::joinNonNull({"a", QString(), "b"}, ", "), "a, b");
    EXPECT_EQ(StringUtil::joinNonNull({QString()}, ","), "");
    EXPECT_EQ(StringUtil::joinRange({"a", QString(), "c", "d"}, 0, 3, "-"), "a--c");
    // The end index is exclusive and must lie within the list; 5 for two elements gives an empty
    // text, not the part that exists.
    EXPECT_EQ(StringUtil::joinRange({"a", "b"}, 1, 5, "-"), "");
    EXPECT_EQ(StringUtil::joinRange({"a", "b"}, 1, 1, "-"), "");
    EXPECT_EQ(StringUtil::joinFrom({"a", "b", "c"}, 1, QString()), "bc");
    QString buffer;
    // The separator is written only between two pieces: none before the first, and a null piece
    // adds neither itself nor a separator.
    StringUtil::appendSeparated(buffer, "a", ", ");
    StringUtil::appendSeparated(buffer, QString(), ", ");
    StringUtil::appendSeparated(buffer, "b", ", ");
    EXPECT_EQ(buffer, "a, b");
}

TEST(StringUtil, TrimStripAndRemove)
{
    // expectNull is needed because a null QString equals an empty one, so comparing the texts
    // alone would miss a wrong kind of result.
    struct Case { QString actual; QString expected; bool expectNull; };
    // lettersOnly() drops other characters everywhere, trimToLetters() only at the ends.
    // stripPrefixIgnoreCase() knows no word boundary, so "Strasse 5" without "str" is "asse 5",
    // and it gives null when nothing is left. stripPrefixes() starts over after each hit, so the
    // order of the list does not matter: "Dr. med. Hans" loses "dr." first although "med." is
    // listed before it. With no prefixes the text is not even trimmed.
    const Case cases[] = {
        {StringUtil::lettersOnly("12-34"), QString(), true},
        {StringUtil::lettersOnly(""), "", false},
        {StringUtil::lettersOnly("a1 b2"), "ab", false},
        {StringUtil::trimToLetters("(Bonn)."), "Bonn", false},
        {StringUtil::trimToLetters("123"), "", false},
        {StringUtil::trimToLettersOrDigits("(A1)."), "A1", false},
        {StringUtil::stripChar("--a-b--", '-'), "a-b", false},
        {StringUtil::stripChars(".,a,.", ".,"), "a", false},
        {StringUtil::stripChars("..", "."), "", false},
        {StringUtil::stripTrailingChars("..a..", "."), "..a", false},
        {StringUtil::removeChars("-/", "a-b/c-"), "abc", false},
        {StringUtil::removeLineBreaksAndTabs("a\tb\r\nc"), "abc", false},
        {StringUtil::tabsToBlanks("a\t\tb"), "a  b", false},
        {StringUtil::replaceLastLineBreak("a\nb\nc"), "a\nb.c", false},
        {StringUtil::replaceLastLineBreak("abc"), "abc", false},
        {StringUtil::stripPrefixIgnoreCase("  ", "x"), QString(), true},
        {StringUtil::stripPrefixIgnoreCase("Strasse 5", "str"), "asse 5", false},
        {StringUtil::stripPrefixIgnoreCase(" Str ", "STR"), QString(), true},
        {StringUtil::stripPrefixIgnoreCase(" Weg 1 ", "str"), "Weg 1", false},
        {StringUtil::stripPrefixes("  Dr. med. Hans", {"med.", "dr."}), "Hans", false},
        {StringUtil::stripPrefixes("Dr.", {"dr."}), QString(), true},
        {StringUtil::stripPrefixes("  ", {}), "  ", false},
        {StringUtil::stripPrefixes("Hans Dr.", {"dr."}), "Hans Dr.", false},
        {StringUtil::stripPrefixes("Prof.Dr. Eva", {"", "prof.", "dr."}), "Eva", false},
        {StringUtil::nullToEmpty(QString()), "", false},
        {StringUtil::trimToNull(" \t a b\r\n"), "a b", false},
        {StringUtil::trimToNull(" \t\r\n"), QString(), true},
        {StringUtil::trimToNull(""), QString(), true},
        {StringUtil::trimToNull(QString()), QString(), true},
        {StringUtil::trimLeading("  a "), "a ", false},
    };
    // The results are computed while the table is built, so a failure can name only the index of
    // the case, not its input.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].actual.isNull(), cases[i].expectNull) << "case " << i;
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
    EXPECT_TRUE(StringUtil::stripPrefixes(QString(), {"a"}).isNull());
}

TEST(StringUtil, SearchAndTest)
{
    // The first occurrence settles the answer: in "xab ab" it is the end of a longer word, and the
    // free-standing one behind it does not count.
    EXPECT_FALSE(StringUtil::containsWord("xab ab", "ab"));
    EXPECT_TRUE(StringUtil::containsWord("ab", "ab"));
    EXPECT_TRUE(StringUtil::containsWord("c ab", "ab"));
    EXPECT_TRUE(StringUtil::containsWord("ab c", "ab"));
    EXPECT_FALSE(StringUtil::containsWord("c abd", "ab"));
    EXPECT_FALSE(StringUtil::containsWord(QString(), "ab"));

    EXPECT_TRUE(StringUtil::startsWith("Hallo", "hal", true));
    EXPECT_FALSE(StringUtil::startsWith("Hallo", "hal", false));
    EXPECT_TRUE(StringUtil::startsWith("x", "", false));
    EXPECT_FALSE(StringUtil::startsWith("", "", false));
    EXPECT_TRUE(StringUtil::startsWithAny("Postfach 12", {"pf", "postfach"}, true));
    EXPECT_FALSE(StringUtil::startsWithAny("Postfach", {}, true));

    EXPECT_EQ(StringUtil::indexOfFirstDigit("ab1"), 2);
    EXPECT_EQ(StringUtil::indexOfFirstDigit(QString::fromUtf16(u"\u0665x")), -1); // ASCII digits only
    // The search begins at the given index, so the digit at 0 is passed over and the one at 2 is
    // found.
    EXPECT_EQ(StringUtil::indexOfDigit("1a2", 1), 2);
    EXPECT_EQ(StringUtil::indexOfNonDigit("12a", 0), 2);
    EXPECT_EQ(StringUtil::indexOfNonDigit("12", 0), -1);
    // The pair holds the first and last index of the first run, both inclusive: in "ab12c3" the
    // digits 1 and 2 stand at 2 and 3. The later 3 is a run of its own and ignored.
    EXPECT_EQ(StringUtil::findDigitRun("ab12c3"), std::make_optional(std::make_pair(2, 3)));
    EXPECT_EQ(StringUtil::findDigitRun("x99"), std::make_optional(std::make_pair(1, 2)));
    EXPECT_FALSE(StringUtil::findDigitRun("xyz"));
    // The result starts with the second last separator itself. With only one separator it starts
    // there, and with none the whole text comes back.
    EXPECT_EQ(StringUtil::tailFromSecondLast("a.b.c.d", '.'), ".c.d");
    EXPECT_EQ(StringUtil::tailFromSecondLast("a.b", '.'), ".b");
    EXPECT_EQ(StringUtil::tailFromSecondLast("ab", '.'), "ab");
}

TEST(StringUtil, Formatting)
{
    EXPECT_EQ(StringUtil::indent(QString(), 2), "  null");
    // Three characters go to the dots and the rest is halved: (7 - 3) / 2 = 2 on each side, and
    // for 10 it is 3, the odd one being lost.
    EXPECT_EQ(StringUtil::abbreviate("abcdefghij", 7), "ab...ij");
    // A text exactly as long as the limit is already shortened; only at 11 do the ten characters
    // stay whole.
    EXPECT_EQ(StringUtil::abbreviate("abcdefghij", 10), "abc...hij");
    EXPECT_EQ(StringUtil::abbreviate("abcdefghij", 11), "abcdefghij");
    // The text is trimmed first. At least one character stays on each side, so the result can be
    // longer than a very small limit, here 5 instead of 3.
    EXPECT_EQ(StringUtil::abbreviate("  abcdefghij ", 3), "a...j");
    EXPECT_EQ(StringUtil::abbreviate(QString(), 1), "");

    struct WrapCase { QString text; int width; QStringList lines; };
    // A word longer than the width is cut, and its rest can share a line with the next word: "lead
    // x" at 3 gives "lea" and "d x", but "a bb" would need 4, so "bb" moves down. A leading blank
    // is dropped.
    const WrapCase cases[] = {
        {"aaaa bb", 3, {"aaa", "a", "bb"}},
        {"ab", 3, {"ab"}},
        {"one two three", 7, {"one two", "three"}},
        {" lead x", 3, {"lea", "d x"}},
        {"aaaaaa bb", 3, {"aaa", "aaa", "bb"}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(StringUtil::wrapWords(c.text, c.width), c.lines) << c.text.toStdString();
    EXPECT_TRUE(StringUtil::wrapWords(QString(), 3).isEmpty());
    // Caught by hand, since EXPECT_THROW would not show the message; ADD_FAILURE reports a call
    // that returns normally.
    try {
        StringUtil::wrapWords("x", 0);
        ADD_FAILURE();
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.message(), "Size have to be greater then 0");
    }

    // In ISO-8859-1 the letter is the single byte FC, which is not valid UTF-8, and it ends as the
    // replacement character U+FFFD. With UTF-8 it survives.
    EXPECT_EQ(StringUtil::toUnicodeEscapes(QString::fromLatin1("A\xfc"), "ISO-8859-1"), "\\u0041\\ufffd");
    EXPECT_EQ(StringUtil::toUnicodeEscapes(QString::fromUtf8("A\xC3\xBC"), "UTF-8"), "\\u0041\\u00fc");
    EXPECT_THROW(StringUtil::toUnicodeEscapes("x", "no-such-charset"), IllegalArgumentException);
}

TEST(StringPair, TextForm)
{
    // A null part counts as empty, but the blank between the parts is always written, so an empty
    // pair is one blank.
    EXPECT_EQ(StringPair(QString(), "x").toString(), " x");
    EXPECT_EQ(StringPair().toString(), " ");
    EXPECT_EQ(StringPair("Herr", "Dr.").toString(), "Herr Dr.");
}

TEST(LogTextBuffer, TrimmedAppendKeepsLineBreaks)
{
    LogTextBuffer b(8);
    // With true the blanks around a piece go while a line break is kept; of the first two pieces
    // just one break remains, and the piece of blanks adds nothing. With false a piece is taken as
    // it is, and null is written as the word "null". The result has 13 characters, so the 8 given
    // to the constructor is no limit.
    b.append(true, "  word \n");
    b.append(true, "\n");
    b.append(true, "   ");
    b.append(false, "  x ");
    b.append(false, QString());
    EXPECT_EQ(b.toString(), "word\n  x null");
}

TEST(TextWrap, BreaksAtOpportunities)
{
    struct Case { QString text; int width; QString out; };
    // "alpha beta" has exactly 10 characters and still fits; the blank at the break is swallowed.
    // A hyphen is a place to break and stays on the upper line. A word without such a place is cut
    // at the width: 25 letters give 10, 10 and 5, and 20 end without a further break.
    const Case cases[] = {
        {"alpha beta gamma", 10, "alpha beta\ngamma"},
        {"abc", 3, "abc"},
        {QString(25, 'a'), 10, QString(10, 'a') + "\n" + QString(10, 'a') + "\n" + QString(5, 'a')},
        {QString(20, 'a'), 10, QString(10, 'a') + "\n" + QString(10, 'a')},
        {"aaa bbb ccc ddd", 7, "aaa bbb\nccc ddd"},
        {"well-known words", 6, "well-\nknown\nwords"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextWrap::wrap(c.text, c.width, "\n"), c.out) << c.text.toStdString();
    EXPECT_EQ(TextWrap::wrap("alpha beta gamma", 10, "<br>"), "alpha beta<br>gamma");
    EXPECT_EQ(StringUtil::wrapLines("alpha beta gamma", 5), "alpha\nbeta\ngamma");
    EXPECT_TRUE(TextWrap::wrap(QString(), 3, "\n").isNull());
    EXPECT_FALSE(TextWrap::wrap("a b c d e", 0, "\n").isEmpty()); // never hangs
}

} // namespace

TEST(TagSpaceTokenizer, WordsBetweenBlanksAndTags)
{
    struct Case { QString text; QString separator; QString out; };
    // A tag separates words just as a blank does, so "Hall<br/>7" is two words, while the blank
    // inside a tag's attribute separates nothing. Separators stand only between words, never at
    // the ends. A null separator is written as the word "null".
    const Case cases[] = {
        {" <b>Hall</b> 7  <i>Stand</i> 12 ", "|", "Hall|7|Stand|12"},
        {"Hall<br/>7", " ", "Hall 7"},
        {"<a href=\"x y\">Link</a>", ",", "Link"},
        {"a b", QString(), "anullb"},
        {"<b></b>", "|", ""},
        {" \t ", "|", ""},
        // An unclosed tag is no tag: its words stay.
        {"a <b c", "|", "a|<b|c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagSpaceTokenizer::tokenize(c.text, c.separator), c.out) << c.text.toStdString();
    EXPECT_TRUE(TagSpaceTokenizer::tokenize(QString(), "|").isNull());
    // A text of nothing but tags gives an empty result, and only a null text gives null.
    EXPECT_FALSE(TagSpaceTokenizer::tokenize("<b></b>", "|").isNull());
}

TEST(ArrayStringUtil, TextsOfPairs)
{
    const QList<StringPair> items{{"Herr", "Dr."}, {QString(), "Prof."}, {"Frau", QString()}};
    // Null texts stay in the list, so the index in the result still matches the pair it came from.
    // joinFirstTexts() instead skips them along with their separator.
    EXPECT_EQ(ArrayStringUtil::firstTexts(items), (QStringList{"Herr", QString(), "Frau"}));
    EXPECT_TRUE(ArrayStringUtil::firstTexts(items).at(1).isNull());
    EXPECT_EQ(ArrayStringUtil::secondTexts(items), (QStringList{"Dr.", "Prof.", QString()}));
    EXPECT_EQ(ArrayStringUtil::joinFirstTexts(items, ", "), "Herr, Frau");
    EXPECT_EQ(ArrayStringUtil::joinFirstTexts(items), "HerrFrau");
    EXPECT_TRUE(ArrayStringUtil::firstTexts({}).isEmpty());
    EXPECT_EQ(ArrayStringUtil::joinFirstTexts({}, ","), "");
    EXPECT_FALSE(ArrayStringUtil::joinFirstTexts({}, ",").isNull());
}

TEST(StringConstants, VCardPropertyNames)
{
    EXPECT_EQ(StringConstants::at(0), "N");
    EXPECT_EQ(StringConstants::at(2), "SORT-STRING");
    EXPECT_EQ(StringConstants::at(17), "ORG");
    EXPECT_EQ(StringConstants::at(25), "KEY");
    // Valid indexes run from 0 to 25; one step outside on either side gives null, so a caller can
    // detect the end without knowing the count.
    EXPECT_TRUE(StringConstants::at(26).isNull());
    EXPECT_TRUE(StringConstants::at(-1).isNull());
}
