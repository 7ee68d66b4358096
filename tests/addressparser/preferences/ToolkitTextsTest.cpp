// The buttons whose texts are Qt's own follow the interface language
// through Qt's catalogue (Debian package qt6-translations-l10n).
#include "FakeApplicationQuery.h"

#include "addressparser/LanguageSettings.h"
#include "addressparser/extractfields/ExtractFieldsWizardDialog.h"
#include "addressparser/extractfields/FieldInputDialog.h"
#include "addressparser/preferences/BlankPreferencePage.h"
#include "addressparser/preferences/PreferenceNode.h"
#include "addressparser/preferences/PreferencePageFactory.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/view/ApplicationIntegrationWizardDialog.h"
#include "addressparser/view/DefaultIntegrationWizard.h"
#include "addressparser/view/IntegrationWizardHost.h"
#include "util/PreferenceStore.h"

#include "addressparser/export/ExportMessages.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class QuietHost : public IntegrationWizardHost {
public:
    PreferenceStore* getPreferenceStore() override { return &store; }
    ApplicationQuery* getExportRegistry() override { return &registry; }
    bool savePreferenceStore() override { return true; }
    void refreshSettings(const QString&) override {}
    void openHelpPage(const QString&) override {}
    PreferenceStore store;
    FakeApplicationQuery registry{{}, &store};
};

QString cancelOf(QWidget& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("Cancel")) || button->text().contains(QStringLiteral("Abbrechen")))
            return button->text();
    }
    return QString();
}

// The texts of the buttons Qt names, as the windows show them now.
QStringList buttonTexts()
{
    QStringList texts;
    PreferencePageFactory::registerClass(QStringLiteral("BlankPreferencePage"),
                                         []() { return std::make_unique<BlankPreferencePage>(); });
    auto tree = std::make_unique<PreferenceManager>();
    tree->addToRoot(std::make_unique<PreferenceNode>(QStringLiteral("blank"), QStringLiteral("Blank"),
                                                     QStringLiteral("BlankPreferencePage")));
    PreferenceStore store;
    PreferencesDialog preferences(nullptr, std::move(tree), nullptr);
    preferences.setPreferenceStore(&store);
    preferences.createWindow();
    PreferencePage* page = preferences.getCurrentPage();
    if (!page || !page->applyButton())
        return {QStringLiteral("no page with Apply")};
    texts << page->applyButton()->text() << page->defaultsButton()->text() << preferences.okButton()->text()
          << preferences.cancelButton()->text();

    QuietHost host;
    DefaultIntegrationWizard wizard(&host);
    wizard.addPages();
    ApplicationIntegrationWizardDialog integration(nullptr, &wizard);
    integration.create();
    texts << integration.backButton()->text() << integration.nextButton()->text()
          << integration.finishButton()->text() << integration.cancelButton()->text();

    ExtractFieldsWizardDialog webForm(nullptr, nullptr, &store);
    for (QPushButton* button : webForm.findChildren<QPushButton*>()) {
        if (button->text().contains(QLatin1Char('>')))
            texts << button->text(); // Next
    }
    texts << cancelOf(webForm);

    FieldInputDialog field(nullptr, {QStringLiteral("Company")});
    field.create();
    texts << field.getOkButton()->text() << cancelOf(field);
    return texts;
}

TEST(ToolkitTextsTest, QtsOwnButtonsSpeakGermanInTheGermanInterfaceAndEnglishOtherwise)
{
    const QString folder = LanguageSettings::toolkitTranslationFolder();
    ASSERT_TRUE(QDir(folder).exists(QStringLiteral("qtbase_de.qm")))
        << "Qt's German catalogue is missing from " << folder.toStdString()
        << ": install the Debian package qt6-translations-l10n (scripts/deps-run.txt lists it)";

    ASSERT_TRUE(LanguageSettings::installToolkitTranslation(QLocale(QLocale::German, QLocale::Germany)));
    const QStringList german = buttonTexts();
    // Preference page Apply, Restore Defaults, dialog OK, Cancel; integration
    // wizard Back, Next, Finish, Cancel; web-form wizard Next, Cancel; field
    // dialog OK, Cancel. The integration wizard's Finish is ours (its finish
    // page names it), from the message bundle of this process's language.
    EXPECT_EQ(german, (QStringList{"Anwenden", "Voreinstellungen", "OK", "Abbrechen", "< &Zur\u00fcck", "&Weiter >",
                                   ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizardDialog_Finish")),
                                   "Abbrechen", "&Weiter >", "Abbrechen", "OK", "Abbrechen"}));

    // English (and any language the bundles lack) takes Qt's texts as they are.
    for (const QLocale& other : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France)}) {
        EXPECT_FALSE(LanguageSettings::installToolkitTranslation(other));
        EXPECT_EQ(buttonTexts(), (QStringList{"Apply", "Restore Defaults", "OK", "Cancel", "< &Back", "&Next >", "&Finish",
                                              "Cancel", "&Next >", "Cancel", "OK", "Cancel"}))
            << other.name().toStdString();
    }
}

TEST(ToolkitTextsTest, WithoutTheCatalogueTheGermanInterfaceKeepsQtsEnglishTexts)
{
    // A folder without the catalogue is what a machine without the package
    // has; the catalogue installed before is taken away all the same.
    const QLocale german(QLocale::German, QLocale::Germany);
    const bool before = LanguageSettings::installToolkitTranslation(german);
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(LanguageSettings::installToolkitTranslation(german, empty.path()));
    EXPECT_EQ(buttonTexts().mid(0, 2), (QStringList{"Apply", "Restore Defaults"})) << "catalogue found before: " << before;
}

} // namespace
