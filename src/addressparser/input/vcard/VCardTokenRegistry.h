#pragma once

#include "VCardPropertyHandler.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

/// Which handler takes which vCard property name. One registry serves the
/// program; names are compared exactly (grouped names keep their case).
class VCardTokenRegistry {
public:
    static VCardTokenRegistry& getInstance();

    /// Throws VCardFormatException "Extension tokens have to be unique." for a repeat.
    void registerExtension(const QString& token, std::shared_ptr<VCardPropertyHandler> handler);
    const VCardPropertyHandler* getHandler(const QString& name) const;
    void putHandler(const QString& token, std::shared_ptr<VCardPropertyHandler> handler);
    void removeHandler(const QString& token);
    QStringList getExtensionTokens() const { return m_extensions; }

    VCardTokenRegistry();

private:
    void registerStandardTokens();
    void registerExtensions();

    QHash<QString, std::shared_ptr<VCardPropertyHandler>> m_handlers;
    QStringList m_extensions;
};
