/*
 * Builds the parser pages in two ways: alone on a plain frame, to save a picture of each, and
 * through the real settings dialog, to check that the nodes lead to real pages. Both tests put a
 * store filled with the parser defaults into the process-wide slot before a page is made, and
 * empty the slot at the end. The second test also depends on the page classes being registered and
 * on the remembered node being cleared.
 */
#include "TestSupport.h"

#include "addressparser/model/UserDefinedFieldStore.h"
#include "addressparser/preferences/AddressFormatPreferencePage.h"
#include "addressparser/preferences/ParserSettingsPreferencePage.h"
#include "addressparser/preferences/SalutationPreferencePage.h"
#include "addressparser/preferences/SeparatorPreferencePage.h"
#include "addressparser/preferences/TextRemovalPreferencePage.h"
#include "addressparser/preferences/UserDefinedFieldPreferencePage.h"
#include "addressparser/preferences/PreferenceDialogOwner.h"
#include "addressparser/preferences/PreferencePages.h"
#include "addressparser/preferences/PreferenceTree.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "util/ParserPreferenceDefaults.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Pictures of the pages for a person to look at.
TEST(PageScreenshotsTest, EveryParserPageRendersIntoAPicture)
{
    auto store = std::make_shared<PreferenceStore>();
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    // The defaults come first; the user-defined fields are then switched on and given one entry,
    // so that their page has something to draw.
    ParserPreferenceDefaults::apply(*store);
    store->setValue(QStringLiteral("userDefinedField_enabled"), true);
    UserDefinedFieldStore::save(*store, {UserDefinedField(QStringLiteral("Revenue"), true, false,
                                                          QStringLiteral("Revenue:"), QStringLiteral(""))});
    const QString outDir = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
    QDir().mkpath(outDir);
    // Filled by emplace_back because the elements of an initialiser list are const, and a unique
    // pointer cannot be moved out of them.
    std::vector<std::pair<QString, std::unique_ptr<ParserPageBase>>> pages;
    pages.emplace_back(QStringLiteral("parser_settings"), std::make_unique<ParserSettingsPreferencePage>());
    pages.emplace_back(QStringLiteral("separators"), std::make_unique<SeparatorPreferencePage>());
    pages.emplace_back(QStringLiteral("salutations"), std::make_unique<SalutationPreferencePage>());
    pages.emplace_back(QStringLiteral("text_removal"), std::make_unique<TextRemovalPreferencePage>());
    pages.emplace_back(QStringLiteral("user_defined_fields"), std::make_unique<UserDefinedFieldPreferencePage>());
    pages.emplace_back(QStringLiteral("address_formats"), std::make_unique<AddressFormatPreferencePage>());
    for (auto& [name, page] : pages) {
        QWidget frame;
        new QVBoxLayout(&frame);
        page->setPreferenceStore(store.get());
        page->createControl(&frame);
        ASSERT_NE(page->getControl(), nullptr) << name.toStdString();
        // Puts the control in the frame's layout, so it takes the size set below before the
        // picture is taken.
        frame.layout()->addWidget(page->getControl());
        frame.resize(560, 480);
        frame.show();
        const QString file = outDir + QStringLiteral("/pref_") + name + QStringLiteral(".png");
        EXPECT_TRUE(frame.grab().save(file)) << file.toStdString();
        // Destroys the page while its frame still exists. Otherwise the frame would go at the end
        // of this round and the page would live on in the vector after its widgets.
        page.reset();
    }
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
}

// The smallest owner the dialog accepts. It does nothing on a refresh, since this test does not
// press OK.
class NoOwner : public PreferenceDialogOwner {
public:
    void refreshSettings(const QString&) override {}
};

TEST(PageScreenshotsTest, TheDialogsParserNodesShowTheirPages)
{
    auto store = std::make_shared<PreferenceStore>();
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    ParserPreferenceDefaults::apply(*store);
    PreferencePages::registerAll();
    // The remembered node is static, so one left by an earlier dialog would decide which page is
    // made first.
    PreferenceDialogBase::setLastSelectedNode(QString());
    NoOwner owner;
    // No application registry is passed, as just the parser nodes are looked up here.
    PreferencesDialog dialog(nullptr, PreferenceTree::build(nullptr), &owner);
    dialog.setPreferenceStore(store.get());
    dialog.createWindow();
    const QList<QPair<const char*, const char*>> nodes = {
        {"PARSER", "ParserSettingsPreferencePage"},          {"separatorPreferencePage", "SeparatorPreferencePage"},
        {"textRemovalPreference", "TextRemovalPreferencePage"}, {"AdressFormat", "AddressFormatPreferencePage"},
        {"salutationPreferencePage", "SalutationPreferencePage"},
        {"userDefinedFieldPreference", "UserDefinedFieldPreferencePage"}};
    for (const auto& [id, type] : nodes) {
        PreferenceNode* node = dialog.findNodeMatching(QString::fromLatin1(id));
        ASSERT_NE(node, nullptr) << id;
        // Showing a node is what creates its page; before that, getPage has nothing to cast below.
        ASSERT_TRUE(dialog.showPage(node)) << id;
        // Tests for the base class shared by the parser pages, which a placeholder page does not
        // have. The class name from the table goes into the failure message.
        ASSERT_NE(dynamic_cast<ParserPageBase*>(node->getPage()), nullptr) << type << " is not an empty page";
        EXPECT_NE(node->getPage()->getControl(), nullptr) << id;
    }
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
}

} // namespace
