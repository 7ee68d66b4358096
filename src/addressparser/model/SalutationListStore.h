#pragma once

#include "util/PartReader.h"
#include "util/PartWriter.h"
#include "util/StringPair.h"

#include <QList>
#include <QStringList>

class PreferenceStore;

/// The user's salutation/title pairs, kept in "address_salutations".
class SalutationListStore {
public:
    static QList<StringPair> load(const PreferenceStore& store);
    /// The trimmed, non-blank salutations in stored order.
    static QStringList getSalutations(const PreferenceStore& store);
    static void save(const QList<StringPair>& pairs, PreferenceStore& store);
};

/// A pair from the attributes "salutation" and "title".
class SalutationElementReader : public PartReader<StringPair> {
public:
    StringPair read(const Memento& part) override
    {
        return StringPair(part.getString(QStringLiteral("salutation")), part.getString(QStringLiteral("title")));
    }
};

/// Writes only the texts that are present.
class SalutationTitleElementWriter : public PartWriter<StringPair> {
public:
    void write(Memento& part, const StringPair& value) override
    {
        part.putString(QStringLiteral("salutation"), value.getFirst());
        part.putString(QStringLiteral("title"), value.getSecond());
    }
};
