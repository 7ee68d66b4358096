// Apply (as OK) on the separator and salutation pages lets the main view
// show the new list at once.
#include "addressparser/preferences/ExportPreferencePage.h"
#include "addressparser/preferences/SalutationPreferencePage.h"
#include "addressparser/preferences/SeparatorPreferencePage.h"
#include "util/PreferenceStore.h"

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Makes a page over the given store and edits it after createControl, while its concrete type is
// still known, then returns it as the base type. Callers must name Page themselves: it cannot be
// deduced from a lambda passed for a std::function parameter.
template <typename Page>
std::unique_ptr<PreferencePage> build(PreferenceStore& store, QWidget& host, const std::function<void(Page&)>& edit)
{
    auto page = std::make_unique<Page>();
    page->setPreferenceStore(&store);
    page->createControl(&host);
    edit(*page);
    return page;
}

TEST(ListPagesRefreshTest, ApplyAsksForTheMainViewRefreshAfterStoringTheList)
{
    using Builder = std::function<std::unique_ptr<PreferencePage>(PreferenceStore&, QWidget&)>;
    // Pairs the store key of a list with a builder that adds one entry, so one loop can drive both
    // pages through the base class.
    const struct Case {
        const char* key;
        Builder withOneNewEntry;
    } cases[] = {
        {"address_separators",
         [](PreferenceStore& store, QWidget& host) {
             return build<SeparatorPreferencePage>(store, host, [](auto& page) { page.addEntry(QStringLiteral("#")); });
         }},
        {"address_salutations",
         [](PreferenceStore& store, QWidget& host) {
             return build<SalutationPreferencePage>(
                 store, host, [](auto& page) { page.addEntry(QStringLiteral("Dr."), QStringLiteral("med.")); });
         }},
    };
    for (const Case& c : cases) {
        PreferenceStore store;
        QWidget host;
        std::unique_ptr<PreferencePage> page = c.withOneNewEntry(store, host);
        const QString key = QString::fromLatin1(c.key);
        QStringList seen; // what the store held when the refresh ran
        // The callback is static and captures locals of this round, so it is cleared right after
        // the click, before they are destroyed.
        ExportPreferencePage::setSettingsRefresh([&]() { seen << store.getString(key); });
        ASSERT_NE(page->applyButton(), nullptr) << c.key;
        page->applyButton()->click();
        ExportPreferencePage::setSettingsRefresh(nullptr);
        // Apply must ask for the refresh once; the check also guards the access to seen[0].
        ASSERT_EQ(seen.size(), 1) << c.key;
        // The store starts empty in each round. Finding a part element in the text seen by the
        // callback therefore means the list was written before the refresh was asked for.
        EXPECT_TRUE(seen[0].contains(QStringLiteral("<part"))) << c.key << ": " << seen[0].toStdString();
    }
}

} // namespace
