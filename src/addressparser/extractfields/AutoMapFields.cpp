/*
 * Collects the rows that have no field, hands their names to Extractor::autoMap() in one list and
 * writes the resulting fields back into the same rows.
 */
#include "AutoMapFields.h"

#include "AutoMapEntry.h"
#include "Extractor.h"
#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"

#include <vector>

void AutoMapFields::autoMapRows(QList<TripleHolder>& rows)
{
    std::vector<AutoMapEntry> entries;
    std::vector<TripleHolder*> mapped;
    for (TripleHolder& row : rows) {
        if (row.second.value<ExtractorField*>() == nullptr) {
            entries.push_back(AutoMapEntry{row.first.toString(), QString()});
            mapped.push_back(&row);
        }
    }
    // Addresses are taken only once entries is full, because push_back may move its elements;
    // mapped[i] is the row of entries[i].
    QList<AutoMapEntry*> pointers;
    for (AutoMapEntry& entry : entries)
        pointers.append(&entry);
    Extractor::autoMap(pointers);
    for (size_t i = 0; i < entries.size(); ++i) {
        ExtractorField* field = ExtractorFieldsStore::instance().getField(entries[i].field);
        mapped[i]->second = field ? QVariant::fromValue(field) : QVariant();
    }
}

QList<TripleHolder>& AutoMapFields::clearMappings(QList<TripleHolder>& rows)
{
    for (TripleHolder& row : rows)
        row.second = QVariant();
    return rows;
}
