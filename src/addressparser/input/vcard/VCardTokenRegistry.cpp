/*
 * Fills and serves the table that leads from a vCard property name to its handler. Construction
 * enters the standard names first and the extensions after them; later calls can replace or drop
 * entries. The table shares ownership of the handlers, while a lookup hands out a bare pointer.
 */
#include "VCardTokenRegistry.h"

#include "VCardFormatException.h"
#include "VCardPropertyHandlers.h"
#include "VCardPropertyNames.h"

VCardTokenRegistry& VCardTokenRegistry::getInstance()
{
    static VCardTokenRegistry instance;
    return instance;
}

VCardTokenRegistry::VCardTokenRegistry()
{
    registerStandardTokens();
    try {
        registerExtensions();
    } catch (const VCardFormatException&) {
        // A clash among our own extensions must not cost the standard tokens.
    }
}

void VCardTokenRegistry::registerStandardTokens()
{
    using namespace VCardPropertyNames;
    putHandler(of(N), std::make_shared<VCardNHandler>());
    putHandler(of(FN), std::make_shared<VCardFnHandler>());
    putHandler(of(ADR), std::make_shared<VCardAdrHandler>());
    putHandler(of(TEL), std::make_shared<VCardTelHandler>());
    putHandler(of(EMAIL), std::make_shared<VCardEmailHandler>());
    putHandler(of(TITLE), std::make_shared<VCardTitleHandler>());
    putHandler(of(ORG), std::make_shared<VCardOrgHandler>());
    // CATEGORIES gets an entry too, so that getHandler finds a handler instead of the null that
    // marks an unknown name.
    putHandler(of(CATEGORIES), std::make_shared<VCardIgnoredPropertyHandler>());
    putHandler(of(URL), std::make_shared<VCardUrlHandler>());
}

void VCardTokenRegistry::registerExtensions()
{
    registerExtension(QStringLiteral("X-ORG-URL"), std::make_shared<VCardOrgUrlHandler>());
}

void VCardTokenRegistry::registerExtension(const QString& token, std::shared_ptr<VCardPropertyHandler> handler)
{
    // Only the extension list is checked, so an extension may take a standard name; the insert
    // below then replaces that handler.
    if (m_extensions.contains(token))
        throw VCardFormatException(QStringLiteral("Extension tokens have to be unique."));
    m_extensions.append(token);
    m_handlers.insert(token, std::move(handler));
}

const VCardPropertyHandler* VCardTokenRegistry::getHandler(const QString& name) const
{
    const auto it = m_handlers.constFind(name);
    // The pointer is borrowed: do not keep it across a putHandler or removeHandler for the same
    // name.
    return it == m_handlers.constEnd() ? nullptr : it->get();
}

void VCardTokenRegistry::putHandler(const QString& token, std::shared_ptr<VCardPropertyHandler> handler)
{
    m_handlers.insert(token, std::move(handler));
}

void VCardTokenRegistry::removeHandler(const QString& token)
{
    // The token stays in the extension list, so registering it as an extension again still throws,
    // while putHandler can restore it.
    m_handlers.remove(token);
}
