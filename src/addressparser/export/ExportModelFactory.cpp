#include "addressparser/export/ExportModelFactory.h"

#include "addressparser/export/ExportModel.h"
#include "util/PreferenceStore.h"

#include <QHash>
#include <functional>

namespace {

using ModelMaker = std::function<std::unique_ptr<ExportModel>()>;

// The models the setting may name. No target of the program brings one yet.
const QHash<QString, ModelMaker>& modelTable()
{
    static const QHash<QString, ModelMaker> table;
    return table;
}

} // namespace

std::unique_ptr<ExportModel> ExportModelFactory::createCurrentModel(const PreferenceStore& store)
{
    try {
        const QString name = store.getString(QStringLiteral("exportModelFactory_currentModel"));
        const auto found = modelTable().constFind(name);
        if (found == modelTable().constEnd())
            throw ClassNotFoundException(name);
        return found.value()();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        const std::shared_ptr<const KvException> cause = KvException::fromStd(e);
        throw RuntimeException(cause);
    }
}
