// The list input pages as tabs on a real X display, all three switched on,
// each showing loaded rows; a picture of each tab goes to the output folder.
#include "LoopbackHttp.h"
#include "TestSupport.h"
#include "X11AppTest.h"
#include "XvfbSession.h"

#include "addressparser/input/DataInputTarget.h"
#include "addressparser/input/InputPageOwner.h"
#include "addressparser/input/InputPageRegistry.h"
#include "addressparser/input/KlickTelTablePage.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Adds nothing to X11AppTest; it only gives the test below a suite name of its own.
class ListInputPagesX11Test : public testsupport::X11AppTest {};

// Owner whose callbacks all do nothing: text, parse requests and models sent by a page end here,
// so the test judges the pages by their own tables alone.
class SilentOwner : public InputPageOwner {
public:
    void setInputText(const QString&, bool) override {}
    void parseInput(bool) override {}
    void setModel(std::shared_ptr<AddressVO>, bool) override {}
};

TEST_F(ListInputPagesX11Test, TheFourSwitchedOnTabsShowTheirRows)
{

    testsupport::ScopedWorkDir work;
    auto store = std::make_shared<PreferenceStore>();
    // The same store object is installed globally here and handed to the registry below, so both
    // see the four keys switched on.
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    for (const char* key : {"IMPORT_KLICKTEL_ENABLED", "IMPORT_VCARD_ENABLED", "IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED",
                            "IMPORT_CPD_EXHIBITOR_LIST_ENABLED"})
        store->setValue(QString::fromLatin1(key), true);

    // Server and owner are declared outside the inner block, so they are destroyed only after the
    // tabs that were given them.
    LoopbackHttpServer server;
    server.answer("/list", LoopbackHttpServer::response(200, "OK", "text/html",
                                                        "<a href=\"/a/show_exhibitor_data.cgi?id=1\">1</a>\n"
                                                        "<a href=\"/b/show_exhibitor_data.cgi?id=2\">2</a>"));
    server.answer("/a/show_exhibitor_data.cgi",
                  LoopbackHttpServer::response(200, "OK", "text/html",
                                               "<table class=\"ext2_table\">Alpha GmbH\r\nMesseweg 1\r\n30521 Hannover\r\n0511 1</table>"));
    server.answer("/b/show_exhibitor_data.cgi",
                  LoopbackHttpServer::response(200, "OK", "text/html",
                                               "<table class=\"ext2_table\">Beta AG\r\nHalle 4\r\n60327 Frankfurt</table>"));

    SilentOwner owner;
    {
        QTabWidget folder;
        folder.resize(720, 320);
        const QList<InputPageEntry> entries = InputPageRegistry::enabledEntries(*store);
        // An assertion, because the code below indexes pages 0 to 3 and relies on the order
        // KlickTel, VCard, CSV, exhibitor list.
        ASSERT_EQ(entries.size(), 4);
        QList<InputPage> pages;
        for (const InputPageEntry& entry : entries) {
            auto* tab = new QWidget;
            // addTab makes the folder the parent of the tab, so the plain new needs no delete.
            folder.addTab(tab, AddressParserMessages::getString(entry.captionKey));
            auto* layout = new QGridLayout(tab);
            InputPage page = entry.create(tab, &owner);
            layout->addWidget(page.widget, 0, 0);
            pages.append(page);
        }
        folder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&folder));

        // One line of four fields and one of three, without a street; both must become rows.
        pages[0].dataInput->setCapturedText("Meier GmbH, Hauptstr. 1, 12345 Berlin, 030 123\nHuber, 9000 St. Gallen, 071 1");
        // Two cards; the second has an empty N and only a company, and still counts as a row.
        pages[1].dataInput->setCapturedText("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Berg;Anna\r\nADR:;;Ringweg 1;Bonn;;53111;Deutschland\r\n"
                                            "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nN:\r\nORG:Acme GmbH\r\n"
                                            "ADR:;;Main Street 5;Springfield;;12345;USA\r\nEND:VCARD\r\n");
        pages[2].dataInput->setCapturedText("Schulz KG\tRing 3\t80331 München\t089 1\nLang\tAllee 9\t50667 Köln");
        // This page is fed with the address of a list page, not with captured text; its two rows
        // come from the two exhibitor pages served above.
        pages[3].widget->findChild<KlickTelTablePage*>()->setText(server.url("/list"));

        ASSERT_TRUE(QDir().mkpath(QStringLiteral(KARVEX_TEST_OUTPUT_DIR)));
        const char* files[] = {"klicktel_tab.png", "vcard_tab.png", "csv_tab.png", "exhibitor_list_tab.png"};
        for (int i = 0; i < 4; ++i) {
            // A tab widget shows just its current page, so isVisible can hold only after the
            // switch; the wait lets pending events and painting run before the picture is taken.
            folder.setCurrentIndex(i);
            QTest::qWait(50);
            auto* table = pages[i].widget->findChild<QTableWidget*>();
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->rowCount(), 2) << files[i];
            EXPECT_TRUE(table->isVisible()) << files[i];
            const QString file = QStringLiteral(KARVEX_TEST_OUTPUT_DIR "/") + QString::fromLatin1(files[i]);
            EXPECT_TRUE(folder.grab().save(file));
            // Reading the file back proves that it holds a picture that can be decoded, beyond
            // save having reported success.
            EXPECT_FALSE(QImage(file).isNull());
        }
        EXPECT_EQ(folder.tabText(0), "KlickTel");
        EXPECT_EQ(folder.tabText(1), "VCard");
        EXPECT_EQ(folder.tabText(2), "CSV-Table");
        EXPECT_EQ(folder.tabText(3), "CPD ExhibitorList");
    }
    // Takes the store out again, so that a later test in the same process does not run with these
    // switches.
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
}

} // namespace
