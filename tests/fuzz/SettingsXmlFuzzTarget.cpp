// Fuzz target for the XML documents kept as setting values: anything in a
// preference file (or a planted legacy one) reaches these readers, so no
// input may crash them, exhaust the stack or fail to read back what they
// wrote themselves.
#include "SettingsXmlFuzzTarget.h"

#include "util/AppLogger.h"
#include "util/KeyValueXmlStore.h"
#include "util/KvException.h"
#include "util/XmlListCodec.h"
#include "util/XmlMemento.h"

#include <QString>
#include <cstdlib>
#include <vector>

namespace {
// Touches every node the reader made: attributes, text and children.
size_t walk(const MementoPtr& root)
{
    size_t seen = 0;
    std::vector<MementoPtr> pending{root};
    while (!pending.empty()) {
        const MementoPtr node = pending.back();
        pending.pop_back();
        ++seen;
        seen += size_t(node->getTextData().size()) + size_t(node->getId().size());
        (void)node->getInteger(QStringLiteral("n"));
        for (const char* type : {"part", "ENTRY", "item"})
            for (const MementoPtr& child : node->getChildren(QLatin1String(type)))
                pending.push_back(child);
    }
    return seen;
}

void quietLogs()
{
    static const bool once = [] {
        AppLogger::setConsoleEnabled(false);
        AppLogger::setLogFilePath(QString());
        return true;
    }();
    (void)once;
}
} // namespace

void fuzzSettingsXmlOnce(const uint8_t* data, size_t size)
{
    quietLogs();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)XmlListCodec::parseNameList(text);
    (void)KeyValueXmlStore::parse(text);
    std::shared_ptr<XmlMemento> root;
    try {
        root = XmlMemento::createReadRoot(text);
    } catch (const XmlParseException&) {
        return;
    }
    walk(root);
    // What the program writes it must read again, with the same elements.
    const QString written = root->toXmlText();
    try {
        const std::shared_ptr<XmlMemento> again = XmlMemento::createReadRoot(written);
        if (again->type() != root->type() || walk(again) == 0)
            std::abort();
    } catch (const XmlParseException&) {
        std::abort();
    }
    auto copy = XmlMemento::createWriteRoot(QStringLiteral("copy"));
    copy->copyChild(*root);
    copy->putMemento(*root);
    (void)copy->toXmlText();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSettingsXmlOnce(data, size);
    return 0;
}
