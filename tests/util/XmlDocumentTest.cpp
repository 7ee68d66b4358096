#include "AppLogger.h"
#include "KeyValueXmlStore.h"
#include "TestSupport.h"
#include "TreePathListCodec.h"
#include "XmlDomNode.h"
#include "XmlDomWriter.h"
#include "XmlListCodec.h"
#include "XmlMemento.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString kHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");

QString body(const QString& saved)
{
    return saved.startsWith(kHeader) ? saved.mid(kHeader.size()) : QStringLiteral("<no header>") + saved;
}

QString parseError(const QString& text)
{
    try {
        XmlMemento::createReadRoot(text);
    } catch (const XmlParseException& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}
} // namespace

TEST(XmlDomWriterTest, LayoutOfTheWrittenDocument)
{
    auto root = XmlMemento::createWriteRoot("item");
    root->createChild("part")->putString("name", "a");
    root->createChild("part")->putString("name", "b<c");
    EXPECT_EQ(root->toXmlText(), kHeader + "<item>\r\n<part name=\"a\"/>\r\n<part name=\"b&lt;c\"/>\r\n</item>");
    EXPECT_EQ(XmlMemento::createWriteRoot("item")->toXmlText(), kHeader + "<item/>");

    struct Case { const char* xml; const char* written; };
    const Case cases[] = {
        {"<a></a>", "<a/>"},
        {"<a>x<b/></a>", "<a>x<b/>\r\n</a>"},
        {"<a><b/>y</a>", "<a>\r\n<b/>y</a>"},
        {"<a><!--c--></a>", "<a>\r\n</a>"},
        {"<a><![CDATA[<x>]]></a>", "<a>&lt;x&gt;</a>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(body(XmlMemento::createReadRoot(c.xml)->toXmlText()), c.written) << c.xml;

    auto empty = XmlMemento::createWriteRoot("a");
    empty->putTextData("");
    EXPECT_EQ(body(empty->toXmlText()), "<a></a>");
}

TEST(XmlDomWriterTest, EscapesReadBackExactly)
{
    const QString special = QStringLiteral("<&'\"\t\r\n>");
    EXPECT_EQ(XmlDomWriter::getEscaped(special), "&lt;&amp;&apos;&quot;&#x09;&#x0D;&#x0A;&gt;");
    auto root = XmlMemento::createWriteRoot("r");
    root->putString("v", special);
    root->createChild("t")->putTextData(special);
    auto back = XmlMemento::createReadRoot(root->toXmlText());
    EXPECT_EQ(back->getString("v"), special);
    EXPECT_EQ(back->getChild("t")->getTextData(), special);
}

TEST(XmlMementoTest, ReadingChildrenTextAndErrors)
{
    auto a = XmlMemento::createReadRoot("<a/>");
    EXPECT_EQ(a->type(), "a");
    EXPECT_TRUE(a->getChildren("x").isEmpty());
    EXPECT_EQ(XmlMemento::createReadRoot("<!-- c --><r/>")->type(), "r");

    auto r = XmlMemento::createReadRoot("<r><part n=\"1\"/><x/><part n=\"2\"/></r>");
    const auto parts = r->getChildren("part");
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1]->getString("n"), "2");
    EXPECT_TRUE(r->getChildren("Part").isEmpty());
    EXPECT_EQ(r->getChild("x")->getString("n"), QString());
    EXPECT_EQ(r->getChild("nothing"), nullptr);

    // The line break before a child element is a text node of its own.
    auto saved = XmlMemento::createReadRoot(kHeader + "<r>\r\n<c/>\r\n</r>");
    EXPECT_EQ(saved->getTextData(), "\n");
    EXPECT_TRUE(XmlMemento::createReadRoot("<r/>")->getTextData().isNull());

    EXPECT_FALSE(parseError("").isEmpty());
    EXPECT_NE(parseError(""), "<no error>");
    EXPECT_NE(parseError("not xml"), "<no error>");
    EXPECT_NE(parseError("<a><b></a>"), "<no error>");
}

TEST(XmlMementoTest, TypedAttributesAndIds)
{
    testsupport::ScopedWorkDir dir;
    AppLogger::setConsoleEnabled(false);
    AppLogger::setLogFilePath(dir.filePath("xml.log"));
    auto r = XmlMemento::createReadRoot("<r i=\"12\" n=\"-7\" s=\" 12\" d=\"12.0\" e=\"\" x=\"x\" f=\"1.5\"/>");
    EXPECT_EQ(r->getInteger("i"), 12);
    EXPECT_EQ(r->getInteger("n"), -7);
    EXPECT_EQ(r->getInteger("missing"), std::nullopt);
    for (const char* bad : {"s", "d", "e", "x"})
        EXPECT_EQ(r->getInteger(bad), std::nullopt) << bad;
    EXPECT_EQ(r->getFloat("f"), 1.5f);
    EXPECT_EQ(r->getFloat("x"), std::nullopt);
    AppLogger::setLogFilePath(QString());
    QFile log(dir.filePath("xml.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count("Memento problem - invalid integer for key: "), 4);
    EXPECT_TRUE(text.contains("Memento problem - Invalid float for key: x value: x"));

    auto w = XmlMemento::createWriteRoot("w");
    w->putString("k", "old");
    w->putString("k", QString());
    EXPECT_EQ(w->getString("k"), "old");
    w->putInteger("i", -42);
    const float f = 0.1f + 0.2f;
    w->putFloat("f", f);
    auto back = XmlMemento::createReadRoot(w->toXmlText());
    EXPECT_EQ(back->getInteger("i"), -42);
    EXPECT_EQ(back->getFloat("f"), f);

    auto p = w->createChild("p", QString());
    EXPECT_TRUE(w->toXmlText().contains("<p IMemento.internal.id=\"\"/>"));
    EXPECT_EQ(w->createChild("q")->getId(), QString(""));
    EXPECT_EQ(w->createChild("q", "7")->getId(), "7");
}

TEST(XmlMementoTest, TextDataAndCopies)
{
    auto a = XmlMemento::createReadRoot("<a><b/></a>");
    a->putTextData("x");
    EXPECT_EQ(body(a->toXmlText()), "<a>x<b/>\r\n</a>");
    a->putTextData("y");
    EXPECT_EQ(body(a->toXmlText()), "<a>y<b/>\r\n</a>");

    auto source = XmlMemento::createReadRoot("<s k=\"1\">t<c m=\"2\">u</c></s>");
    auto target = XmlMemento::createWriteRoot("target");
    target->putMemento(*source);
    EXPECT_EQ(body(target->toXmlText()), "<target k=\"1\">\r\n<c m=\"2\"/>\r\n</target>");

    auto deep = XmlMemento::createWriteRoot("d");
    deep->copyChild(*source);
    EXPECT_EQ(body(deep->toXmlText()), "<d>\r\n<s k=\"1\">t<c m=\"2\">u</c>\r\n</s>\r\n</d>");
}

TEST(XmlListCodecTest, NameListsAndBrokenText)
{
    EXPECT_EQ(XmlListCodec::parseNameList("<item><part name=\"a\"/><x name=\"b\"/><part/></item>"),
              (QStringList{"a", "null"}));
    EXPECT_EQ(XmlListCodec::parseNameList("\r\n\n" + kHeader + "<list><part name=\"a\"/></list>"), QStringList{"a"});
    {
        // Broken list text is common in hand-edited preferences: an empty
        // list, and nothing in the log.
        testsupport::ScopedWorkDir dir;
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(dir.filePath("list.log"));
        for (const QString& nothing : {QString(), QString(""), QString(" \t\r\n"), QString("not xml"), QString("<a>")})
            EXPECT_TRUE(XmlListCodec::parseNameList(nothing).isEmpty());
        AppLogger::setLogFilePath(QString());
        QFile log(dir.filePath("list.log"));
        EXPECT_TRUE(!log.exists() || log.size() == 0);
    }

    const QString xml = XmlListCodec::toNameListXml({"a", QString(), "b"});
    EXPECT_EQ(body(xml), "<item>\r\n<part name=\"a\"/>\r\n<part/>\r\n<part name=\"b\"/>\r\n</item>");
    EXPECT_EQ(body(XmlListCodec::toNameListXml({})), "<item/>");

    // A failing reader or writer costs only its own entry.
    struct Picky : PartReader<QString> {
        QString read(const Memento& part) override
        {
            if (part.getString("name") == "bad")
                throw IllegalArgumentException("bad part");
            return part.getString("name");
        }
    } picky;
    EXPECT_EQ(XmlListCodec::parseList<QString>(picky, XmlListCodec::toNameListXml({"a", "bad", "c"})),
              (QStringList{"a", "c"}));
}

TEST(XmlListCodecTest, TreePathsNestDocuments)
{
    const QList<TreePath> paths{TreePath({"relative/dir", "/abs/file <1>.txt"}), TreePath({"x"})};
    const QString xml = FileTreePathListCodec::write(paths);
    EXPECT_EQ(FileTreePathListCodec::read(xml), paths);
}

TEST(KeyValueXmlStoreTest, WriteAndParse)
{
    const QString xml = KeyValueXmlStore::toXml(QList<QPair<QString, QString>>{
        {"k", "v"}, {"skip", QString()}, {"multi", "line\r\nand\ttab"}});
    EXPECT_EQ(body(xml), "<item>\r\n<ENTRY key=\"k\" value=\"v\"/>\r\n"
                         "<ENTRY key=\"multi\" value=\"line&#x0D;&#x0A;and&#x09;tab\"/>\r\n</item>");
    const auto map = KeyValueXmlStore::parse(xml);
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.value("multi"), "line\r\nand\ttab");
    EXPECT_EQ(body(KeyValueXmlStore::toXml(QHash<QString, QString>{})), "<item/>");

    const auto dup = KeyValueXmlStore::parse(
        "<x><ENTRY key=\"k\" value=\"1\"/><ENTRY key=\"k\" value=\"2\"/><ENTRY key=\"e\" value=\"\"/><ENTRY key=\"n\"/></x>");
    EXPECT_EQ(dup.value("k"), "2");
    EXPECT_TRUE(dup.contains("e"));
    EXPECT_FALSE(dup.contains("n"));
    for (const QString& nothing : {QString(), QString(""), QString(" "), QString(" " + kHeader + "<item/>")})
        EXPECT_TRUE(KeyValueXmlStore::parse(nothing).isEmpty());
}

namespace {
QString nested(int levels, bool closed)
{
    QString text = QStringLiteral("<item>");
    for (int i = 1; i < levels; ++i)
        text += QStringLiteral("<part>");
    if (closed) {
        for (int i = 1; i < levels; ++i)
            text += QStringLiteral("</part>");
        text += QStringLiteral("</item>");
    }
    return text;
}
} // namespace

TEST(XmlDepthTest, NestingBeyondSixtyFourLevelsIsRefusedAsDamaged)
{
    EXPECT_EQ(parseError(nested(64, true)), QStringLiteral("<no error>"));
    EXPECT_EQ(parseError(nested(65, true)), QStringLiteral("Elements nested deeper than 64 levels"));
    // What a planted setting held: one list element and 300,000 open parts.
    const QString planted = nested(300001, false);
    EXPECT_EQ(parseError(planted), QStringLiteral("Elements nested deeper than 64 levels"));
    EXPECT_TRUE(XmlListCodec::parseNameList(planted).isEmpty());
    EXPECT_TRUE(KeyValueXmlStore::parse(planted).isEmpty());
}

TEST(XmlDepthTest, DeepTreesAreCopiedWrittenAndFreedWithoutRecursion)
{
    // Built in code, where no parse limit applies: deep enough that one
    // stack frame per level would overflow the stack.
    constexpr int kLevels = 300000;
    auto root = XmlMemento::createWriteRoot("item");
    MementoPtr node = root;
    for (int i = 0; i < kLevels; ++i)
        node = node->createChild("part");
    node->putString("name", "deepest");
    node.reset();

    const QString text = root->toXmlText();
    EXPECT_TRUE(text.startsWith(kHeader + "<item>\r\n<part>\r\n<part>"));
    EXPECT_TRUE(text.contains("<part>\r\n<part name=\"deepest\"/>\r\n</part>\r\n</part>"));
    EXPECT_TRUE(text.endsWith("</part>\r\n</part>\r\n</item>"));
    EXPECT_EQ(text.count("</part>"), kLevels - 1);

    auto copy = XmlMemento::createWriteRoot("copy");
    const MementoPtr copied = copy->copyChild(*root);
    auto merged = XmlMemento::createWriteRoot("item");
    merged->putMemento(*root);
    for (const auto& tree : {copied, MementoPtr(merged)}) {
        int depth = 0;
        MementoPtr walk = tree;
        for (MementoPtr next = walk->getChild("part"); next; next = next->getChild("part")) {
            walk = next;
            ++depth;
        }
        EXPECT_EQ(depth, kLevels);
        EXPECT_EQ(walk->getString("name"), QStringLiteral("deepest"));
    }
}
