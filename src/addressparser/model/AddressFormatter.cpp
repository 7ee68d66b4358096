/*
 * Applies the chosen formats to a record and renders a record as text. formatRecord takes the
 * lock, loads the shared table if it is empty and goes through the groups; a group's formatter
 * name and parameter come from the table, and its fields are changed in place. renderBlock reads
 * only the record and leaves the shared table alone.
 */
#include "AddressFormatter.h"

#include "AddressFormatElement.h"
#include "AddressVO.h"
#include "FormatterRegistry.h"
#include "ValueFormatter.h"
#include "util/JavaString.h"

#include <mutex>

namespace {
std::mutex& tableMutex()
{
    static std::mutex m;
    return m;
}

FormatTable& formatTable()
{
    static FormatTable t;
    return t;
}

void reloadLocked(const PreferenceStore& store)
{
    // The caller must hold the table mutex, which is not recursive, so it is not taken here.
    // Clearing comes first because loading only adds: a format removed from the store would
    // otherwise live on.
    formatTable().clear();
    AddressFormatStore::load(store, formatTable());
}

const QList<QStringList>& blockLines()
{
    // Each inner list is one output line, in this order. Street1_With_Number is no stored field;
    // getField works it out.
    static const QList<QStringList> lines = [] {
        auto f = [](const char* n) { return QStringLiteral("AddressVO_") + QLatin1String(n); };
        return QList<QStringList>{
            {f("Company")},
            {f("Salutation"), f("First_Name"), f("Last_Name")},
            {f("Job_Title")},
            {f("Street1_With_Number")},
            {f("Zip"), f("City")},
            {f("State")},
            {f("Country")},
            {f("PostfachZip"), f("Postfach")},
            {f("Phone")},
            {f("Phone_2")},
            {f("Mobile")},
            {f("Fax")},
            {f("Pager")},
            {f("Email")},
            {f("Email_2")},
            {f("Web_Site")},
        };
    }();
    return lines;
}
} // namespace

void AddressFormatter::apply(AddressVO& record, const FormatTable& table)
{
    for (const AddressFormatElement& group : AddressFormatElement::all()) {
        // For the fax group the keys are "Format_AddressVO_Fax" and
        // "FormatParameter_AddressVO_Fax". A group without a format name keeps its values as they
        // are.
        const auto nameIt = table.constFind(QStringLiteral("Format_") + group.getId());
        if (nameIt == table.constEnd())
            continue;
        const QString name = JavaString::trim(*nameIt);
        if (name.isEmpty())
            continue;
        QString parameter = JavaString::trim(table.value(QStringLiteral("FormatParameter_") + group.getId()));
        // A missing and a blank parameter both reach the registry as null.
        if (parameter.isEmpty())
            parameter = QString();
        ValueFormatter* formatter = FormatterRegistry::getFormatter(name, parameter);
        if (!formatter)
            continue;
        FieldListTransformer::apply(group.getFieldIds(), record, *formatter);
    }
}

void AddressFormatter::reload(const PreferenceStore& store)
{
    std::lock_guard<std::mutex> lock(tableMutex());
    reloadLocked(store);
}

void AddressFormatter::formatRecord(const PreferenceStore& store, AddressVO& record)
{
    // Held while applying as well: the shared telephone formatter takes its
    // parameter from the table right before it formats.
    std::lock_guard<std::mutex> lock(tableMutex());
    // Empty counts as not loaded, so a store without formats is read on each call. Once the table
    // is filled, changes in the store arrive only through reload.
    if (formatTable().isEmpty())
        reloadLocked(store);
    apply(record, formatTable());
}

FormatTable AddressFormatter::currentTable()
{
    std::lock_guard<std::mutex> lock(tableMutex());
    // The copy is made before the lock is released.
    return formatTable();
}

QString AddressFormatter::renderBlock(const AddressVO& record)
{
    QString block = QStringLiteral("");
    for (const QStringList& line : blockLines()) {
        bool wrote = false;
        for (const QString& id : line) {
            const QString value = record.getField(id);
            if (!JavaString::trim(value).isEmpty()) {
                block += value + QLatin1Char(' ');
                wrote = true;
            }
        }
        // A break is written only after a value, so empty groups leave no blank lines.
        if (wrote)
            block += QLatin1Char('\n');
    }
    return block;
}
