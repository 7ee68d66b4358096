/*
 * Length decides first and the text breaks ties, so 0 comes back only for identical strings.
 */
#include "CourtNameComparator.h"

int CourtNameComparator::compare(const QString& a, const QString& b)
{
    if (a.size() > b.size())
        return -1;
    if (a.size() < b.size())
        return 1;
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
