#include "addressparser/export/DatabaseMappingStore.h"

#include "util/AppLogger.h"
#include "util/CryptoLibrary.h"
#include "util/ExceptionTextHelper.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "util/XmlDomNode.h"
#include "util/XmlDomWriter.h"
#include "util/XmlMemento.h"

#include <new>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("DatabaseMappingStore"));
    return LOG;
}

const QString kRoot = QStringLiteral("DATABASE_MAPPING");
const QString kField = QStringLiteral("FIELD");
const QString kId = QStringLiteral("ID");
const QString kKey = QStringLiteral("KEY");
const QString kValue = QStringLiteral("VALUE");

void logFailure(const QString& message, const std::exception& e)
{
    log()->error(message + ExceptionTextHelper::fullStackTrace(KvException::fromStd(e)));
}

bool present(const QString& text)
{
    return !text.isEmpty();
}

// The store key, or none (logged) when it cannot be made.
std::optional<QString> guardedKey(const QString& name, const QString& verb)
{
    try {
        return DatabaseMappingStore::keyOf(name);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("Exception while ") + verb + QStringLiteral(" mapping of database=") + name
                       + QStringLiteral("\nEx:"),
                   e);
        return std::nullopt;
    }
}

} // namespace

QString DatabaseMappingStore::keyOf(const QString& name)
{
    QString key;
    key.reserve(name.size());
    for (const QChar c : name) {
        if (!JavaString::isWhitespace(c))
            key.append(c);
    }
    return key;
}

void DatabaseMappingStore::writeMapping(const QString& name, const std::vector<AddressFieldHolder>& holders,
                                        PreferenceStore& store)
{
    if (name.isNull())
        return;
    const std::optional<QString> key = guardedKey(name, QStringLiteral("writing"));
    if (!key)
        return;
    try {
        XmlDomNode root(XmlDomNode::Kind::Element, kRoot);
        for (const AddressFieldHolder& holder : holders) {
            // An unmapped field needs no entry: reading treats it as unmapped.
            if (holder.getValue().isNull())
                continue;
            auto field = std::make_unique<XmlDomNode>(XmlDomNode::Kind::Element, kField);
            if (!holder.getId().isNull())
                field->setAttribute(kId, holder.getId());
            if (!holder.getLabel().isNull())
                field->setAttribute(kKey, holder.getLabel());
            field->setAttribute(kValue, holder.getValue());
            root.appendChild(std::move(field));
        }
        const QString plain = XmlDomWriter::toText(root, QStringLiteral("UTF-8"));
        store.putValue(*key, CryptoLibrary::getInstance()->encryptText(plain));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("Exception while writing KeyValuePairs of database=") + *key + QStringLiteral("\nEx:"), e);
    }
}

std::optional<std::vector<AddressFieldHolder>> DatabaseMappingStore::readMapping(const QString& name,
                                                                                 PreferenceStore& store)
{
    if (name.isNull())
        return std::nullopt;
    const std::optional<QString> key = guardedKey(name, QStringLiteral("reading"));
    if (!key)
        return std::nullopt;
    try {
        const QString stored = store.getString(*key);
        // Nothing stored reads as the empty text; that is no mapping, not
        // a damaged one.
        if (stored.isEmpty())
            return std::nullopt;
        const QString plain = CryptoLibrary::getInstance()->decryptText(stored);
        if (plain.isEmpty())
            return std::nullopt;
        const std::shared_ptr<XmlMemento> root = XmlMemento::createReadRoot(plain);
        std::vector<AddressFieldHolder> result;
        for (const MementoPtr& child : root->getChildren(kField)) {
            const QString id = child->getString(kId);
            const QString label = child->getString(kKey);
            const QString value = child->getString(kValue);
            if (present(id) && present(label) && present(value))
                result.emplace_back(id, label, value);
        }
        return result;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("Exception while reading KeyValuePairs of database=") + *key + QStringLiteral("\nEx:"), e);
        return std::nullopt;
    }
}

void DatabaseMappingStore::removeMapping(const QString& key, PreferenceStore& store)
{
    store.setToDefault(key);
}
