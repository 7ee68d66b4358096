#include "viewutils/SortingRowProxy.h"

#include "util/AppLogger.h"
#include "util/KvException.h"
#include "viewutils/TableColumnSorter.h"

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger("SortingRowProxy");
    return LOG;
}
} // namespace

SortingRowProxy::SortingRowProxy(int role, QObject* parent) : QSortFilterProxyModel(parent), m_role(role)
{
    // Rows are ordered only when a sorter says so, not on every edit.
    setDynamicSortFilter(false);
}

void SortingRowProxy::setComparator(TableColumnSorter* sorter)
{
    m_comparator = sorter;
    refresh();
}

void SortingRowProxy::refresh()
{
    if (m_comparator) {
        // The comparator carries the direction itself, so the proxy always
        // sorts "ascending" by it; invalidate first as the column may not change.
        invalidate();
        sort(0, Qt::AscendingOrder);
    } else {
        // Column -1 gives back the order of the model beneath.
        sort(-1);
        invalidate();
    }
}

bool SortingRowProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!m_comparator || !sourceModel())
        return false;
    const QVariant e1 = sourceModel()->index(left.row(), 0, left.parent()).data(m_role);
    const QVariant e2 = sourceModel()->index(right.row(), 0, right.parent()).data(m_role);
    try {
        return m_comparator->compare(e1, e2) < 0;
    } catch (const KvException& e) {
        // The sort runs inside the toolkit: a row of the wrong type leaves the
        // order as it is rather than unwinding through it.
        log()->errorWithCause(QStringLiteral("Cannot compare table rows"), &e);
    } catch (...) {
        log()->error(QStringLiteral("Cannot compare table rows"));
    }
    return false;
}
