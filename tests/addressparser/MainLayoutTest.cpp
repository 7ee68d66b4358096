// The main form's layout in one UI language per process: the message
// bundles keep the language of their first lookup, so ctest runs this
// executable once per language (KARVEX_TEST_LANGUAGE, "de" when unset).
#include "ShellTestSupport.h"
#include "TestSupport.h"

#include "addressparser/AddressParser.h"
#include "addressparser/ExportWiring.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/MainShell.h"
#include "addressparser/MainWindow.h"
#include "addressparser/ShellExportHost.h"
#include "addressparser/input/DataInput.h"
#include "util/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// An unset variable and one set to an empty string both give an empty value here, so both mean
// "de".
QString language()
{
    const QString value = qEnvironmentVariable("KARVEX_TEST_LANGUAGE");
    return value.isEmpty() ? QStringLiteral("de") : value;
}

// Ten lines with a long name, company and mail address, so that parsing puts wide texts into the
// form before the layout is measured.
const QString kSignature = QStringLiteral(
    "Mit freundlichen Grüßen\n"
    "Dr. Hans-Joachim Meier-Westerholt\n"
    "Leiter Vertrieb und Marketing\n"
    "Meier Maschinenbau GmbH & Co. KG\n"
    "Hauptstraße 12\n"
    "80331 München\n"
    "Tel.: +49 89 1234567\n"
    "Fax: +49 89 1234568\n"
    "E-Mail: hans-joachim.meier-westerholt@meier-maschinenbau.de\n"
    "www.meier-maschinenbau.de");

class MainLayoutTest : public ::testing::Test {
protected:
    // Runs once, ahead of the first SetUp. A later call would come too late, because the window
    // built there already looks up its texts.
    static void SetUpTestSuite()
    {
        // Before the first message lookup of the process.
        QLocale::setDefault(LanguageSettings::selectLocale(language(), QLocale::system()));
    }
    void SetUp() override
    {
        // The program's own tool-bar row: with the export selector.
        m_window = openJoinedWindow(m_plugin, m_host);
        m_window->show();
        // View and shell belong to the window; the two raw pointers serve as shortcuts and end
        // with it in TearDown.
        m_view = m_window->getView();
        m_shell = m_window->getShell();
        m_view->setInputText(kSignature, true);
        m_view->parseInput(false);
    }
    void TearDown() override
    {
        closeJoinedWindow(m_window, m_host);
    }

    // A resize reaches nested layouts partly through posted events. The first round delivers them,
    // activate() makes the central layout recompute at once, and the second round lets the scroll
    // area and its form follow. Measuring without this could still see the old geometry.
    void resizeTo(const QSize& size)
    {
        m_shell->resize(size);
        QCoreApplication::processEvents();
        m_shell->centralWidget()->layout()->activate();
        QCoreApplication::processEvents();
    }
    QScrollArea* scroll() const { return m_shell->findChild<QScrollArea*>(QStringLiteral("formScroll")); }

    /// What the user cannot see or read: widgets outside the visible part
    /// of the window (or only beyond its sides, for a form that may scroll
    /// up and down) or narrower than their texts need.
    std::string cutOff(bool sidesOnly = false) const
    {
        QStringList problems;
        QWidget* content = m_shell->centralWidget();
        QScrollArea* area = scroll();
        const QRect viewport = area->viewport()->rect();
        const QRect window = content->rect();
        for (QWidget* w : content->findChildren<QWidget*>()) {
            // isVisibleTo leaves out widgets hidden by themselves or by a parent below the shell,
            // whatever the state of the shell itself.
            if (!w->isVisibleTo(m_shell) || w->parentWidget() == nullptr)
                continue;
            const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
            // An editable combo box has a line edit as its child. The combo is checked as a whole,
            // so its inner parts are skipped.
            if (!control || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            const QString name = w->metaObject()->className() + QStringLiteral(" ") + w->objectName() +
                                 QStringLiteral(" \"") + w->property("text").toString() + QStringLiteral("\"");
            const bool inForm = area->widget()->isAncestorOf(w);
            // Widgets in the form are placed relative to the scroll area's viewport, so the
            // current scroll position counts. The others are placed relative to the central
            // widget. Each rectangle must be compared with the visible one of the same origin.
            const QRect rect(w->mapTo(inForm ? area->viewport() : content, QPoint(0, 0)), w->size());
            const QRect visible = inForm ? viewport : window;
            // QRect::right() is left + width - 1, so a widget at 0 with a width of 700 ends at 699
            // and still fits a viewport of 700.
            const bool outside = sidesOnly ? rect.left() < visible.left() || rect.right() > visible.right()
                                           : !visible.contains(rect);
            if (outside)
                problems.append(name + QStringLiteral(" lies outside the window"));
            // For labels and buttons the minimum size hint covers the text. Line edits and combo
            // boxes are left out, since they may be narrower than their content.
            if ((qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) &&
                w->width() < w->minimumSizeHint().width())
                problems.append(name + QStringLiteral(" is narrower than its text"));
        }
        for (QToolBar* bar : content->findChildren<QToolBar*>()) {
            // A tool bar that is too narrow hides items behind its extension button.
            for (QAction* action : bar->actions()) {
                QWidget* button = bar->widgetForAction(action);
                if (action->isVisible() && button && !button->isVisibleTo(m_shell))
                    problems.append(QStringLiteral("tool item \"") + action->text() + QStringLiteral("\" is hidden"));
            }
        }
        // An empty result means that no problem was found. Comparing it with "" makes a failure
        // print every problem on its own line.
        return problems.join(QLatin1Char('\n')).toStdString();
    }
    int inputLines() const
    {
        QPlainTextEdit* input = m_view->getDataInput()->rawInput();
        const int margins = 2 * int(input->document()->documentMargin());
        // Whole lines count, as the division drops a partly visible one: a viewport of 108 pixels
        // with a margin of 4 and a line spacing of 16 gives (108 - 8) / 16 = 6.
        return (input->viewport()->height() - margins) / input->fontMetrics().lineSpacing();
    }
    void shoot(const QString& name) const
    {
        const QString outDir = QStringLiteral(KARVEX_TEST_OUTPUT_DIR);
        QDir().mkpath(outDir);
        // The language is part of the name, as in "main_view_700x700_de.png", so the runs for
        // different languages do not overwrite each other's pictures.
        EXPECT_TRUE(m_shell->grab().toImage().save(outDir + QStringLiteral("/") + name + QStringLiteral("_") +
                                                   language() + QStringLiteral(".png")));
    }

    testsupport::ScopedWorkDir m_dir;
    // Declared ahead of host and window and therefore destroyed after them, as both are opened
    // with this plugin.
    FakePlugin m_plugin;
    std::unique_ptr<ShellExportHost> m_host;
    std::unique_ptr<MainWindow> m_window;
    AddressParser* m_view = nullptr;
    MainShell* m_shell = nullptr;
};

// Guards the other tests: if the language had not taken effect, they would measure the wrong texts
// and could still pass.
TEST_F(MainLayoutTest, TheBundlesSpeakTheLanguageUnderTest)
{
    const QString expected = language() == QLatin1String("en") ? QStringLiteral("Parse Again") : QStringLiteral("Erneut erkennen");
    EXPECT_EQ(AddressParserMessages::getString(QStringLiteral("Parse_Again")), expected);
}

TEST_F(MainLayoutTest, EverythingFitsAt700By700)
{
    resizeTo(QSize(700, 700));
    shoot(QStringLiteral("main_view_700x700"));
    // Qt enlarges a window to its minimum size when asked for less. Without this check the fit
    // could be shown at a larger size than the one in the name.
    EXPECT_EQ(m_shell->size(), QSize(700, 700));
    EXPECT_FALSE(scroll()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll()->verticalScrollBar()->isVisible());
    EXPECT_EQ(cutOff(), "");
    EXPECT_GE(inputLines(), 5);
}

TEST_F(MainLayoutTest, AtTheMinimumSizeTheFormScrollsButKeepsItsInput)
{
    resizeTo(m_shell->minimumSize());
    shoot(QStringLiteral("main_view_minimum"));
    EXPECT_FALSE(scroll()->horizontalScrollBar()->isVisible());
    // Just the sides are checked, because at this size rows below the viewport can be reached by
    // scrolling down.
    EXPECT_EQ(cutOff(true), "");
    EXPECT_GE(inputLines(), 5);
    // Scrolled to the end, the bottom row shows.
    scroll()->verticalScrollBar()->setValue(scroll()->verticalScrollBar()->maximum());
    QLabel* mode = m_view->parserModeLabel();
    // Mapped after the scroll bar has moved, so the rectangle is where the label now lies in the
    // viewport.
    const QRect rect(mode->mapTo(scroll()->viewport(), QPoint(0, 0)), mode->size());
    EXPECT_TRUE(scroll()->viewport()->rect().contains(rect));
}

TEST_F(MainLayoutTest, FieldsStopGrowingOnALargeWindow)
{
    resizeTo(QSize(1900, 1050));
    shoot(QStringLiteral("main_view_large"));
    EXPECT_EQ(cutOff(), "");
    // The caps apply to each field on its own: in a window 1900 wide a field may take at most 800
    // and the input text at most 1000.
    for (const QString& key : AddressParser::formFieldKeys())
        EXPECT_LE(m_view->field(key)->width(), 800) << key.toStdString();
    EXPECT_LE(m_view->salutationCombo()->width(), 800);
    EXPECT_LE(m_view->getDataInput()->rawInput()->width(), 1000);
    EXPECT_GE(inputLines(), 20); // the height goes to the input text
}

} // namespace
