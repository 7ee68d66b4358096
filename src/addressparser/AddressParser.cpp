/*
 * Builds the main form and moves an address between three places: the input text, the record in
 * m_model and the form's fields. Text comes in through captureText, setCapturedText or
 * acceptInput; parseInput then runs a ParseOperation, setModel takes over a finished record,
 * showRecord fills the fields, and readForm carries the user's edits back into the same record.
 * Settings travel through the preference store, and other parts of the program join in as
 * callbacks in ShellContributions, which are skipped when absent. buildContents has to run before
 * the widgets exist, so much of the code tests its widget pointers for null first.
 */
#include "AddressParser.h"

#include "AppConstants.h"
#include "ExportWiring.h"
#include "HelpBrowser.h"
#include "IPlugin.h"
#include "LanguageSwitchAction.h"
#include "MainViewActions.h"
#include "MainViewLinks.h"
#include "MainViewListeners.h"
#include "StartupPageOpeners.h"
#include "MapLinkBuilder.h"
#include "PluginHolder.h"
#include "TrayPage.h"
#include "addressparser/export/ApplicationRegistry.h"
#include "addressparser/export/ExportApplicationHost.h"
#include "addressparser/export/ExportSelector.h"
#include "addressparser/model/AddressXmlCodec.h"
#include "addressparser/preferences/PreferenceTree.h"
#include "addressparser/preferences/PreferencesDialog.h"
#include "addressparser/view/ChangeLogDialog.h"
#include "addressparser/view/ClipboardEmptyDialog.h"
#include "ParseOperation.h"
#include "addressparser/view/FirstStepsDialogTray.h"
#include "addressparser/view/VideosTray.h"
#include "addressparser/view/WelcomeDialog.h"
#include "viewutils/BusyRunner.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "ParseEngine.h"
#include "SeparatorList.h"
#include "ShellContributions.h"
#include "SideTrayArea.h"
#include "addressparser/export/ApplicationProgressBar.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/input/InputPageRegistry.h"
#include "addressparser/input/TextDragDropSupport.h"
#include "addressparser/input/InputRecordList.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/AddressFormatter.h"
#include "addressparser/model/ParserServices.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "addressparser/model/UserDefinedFieldSet.h"
#include "SideTrayUserFieldArea.h"
#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "util/XmlListCodec.h"
#include "util/XmlMemento.h"
#include "viewutils/DebugConsole.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressRunner.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <algorithm>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The logger is fetched at the first call and kept in a local static, so no lookup runs while the
// program's global objects are still being set up.
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressParser"));
    return LOG;
}

// The result is a plain string, so a label or menu item built from it does not follow a later
// change of language by itself.
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

// key("Zip") gives "AddressVO_Zip". The same string is the record's field id, the widget's object
// name and the key in m_fields, which lets showRecord and readForm pair widgets and record fields
// without a table between them.
QString key(const char* field)
{
    return QStringLiteral("AddressVO_") + QString::fromLatin1(field);
}

// The keys the form does not show; reading the form keeps them.
const QStringList& hiddenKeys()
{
    // Worked out once, at the first call, as the record's field ids minus what the form shows. An
    // id added to the record type lands here by itself and then survives readForm, unless
    // formFieldKeys lists it too.
    static const QStringList keys = [] {
        QStringList result;
        for (const QString& id : AddressVO::fieldIds()) {
            // The salutation is on the form, but in a combo box and therefore not in
            // formFieldKeys; without its own test it would count as hidden.
            if (id != key("Salutation") && !AddressParser::formFieldKeys().contains(id))
                result.append(id);
        }
        return result;
    }();
    return keys;
}

// A line edit takes some key combinations for itself before any shortcut
// sees them (Ctrl+E moves to the end of the line): the menu items' keys of
// this view pass from every field of its shell. Watches the application,
// since the input area is rebuilt with new widgets.
class ViewShortcutFilter : public QObject {
public:
    // The parent owns the filter as a QObject child, so it goes with the view; the shell is merely
    // watched.
    ViewShortcutFilter(QObject* parent, QWidget* shell) : QObject(parent), m_shell(shell) {}
    void add(QAction* action) { m_actions.append(action); }

protected:
    // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts. A widget that
    // accepts the event gets the key as ordinary typing; if the event stays ignored, the shortcut
    // map has its turn. Returning true keeps the event from the field, which might accept it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !m_shell)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application. This test leaves dialogs and other
        // windows their own keys, even where a menu item here uses the same combination.
        if (!widget || widget->window() != m_shell)
            return false;
        // The cast relies on the type test above, since ShortcutOverride events are QKeyEvents.
        // Key and modifiers are joined into one value, so Ctrl+E compares equal to
        // QKeySequence(Qt::CTRL | Qt::Key_E), while a plain E does not.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QPointer<QAction>& action : m_actions) {
            // The shortcut is read at the moment of the key press, so a later change of it counts.
            // A disabled action does not match, and the field then keeps the key for itself.
            if (action && action->isEnabled() && action->shortcut() == pressed) {
                event->ignore(); // not the field's: the shortcut runs
                return true;
            }
        }
        return false;
    }

private:
    // Weak pointers: events can still arrive while the shell and its actions are being torn down.
    // A null shell turns the filter off, and a deleted action is passed over.
    QPointer<QWidget> m_shell;
    QList<QPointer<QAction>> m_actions;
};

// The groups' grids sit a little tighter than the style's default, so that
// the whole form and five lines of input fit a window of 700 x 700.
QGridLayout* formGrid(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    // The order is left, top, right, bottom: 8 pixels at the sides, 3 above and below.
    grid->setContentsMargins(8, 3, 8, 3);
    grid->setVerticalSpacing(2);
    return grid;
}

} // namespace

// Has to agree with two other places: the fields made by the group methods through createField,
// and the order list in readForm. A key listed here but missing from that list would be neither
// kept as hidden nor read from its widget, so readForm would drop its value.
const QStringList& AddressParser::formFieldKeys()
{
    static const QStringList keys = {
        key("First_Name"), key("Last_Name"),    key("Company"),   key("Job_Title"), key("street1"),
        key("street1HouseNumber"), key("street2"), key("street2HouseNumber"), key("Zip"), key("City"),
        key("Country"),    key("State"),        key("PostfachZip"), key("Postfach"), key("Phone"),
        key("Phone_2"),    key("Fax"),          key("Mobile"),    key("Pager"),     key("Web_Site"),
        key("Email"),      key("Email_2")};
    return keys;
}

// These ids serve as object names and also as message keys for the labels in createTradeFairGroup.
// They are kept apart from formFieldKeys because they have no part in the exchange with the
// record.
const QStringList& AddressParser::tradeFairKeys()
{
    static const QStringList keys = {key("HALLEN_STANDORT_HALLENNUMMER"), key("HALLEN_STANDORT_STANDNUMMER"),
                                     key("HALLEN_STANDORT_HALLENNUMMER2"), key("HALLEN_STANDORT_STANDNUMMER2")};
    return keys;
}

// The initialiser list tolerates a null window so that the assertion in the body gets to report
// it. The view takes ownership of a given engine; a null engine means the default one, built from
// the preference store.
AddressParser::AddressParser(MainWindow* window, std::unique_ptr<ParseEngine> engine)
    : m_window(window), m_application(window ? window->getApplication() : nullptr)
{
    AssertUtil::isNotNull(window, QStringLiteral("application"));
    m_dataInput = std::make_unique<DataInput>(this);
    // Needs m_application to be set already, since getPreferenceStore goes through it.
    m_engine = engine ? std::move(engine) : ParseEngine::createDefault(getPreferenceStore());
}

// Defaulted here, where the includes above make the types held by unique_ptr complete, as deleting
// them requires.
AddressParser::~AddressParser() = default;

// Callers use the result without a null test of their own and rely on the assertion here.
PreferenceStore* AddressParser::getPreferenceStore() const
{
    PreferenceStore* store = m_application ? m_application->getPreferenceStore() : nullptr;
    AssertUtil::isNotNull(store, QStringLiteral("PreferenceStore"));
    return store;
}

// ---------------------------------------------------------------- building

void AddressParser::createContents(MainShell* shell)
{
    // The pages are queued after the build because their trays open in m_sideTray, which
    // buildContents creates. Calling buildContents alone gives the view without startup pages.
    buildContents(shell);
    postStartupPages();
}

void AddressParser::buildContents(MainShell* shell)
{
    AssertUtil::isNotNull(shell, QStringLiteral("shell"));
    m_shell = shell;
    setParent(shell); // the view goes with its shell
    // The id is kept so that saveViewState can take the listener off again.
    m_closeHandlerId = shell->addCloseListener(MainWindowCloseHandler(this));

    auto* outer = new QWidget(shell);
    outer->setObjectName(QStringLiteral("outer"));
    auto* outerLayout = new QGridLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    shell->setCentralWidget(outer);
    auto* content = new QWidget(outer);
    content->setObjectName(QStringLiteral("content"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(5, 5, 5, 5);
    contentLayout->setSpacing(5);
    outerLayout->addWidget(content, 0, 0);
    // Column 0 alone gets a stretch factor, so the form takes the width that the other columns of
    // this grid leave over.
    outerLayout->setColumnStretch(0, 1);
    // The tray area belongs to the outer widget, beside the form's content and outside its scroll
    // area. It has to exist before the user field area, which is built on its pointer.
    m_sideTray = std::make_unique<SideTrayArea>(outer);
    m_userFieldArea = std::make_unique<SideTrayUserFieldArea>(m_sideTray.get());

    // Both calls append to the content's vertical layout, so their order is the order on screen:
    // tool bars above, form below.
    createToolBars(content);
    createScrolledForm(content);
    // Comes last because the mode label and the parser menu items it sets are made inside
    // createScrolledForm.
    updateParserLabel();
}

void AddressParser::postStartupPages()
{
    PreferenceStore* store = getPreferenceStore();
    QPointer<AddressParser> self(this);
    // Queued: the pages open once the view is built, in this order, each
    // only while its own "shown" setting is still false.
    const std::pair<QString, std::shared_ptr<StartupPageOpener>> pages[] = {
        {WelcomeDialog::SHOWN_PREFIX, std::make_shared<WelcomeDialogRunnable>(this)},
        {FirstStepsDialogTray::SHOWN_PREFIX, std::make_shared<FirstStepsTrayStarter>(this)},
        {VideosTray::SHOWN_PREFIX, std::make_shared<ShowVideosAction>(this)}};
    for (const auto& [prefix, opener] : pages) {
        // A page already marked as shown is left out by itself; the others are still queued.
        if (store->getBoolean(StartupTrayPage::shownKey(prefix)))
            continue;
        // The lambda holds its opener by shared_ptr, since the array above is gone when the event
        // loop gets to the call. With this as context object, Qt drops the call if the view is
        // deleted first.
        QMetaObject::invokeMethod(
            this, [opener = opener]() { opener->widgetSelected(SelectionEvent{}); }, Qt::QueuedConnection);
    }
    // The integration wizard, when no export target is enabled yet and the
    // wizard has not been made in this run.
    ShellContributions& c = ShellContributions::instance();
    // Without a registered command there is no wizard to open, so the checks below would serve
    // nothing.
    if (!c.viewCommands.contains(QStringLiteral("integrationWizard")))
        return;
    if (c.integrationWizardCreated && c.integrationWizardCreated())
        return;
    ExportApplicationHost* host = ExportHostHolder::hasDefault() ? ExportHostHolder::getDefault() : nullptr;
    // Without a host or registry it cannot be told whether a target is enabled; the check is then
    // skipped and the wizard is queued. One enabled target is enough to suppress it.
    if (ApplicationQuery* registry = host ? host->getExportRegistry() : nullptr) {
        if (EnabledApplicationsCheck::anyEnabled(*registry, *store))
            return;
    }
    // Queued after the pages above, so it runs after them. The weak pointer is tested again inside
    // the call, next to the context object's own protection.
    QMetaObject::invokeMethod(
        this, [self]() { ListenerBase::guard([&]() { if (self) self->startIntegrationWizard(); }); },
        Qt::QueuedConnection);
}

// Appends its row to the parent's layout, so the parent must have one before this call.
void AddressParser::createToolBars(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("toolBarRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBarRow = row;

    auto* first = new QToolBar(row);
    first->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* start = first->addAction(QIcon(UiHelper::getImage(QStringLiteral("data.gif"))), QStringLiteral("Start"));
    start->setObjectName(QStringLiteral("startCapture"));
    start->setToolTip(msg("AddressParser_Copy_ClipboardText_into_Karvelo"));
    // The action's listener is handed over as a unique_ptr; this method keeps no pointer to it.
    ViewAction::attachTo(std::make_unique<StartCaptureToolAction>(this), start, &QAction::triggered);
    layout->addWidget(first);
    // The export selector goes here, after the Start tool bar.
    if (auto& create = ShellContributions::instance().createExportSelector)
        create(*this, row);

    auto* second = new QToolBar(row);
    second->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* prefs = second->addAction(QIcon(UiHelper::getImage(QStringLiteral("preferences.gif"))), msg("Preferences"));
    prefs->setToolTip(msg("Preferences"));
    prefs->setObjectName(QStringLiteral("toolPreferences"));
    ViewAction::attachTo(std::make_unique<PreferencesToolAction>(this), prefs, &QAction::triggered);
    // Its text would not fit the row at the window's first size beside the
    // export selector: the picture alone, the text in its tool tip.
    QAction* wrong = second->addAction(QIcon(UiHelper::getImage(QStringLiteral("bug.gif"))),
                                       msg("AddressParser_Wrong_Parsing_Results"));
    wrong->setObjectName(QStringLiteral("toolWrongParsing"));
    // The picture-only style goes on the button that the tool bar made for this action. Set on the
    // tool bar, it would take the text from the Preferences button as well.
    if (auto* button = qobject_cast<QToolButton*>(second->widgetForAction(wrong)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    wrong->setToolTip(msg("AddressParser_Wrong_Parsing_Results") + QStringLiteral("\n") +
                      msg("AddressParser_Wrong_Parsing_Results_Description"));
    // Decided once, while the bar is built: the command has to be registered before the view's
    // contents are created, or the button stays disabled. The menu items made by the command
    // helper in createMenuBar follow the same rule.
    wrong->setEnabled(ShellContributions::instance().viewCommands.contains(QStringLiteral("wrongParsing")));
    connect(wrong, &QAction::triggered, this, [this]() { ListenerBase::guard([this]() { runCommand("wrongParsing"); }); });
    // The empty text makes this a picture-only button although the bar's style shows text; the
    // tool tip carries the words.
    QAction* help = second->addAction(QIcon(UiHelper::getImage(QStringLiteral("help.gif"))), QString());
    help->setObjectName(QStringLiteral("toolHelp"));
    help->setToolTip(msg("AddressParser_Help_Contents"));
    ViewAction::attachTo(std::make_unique<OpenHelpIntroAction>(this), help, &QAction::triggered);
    layout->addWidget(second);
    layout->addStretch(1);
    parent->layout()->addWidget(row);
}

void AddressParser::createScrolledForm(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    auto* inner = new QWidget();
    inner->setObjectName(QStringLiteral("form"));
    // The form is filled before its width is measured and before setWidget. An empty widget would
    // give a useless minimum size, and QScrollArea expects the widget's layout to be in place when
    // it takes the widget over.
    createForm(inner);
    // The scroll bars appear only when the window is smaller than what the
    // form needs; the scroll area asks the form each time, so a rebuilt input
    // area or another language counts. On a large window the fields stop
    // growing at a width that still reads as one form.
    inner->setMaximumWidth(qMax(kMaxFormWidth, inner->minimumSizeHint().width()));
    scroll->setWidget(inner);
    parent->layout()->addWidget(scroll);
}

// Stacks the groups, the input area and the progress row from top to bottom. Several helpers
// append to the layout of the widget they are given, so the order of the calls here is the order
// on screen, and the layout must exist before the first of them.
void AddressParser::createForm(QWidget* parent)
{
    createMenuBar(m_shell);
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto* groups = new QWidget(parent);
    auto* groupLayout = new QVBoxLayout(groups);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(4);
    groupLayout->addWidget(createGeneralGroup(groups));
    groupLayout->addWidget(createAddressGroup(groups));
    groupLayout->addWidget(createCommunicationGroup(groups));
    // The three groups are complete by now, which the loop below needs: findChildren sees just the
    // line edits that already exist. It searches all levels, so it also finds the line edit inside
    // the editable salutation box. The input area comes later and is not covered.
    layout->addWidget(groups);
    // Text can be dragged between the form's fields and in from other programs.
    for (QLineEdit* field : groups->findChildren<QLineEdit*>())
        TextDragDropSupport::addDragAndDrop(field);
    createInputArea(parent);
    refreshUserFieldArea();

    // The bottom row: the progress of the background jobs (exports), whose
    // label shows the parser mode.
    auto* progress = new QWidget(parent);
    progress->setObjectName(QStringLiteral("progressRow"));
    auto* progressLayout = new QHBoxLayout(progress);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new ApplicationProgressBar(progress, m_window ? m_window->getProgressManager() : nullptr);
    bar->setObjectName(QStringLiteral("applicationProgressBar"));
    progressLayout->addWidget(bar, 1);
    // Parse Again sits at the end of this row, beside the parser-mode label
    // its drop-down changes: the row above the input has no room for it in
    // the longer languages.
    progressLayout->addWidget(createParseAgainButton(progress), 0, Qt::AlignRight);
    // The label belongs to the progress bar and is borrowed here. updateParserLabel leaves the
    // text alone until this pointer is set.
    m_modeLabel = bar->getLabel();
    m_modeLabel->setObjectName(QStringLiteral("parserModeLabel"));
    layout->addWidget(progress);
    m_progressRow = progress;
    m_debugConsole = std::make_unique<DebugConsole>();
}

// Shared by createField and createTradeFairGroup, so fields that stay out of m_fields still get
// the same handling of the Tab key.
void AddressParser::installFieldListeners(QLineEdit* field)
{
    new TabVerifyListener(field);
    new TabTraverseKeyListener(field);
}

// Entering the widget in m_fields is what ties it to the record: showRecord fills what it finds
// there, and readForm looks its ids up there. Use a key once per form; a second insert would
// replace the first widget in the map, which would then stay on screen without being filled or
// read.
QLineEdit* AddressParser::createField(QWidget* parent, const QString& fieldKey)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(fieldKey);
    installFieldListeners(field);
    m_fields.insert(fieldKey, field);
    return field;
}

QWidget* AddressParser::createGeneralGroup(QWidget* parent)
{
    auto* group = new QGroupBox(msg("AddressParser_General"), parent);
    QGridLayout* grid = formGrid(group);
    grid->addWidget(new QLabel(msg("Salutation"), group), 0, 0);
    // Not created through createField, because m_fields holds line edits; showRecord and readForm
    // therefore treat the salutation in steps of their own.
    m_salutation = new QComboBox(group);
    m_salutation->setObjectName(key("Salutation"));
    m_salutation->setEditable(true);
    // Text typed by the user stays in the edit field and does not become a list entry, so the list
    // holds what loadSalutations put there.
    m_salutation->setInsertPolicy(QComboBox::NoInsert);
    m_salutation->setMaxVisibleItems(10);
    grid->addWidget(m_salutation, 0, 1, 1, 2);
    // Works on m_salutation, so it can be called from here on, but not earlier to any effect.
    loadSalutations();
    grid->addWidget(new QLabel(msg("First_Name"), group), 1, 0);
    grid->addWidget(createField(group, key("First_Name")), 1, 1);
    auto* exchange = new QPushButton(group);
    exchange->setObjectName(QStringLiteral("exchangeNameAndCompany"));
    exchange->setIcon(QIcon(UiHelper::getImage(QStringLiteral("ex1b.gif"))));
    exchange->setToolTip(msg("AddressParser_Exchange_Name_and_Company"));
    exchange->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    ViewAction::attachTo(std::make_unique<ExchangeNameAndCompanyListener>(this), exchange, &QPushButton::clicked);
    // Spans rows 1 to 3 in column 2, so the button stands beside first name, last name and
    // company, the fields it is about. The salutation and job title rows take that column for
    // themselves.
    grid->addWidget(exchange, 1, 2, 3, 1);
    grid->addWidget(new QLabel(msg("Last_Name"), group), 2, 0);
    grid->addWidget(createField(group, key("Last_Name")), 2, 1);
    grid->addWidget(new QLabel(msg("Company"), group), 3, 0);
    grid->addWidget(createField(group, key("Company")), 3, 1);
    grid->addWidget(new QLabel(msg("Job_Title"), group), 4, 0);
    grid->addWidget(createField(group, key("Job_Title")), 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // By default Tab follows the order of creation, which would put the exchange button between
    // first and last name. These calls chain the fields directly; they have to run in this order,
    // since each one places its second widget after its first.
    QWidget::setTabOrder(m_salutation, m_fields.value(key("First_Name")));
    QWidget::setTabOrder(m_fields.value(key("First_Name")), m_fields.value(key("Last_Name")));
    QWidget::setTabOrder(m_fields.value(key("Last_Name")), m_fields.value(key("Company")));
    QWidget::setTabOrder(m_fields.value(key("Company")), m_fields.value(key("Job_Title")));
    return group;
}

// The grid has seven columns: labels in 0, fields from 1 to 6. The street covers columns 1 to 5
// with the house number in 6, while the zip takes column 1 and the city 2 to 6. A changed span in
// one row has to keep clear of the other widgets of that row.
QWidget* AddressParser::createAddressGroup(QWidget* parent)
{
    auto* group = new QGroupBox(msg("AddressParser_Address"), parent);
    QGridLayout* grid = formGrid(group);
    const QString zip = msg("Zip");
    grid->addWidget(new QLabel(msg("Street_Number"), group), 0, 0);
    grid->addWidget(createField(group, key("street1")), 0, 1, 1, 5);
    grid->addWidget(createField(group, key("street1HouseNumber")), 0, 6);
    grid->addWidget(new QLabel(QStringLiteral(""), group), 1, 0);
    grid->addWidget(createField(group, key("street2")), 1, 1, 1, 5);
    grid->addWidget(createField(group, key("street2HouseNumber")), 1, 6);
    grid->addWidget(new QLabel(zip + QStringLiteral(", ") + msg("City"), group), 2, 0);
    grid->addWidget(createField(group, key("Zip")), 2, 1);
    grid->addWidget(createField(group, key("City")), 2, 2, 1, 5);
    grid->addWidget(new QLabel(msg("Country"), group), 3, 0);
    grid->addWidget(createField(group, key("Country")), 3, 1, 1, 3);
    grid->addWidget(new QLabel(msg("State"), group), 3, 4);
    grid->addWidget(createField(group, key("State")), 3, 5, 1, 2);
    grid->addWidget(new QLabel(zip + QStringLiteral(", ") + msg("Postfach"), group), 4, 0);
    grid->addWidget(createField(group, key("PostfachZip")), 4, 1);
    grid->addWidget(createField(group, key("Postfach")), 4, 2, 1, 2);
    // The map commands sit in the free end of the last row.
    auto* maps = new QWidget(group);
    auto* mapLayout = new QHBoxLayout(maps);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        void (AddressParser::*command)();
    } mapButtons[] = {{"mapRoute", "AddressParser_Map_Route", "AddressParser_Map_Route_Tip", &AddressParser::openMapLink},
                      {"mapSearch", "AddressParser_Map_Search", "AddressParser_Map_Search_Tip", &AddressParser::openMapSearch}};
    for (const auto& b : mapButtons) {
        auto* button = new QToolButton(maps);
        button->setText(msg(b.text));
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(msg(b.tip));
        // Copied out of the table, because mapButtons is a local array that no longer exists when
        // the button is clicked; the lambda must not hold a reference to b.
        const auto command = b.command;
        connect(button, &QToolButton::clicked, this, [this, command]() { ListenerBase::guard([this, command]() { (this->*command)(); }); });
        mapLayout->addWidget(button);
    }
    grid->addWidget(maps, 4, 4, 1, 3, Qt::AlignRight);
    // Columns 1 to 6 share the spare width evenly; the label column stays as wide as its texts.
    for (int column = 1; column < 7; ++column)
        grid->setColumnStretch(column, 1);
    return group;
}

QWidget* AddressParser::createCommunicationGroup(QWidget* parent)
{
    auto* group = new QGroupBox(msg("AddressParser_Communication"), parent);
    QGridLayout* grid = formGrid(group);
    // One name does two jobs: as it stands it is the message key of the label, and with the prefix
    // from key() it is the field's id.
    const char* rows[4][2] = {{"Phone", "Phone_2"}, {"Fax", "Mobile"}, {"Pager", "Web_Site"}, {"Email", "Email_2"}};
    for (int row = 0; row < 4; ++row) {
        for (int pair = 0; pair < 2; ++pair) {
            // Each pair takes two columns, label then field. "Mobile" is row 1, pair 1, so its
            // label sits in column 2 and its field in column 3.
            grid->addWidget(new QLabel(msg(rows[row][pair]), group), row, pair * 2);
            grid->addWidget(createField(group, key(rows[row][pair])), row, pair * 2 + 1);
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

QWidget* AddressParser::createTradeFairGroup(QWidget* parent)
{
    // Hall and stand of an exhibitor. The form does not hold this group: the
    // contact record has no hall or stand fields to show or read back (the
    // parser's hall and stand step keeps its findings to itself), so the
    // fields stay out of showRecord and readForm. One row keeps the form
    // within its window for a build that adds it.
    auto* group = new QGroupBox(msg("AddressParser_Hallenstandort"), parent);
    group->setObjectName(QStringLiteral("tradeFairGroup"));
    QGridLayout* grid = formGrid(group);
    int column = 0;
    for (const QString& id : tradeFairKeys()) {
        auto* field = new QLineEdit(group);
        field->setObjectName(id);
        installFieldListeners(field);
        TextDragDropSupport::addDragAndDrop(field);
        // A map of its own keeps these fields out of the loop over m_fields in showRecord.
        m_tradeFairFields.insert(id, field);
        grid->addWidget(new QLabel(AddressParserMessages::getString(id), group), 0, column);
        grid->addWidget(field, 0, column + 1);
        grid->setColumnStretch(column + 1, 1);
        // A label and a field per key: the four keys put labels in columns 0, 2, 4 and 6 and
        // fields in 1, 3, 5 and 7.
        column += 2;
    }
    return group;
}

// The view does not store the selector but asks the wiring each time; refreshSettings treats a
// null answer as no selector.
ExportSelector* AddressParser::getExportSelector() const
{
    return ExportWiring::selectorOf(*this);
}

void AddressParser::createInputArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("inputArea"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(msg("Parse_Field"), area), 0, 0);

    auto* clipboard = new ImageTextButton(area);
    clipboard->setObjectName(QStringLiteral("clipboardButton"));
    clipboard->setImage(UiHelper::getImage(QStringLiteral("copy.gif")));
    clipboard->setText(msg("Clipboard"));
    clipboard->setToolTip(msg("Clipboard"));
    ViewAction::attachTo(std::make_unique<ClipboardButtonAction>(this), clipboard, &ImageTextButton::clicked);
    grid->addWidget(clipboard, 0, 1);

    auto* clear = new ImageTextButton(area);
    clear->setObjectName(QStringLiteral("clearButton"));
    clear->setImage(UiHelper::getImage(QStringLiteral("clear.gif")));
    clear->setText(msg("AddressParser_Clear"));
    clear->setToolTip(msg("AddressParser_Clear"));
    ViewAction::attachTo(std::make_unique<ClearInputButtonAction>(this), clear, &ImageTextButton::clicked);
    grid->addWidget(clear, 0, 2);

    grid->addWidget(new QLabel(msg("SeparatorPreferencePage_Separator") + QStringLiteral(":"), area), 0, 3);
    m_separatorCombo = new QComboBox(area);
    m_separatorCombo->setObjectName(QStringLiteral("separatorCombo"));
    m_separatorCombo->setEditable(true);
    // Enter parses; it must not add the typed text as an item of its own.
    m_separatorCombo->setInsertPolicy(QComboBox::NoInsert);
    m_separatorCombo->setMinimumContentsLength(6);
    new ParseOnEnterListener(this, m_separatorCombo);
    grid->addWidget(m_separatorCombo, 0, 4);
    // Has to follow the assignment of m_separatorCombo and its setup, since the method returns at
    // once while the pointer is null.
    fillSeparatorCombo();

    m_flatTable = new QCheckBox(msg("AddressParser_Flat_Table"), area);
    m_flatTable->setObjectName(QStringLiteral("flatTable"));
    // The view remembers its box under "address_flat_table", while the parser's setting is
    // "parser.flat_table". pushParserSettings copies the box to the second one, and saveViewState
    // writes the first.
    m_flatTable->setChecked(getPreferenceStore()->getBoolean(QStringLiteral("address_flat_table")));
    grid->addWidget(m_flatTable, 0, 5);
    // Takes the spare width of the top row, so the buttons and the separator box stay together at
    // the left.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6);

    // Just an empty holder with a layout is made here, and no tabs. Code that uses
    // m_inputTabFolder therefore tests it for null and falls back to the raw input.
    m_inputTabHolder = new QWidget(area);
    m_inputTabHolder->setObjectName(QStringLiteral("inputTabHolder"));
    auto* holderLayout = new QVBoxLayout(m_inputTabHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_inputTabHolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // At least five lines of input text, also when the window is small (the
    // form then scrolls).
    m_inputTabHolder->setMinimumHeight(5 * m_inputTabHolder->fontMetrics().lineSpacing() + 16);
    grid->addWidget(m_inputTabHolder, 1, 0, 1, 7);
    // Row 1 gets the spare height, so a taller window gives more input lines while the button row
    // keeps its height.
    grid->setRowStretch(1, 1);
    parent->layout()->addWidget(area);
}

QWidget* AddressParser::createParseAgainButton(QWidget* parent)
{
    auto* tools = new QToolBar(parent);
    tools->setObjectName(QStringLiteral("parseAgainBar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addWidget(ParserChoiceMenu::create(this, tools)->getButton());
    return tools;
}

// Called from createForm with m_shell. Without a shell no items are made, and updateParserLabel
// then skips the missing pair.
void AddressParser::createMenuBar(MainShell* shell)
{
    if (!shell)
        return;
    QMenuBar* bar = shell->menuBar();
    auto* shortcuts = new ViewShortcutFilter(this, shell);
    QApplication::instance()->installEventFilter(shortcuts);
    // An item shows its shortcut as the text after the tab; the key itself
    // is the action's shortcut. The item keeps its handler.
    const auto addItem = [shortcuts](QMenu* menu, const QString& text, const QString& image, const QString& shortcutText,
                                     const QKeySequence& shortcut, std::unique_ptr<ListenerBase> handler) {
        const QString label = text + shortcutText;
        QAction* action = image.isEmpty() ? menu->addAction(label)
                                          : menu->addAction(QIcon(UiHelper::getImage(image)), label);
        // An item without a shortcut is not given to the filter either, so its keys remain with
        // the fields.
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            shortcuts->add(action);
        }
        ViewAction::attachTo(std::move(handler), action, &QAction::triggered);
        return action;
    };
    // The windows that other parts of the program contribute as commands;
    // an item stays disabled while its command is not there.
    const auto command = [this, addItem](QMenu* menu, const char* text, const QString& image, const char* name) {
        // The lambda keeps name as a bare pointer, which must stay valid as long as the menu item.
        // The calls below pass string literals, which live for the whole run; a temporary string's
        // data would not do.
        QAction* action = addItem(menu, msg(text), image, QString(), {},
                                  std::make_unique<FunctionListener>([this, name](const SelectionEvent&) { runCommand(name); }));
        action->setObjectName(QStringLiteral("menu_") + QString::fromLatin1(name));
        action->setEnabled(ShellContributions::instance().viewCommands.contains(QString::fromLatin1(name)));
        return action;
    };
    const QString none;

    QMenu* main = bar->addMenu(QStringLiteral("&") + msg("AddressParser"));
    addItem(main, msg("AddressParser_Export"), QStringLiteral("export.gif"), QStringLiteral("\tCTRL+E"),
            QKeySequence(Qt::CTRL | Qt::Key_E), std::make_unique<ExportMenuAction>(this))
        ->setObjectName(QStringLiteral("menuExport"));
    addItem(main, msg("AddressParser_Clear"), QStringLiteral("clear.gif"), none, {}, std::make_unique<ClearInputAction>(this))
        ->setObjectName(QStringLiteral("menuClear"));
    addItem(main, msg("Clipboard"), QStringLiteral("copy.gif"), QStringLiteral("\tCTRL+W"), QKeySequence(Qt::CTRL | Qt::Key_W),
            std::make_unique<ClipboardMenuListener>(this))
        ->setObjectName(QStringLiteral("menuClipboard"));
    addItem(main, msg("Parse_Again"), QStringLiteral("refresh.gif"), QStringLiteral("\tF5"), QKeySequence(Qt::Key_F5),
            std::make_unique<ParseAgainAction>(this))
        ->setObjectName(QStringLiteral("menuParseAgain"));
    main->addSeparator();
    command(main, "AddressParser_ApplicaionIntegration_Wizard", none, "integrationWizard");
    addItem(main, msg("Preferences"), QStringLiteral("preferences.gif"), msg("AddressParser_CTRL_SPACE"),
            QKeySequence(Qt::CTRL | Qt::Key_Space), std::make_unique<OpenPreferencesAction>(this))
        ->setObjectName(QStringLiteral("menuPreferences"));
    main->addSeparator();
    // A window manager usually takes Alt+F4 for itself: the shell then
    // closes through its close handler, as with the close box.
    addItem(main, msg("AddressParser_Exit"), QStringLiteral("exit.gif"), QStringLiteral("\tALT-F4"),
            QKeySequence(Qt::ALT | Qt::Key_F4), std::make_unique<ExitAction>(this))
        ->setObjectName(QStringLiteral("menuExit"));

    QMenu* parser = bar->addMenu(QStringLiteral("&") + msg("AddressParser_Parser"));
    m_internationalItem = addItem(parser, msg("AddressParser_InternationalParser"), none, QStringLiteral("\tALT-1"),
                                  QKeySequence(Qt::ALT | Qt::Key_1), std::make_unique<InternationalParsingToggle>(this));
    // The two parser items are checkable but not in an action group. A click toggles just the
    // clicked one; updateParserLabel sets both from the stored setting and so keeps exactly one of
    // them checked.
    m_internationalItem->setCheckable(true);
    m_internationalItem->setObjectName(QStringLiteral("menuInternationalParser"));
    m_germanItem = addItem(parser, msg("AddressParser_GermanParser"), none, QStringLiteral("\tALT-2"),
                           QKeySequence(Qt::ALT | Qt::Key_2), std::make_unique<GermanParserMenuListener>(this));
    m_germanItem->setCheckable(true);
    m_germanItem->setObjectName(QStringLiteral("menuGermanParser"));
    parser->addSeparator();
    addItem(parser, msg("ParserSettingsPreferencePage_ParserSettings"), none, none, {},
            std::make_unique<OpenParserPreferencesAction>(this))
        ->setObjectName(QStringLiteral("menuParserSettings"));

    QMenu* help = bar->addMenu(msg("AddressParser_Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    const QString programIcon = AppConstants::APPLICATION_IMAGE;
    std::pair<QString, std::unique_ptr<StartupPageOpener>> pages[] = {
        {msg("WelcomeDialog_Welcome"), std::make_unique<WelcomeMenuListener>(this)},
        {msg("FirstStepsDialogTray_First_Steps"), std::make_unique<FirstStepsMenuAction>(this)},
        {QStringLiteral("Videos"), std::make_unique<VideosMenuAction>(this)}};
    for (auto& [text, opener] : pages) {
        // Read before the opener is moved into addItem on the next line; after the move the
        // pointer is null and could not give its id.
        const QString id = opener->pageId();
        addItem(help, text, programIcon, none, {}, std::move(opener))->setObjectName(QStringLiteral("menuPage_") + id);
    }
    addItem(help, msg("AddressParser_Help_Contents"), QStringLiteral("help.gif"), QStringLiteral("\tF1"),
            QKeySequence(Qt::Key_F1), std::make_unique<HelpMenuLink>(this))
        ->setObjectName(QStringLiteral("menuHelpContents"));
    addItem(help, msg("AddressParser_Demo_Karvelo"), none, none, {}, std::make_unique<DemoMenuAction>(this))
        ->setObjectName(QStringLiteral("menu_demo"));
    addItem(help, msg("AddressParser_Example_Adresses"), none, none, {}, std::make_unique<SampleAddressesLink>(this))
        ->setObjectName(QStringLiteral("menuSampleAddresses"));
    addItem(help, msg("AddressParser_WhatsNew"), none, none, {}, std::make_unique<HistoryMenuLink>(this))
        ->setObjectName(QStringLiteral("menuWhatsNew"));
    help->addSeparator();
    command(help, "Version_Check", QStringLiteral("softwareUpdate.gif"), "versionCheck");
    command(help, "Send_Bug", QStringLiteral("bug.gif"), "sendBug");
    help->addSeparator();
    command(help, "AddressParser_RequestNewsletter", none, "newsletter");
    addItem(help, msg("AddressParser_TellYourFriend"), none, none, {}, std::make_unique<RecommendByMailAction>(this))
        ->setObjectName(QStringLiteral("menuTellYourFriend"));
    help->addSeparator();
    // A QActionGroup is exclusive by default, so checking one language unchecks the other.
    auto* languages = new QActionGroup(help);
    const struct {
        const char* text;
        const char* image;
        bool german;
    } choices[] = {{"Deutsch", "de.gif", true}, {"English", "en.gif", false}};
    for (const auto& choice : choices) {
        QAction* item = help->addAction(QIcon(UiHelper::getImage(QString::fromLatin1(choice.image))),
                                        QString::fromLatin1(choice.text));
        // The first two letters of the picture's name give the language code: "de.gif" leads to
        // "menuLanguage_de".
        item->setObjectName(QStringLiteral("menuLanguage_") + QString::fromLatin1(choice.image).left(2));
        item->setCheckable(true);
        languages->addAction(item);
        // Follows the default locale. German checks the first entry; for a locale of any other
        // language the comparison is false and English is the one checked.
        item->setChecked((QLocale().language() == QLocale::German) == choice.german);
        std::unique_ptr<ListenerBase> action;
        if (choice.german)
            action = std::make_unique<GermanLanguageAction>(item, shell, this);
        else
            action = std::make_unique<EnglishLanguageAction>(item, shell, this);
        // Hooked to triggered, which setChecked does not emit, so marking the current language
        // during the build does not start a switch.
        ViewAction::attachTo(std::move(action), item, &QAction::triggered);
    }
    help->addSeparator();
    command(help, "AddressParser_About", QStringLiteral("info.gif"), "about");
    // The change log sits beside the About box, the other window about the
    // program itself.
    addItem(help, msg("AddressParser_ChangeLog"), none, none, {},
            std::make_unique<FunctionListener>([this](const SelectionEvent&) { showChangeLog(); }))
        ->setObjectName(QStringLiteral("menuChangeLog"));
}

// Takes the second pair of items, which updateParserLabel keeps in step with the menu's pair.
// Their check marks are not set here but at the next updateParserLabel, such as the one at the end
// of buildContents.
void AddressParser::setParserChoiceItems(QAction* international, QAction* german)
{
    m_internationalChoice = international;
    m_germanChoice = german;
}

// The store comes first, because updateParserLabel reads the variant back from it; in the other
// order the items and the label would show the old parser.
void AddressParser::setParserVariant(bool international)
{
    getPreferenceStore()->setValue(QStringLiteral("parser.international.active"), international);
    updateParserLabel();
}

// Derives the check marks and the label from the stored settings, so it can be called after any
// change of them. With the international parser off and the schema "US_SCHEMA", the label reads
// "GER|US-Schema".
void AddressParser::updateParserLabel()
{
    PreferenceStore* store = getPreferenceStore();
    const bool international = store->getBoolean(QStringLiteral("parser.international.active"));
    // A pair with a missing item is skipped whole, so the method also works while one of the two
    // menus has not been built.
    for (const auto& pair : {std::make_pair(m_internationalItem, m_germanItem), std::make_pair(m_internationalChoice, m_germanChoice)}) {
        if (pair.first && pair.second) {
            pair.first->setChecked(international);
            pair.second->setChecked(!international);
        }
    }
    if (!m_modeLabel)
        return;
    const QString shortName = international ? QStringLiteral("INT") : QStringLiteral("GER");
    const QString longName = international ? msg("AddressParser_InternationalParser") : msg("AddressParser_GermanParser");
    const QString schema = store->getString(QStringLiteral("parser.address_schema"));
    // Stands for every value other than the two tested below, a missing setting included.
    QString label = QStringLiteral("AUTO-Schema");
    if (schema == QLatin1String("DE_SCHEMA"))
        label = QStringLiteral("DE-Schema");
    else if (schema == QLatin1String("US_SCHEMA"))
        label = QStringLiteral("US-Schema");
    m_modeLabel->setText(shortName + QStringLiteral("|") + label);
    m_modeLabel->setToolTip(longName + QStringLiteral(" | ") + label);
}

void AddressParser::loadSalutations()
{
    if (!m_salutation)
        return;
    // The four fixed entries come first and stay available when the stored list is blank or
    // unreadable.
    QStringList items = {msg("AddressParser_Herr"), msg("AddressParser_Frau"), msg("AddressParser_Dr"), msg("AddressParser_Prof")};
    const QString xml = getPreferenceStore()->getString(QStringLiteral("address_salutations"));
    if (!JavaString::trim(xml).isEmpty()) {
        try {
            const MementoPtr root = XmlMemento::createReadRoot(xml);
            for (const MementoPtr& part : root->getChildren(QStringLiteral("part"))) {
                const QString salutation = part->getString(QStringLiteral("salutation"));
                const QString title = part->getString(QStringLiteral("title"));
                // A missing attribute counts as empty, and the two parts are joined with one
                // space: "Frau" and "Dr." become "Frau Dr.".
                items.append((salutation.isNull() ? QString() : salutation) + QStringLiteral(" ") +
                             (title.isNull() ? QString() : title));
            }
        } catch (const std::bad_alloc&) {
            // Running out of memory says nothing about the list, so it is passed on. bad_alloc
            // derives from std::exception, so this handler has to stand before the general one.
            throw;
        } catch (const std::exception&) {
            // An unreadable list counts as empty.
        }
    }
    // clear() also empties the edit field. refreshFromSettings calls this method while a record
    // may be on screen, so the salutation shown there is saved and put back after the refill.
    const QString text = m_salutation->currentText();
    m_salutation->clear();
    m_salutation->addItems(items);
    m_salutation->setEditText(text);
}

void AddressParser::startExport()
{
    // Without a registered exporter the call does nothing.
    if (auto& start = ShellContributions::instance().startExport)
        start(*this);
}

// ------------------------------------------------------- input and separators

QString AddressParser::selectedSeparator() const
{
    // Gives the chosen list entry, or a null string when the edit field holds something else. An
    // editable combo box keeps its current index while the user types: with ";" chosen and ";;"
    // typed, the index still points at ";". Comparing the texts tells the two cases apart, and
    // callers test for null, not for empty.
    if (!m_separatorCombo)
        return QString();
    const int index = m_separatorCombo->currentIndex();
    if (index < 0 || m_separatorCombo->currentText() != m_separatorCombo->itemText(index))
        return QString();
    return m_separatorCombo->itemText(index);
}

void AddressParser::fillSeparatorCombo()
{
    if (!m_separatorCombo)
        return;
    PreferenceStore* store = getPreferenceStore();
    const QStringList items = SeparatorList::itemsFromXml(store->getString(QStringLiteral("address_separators")));
    // Unlike loadSalutations, this does not put typed text back; the edit field ends up with the
    // stored selection or blank.
    m_separatorCombo->clear();
    m_separatorCombo->addItems(items);
    if (const int visible = SeparatorList::visibleItemCount(int(items.size())); visible > 0)
        m_separatorCombo->setMaxVisibleItems(visible);
    // Missing or not a number counts as 0, the first entry.
    bool ok = false;
    int index = store->getString(QStringLiteral("address_separators_index")).toInt(&ok);
    if (!ok)
        index = 0;
    // "2" selects the third entry if there are that many, and a blank setting has become 0. A
    // stored "-1" is a valid number but outside the range, so it goes to the else branch, as does
    // any index when the list is empty.
    if (index >= 0 && index < items.size()) {
        m_separatorCombo->setCurrentIndex(index);
    } else {
        m_separatorCombo->setCurrentIndex(-1);
        // Index -1 means no entry is chosen; the edit field is blanked explicitly so that it
        // agrees with this.
        m_separatorCombo->setEditText(QStringLiteral(""));
    }
}

// Copies what the input area's controls show into the parser's own settings, so it has to run
// before a parse that is to follow them. It also stores the separator list as it stands
// afterwards.
void AddressParser::pushParserSettings(AddressParser& view)
{
    PreferenceStore* store = view.getPreferenceStore();
    if (view.m_flatTable)
        store->setValue(QStringLiteral("parser.flat_table"), view.m_flatTable->isChecked());
    QComboBox* combo = view.m_separatorCombo;
    if (!combo)
        return;
    // A null result means typed text that is not the chosen entry; the edit text itself is then
    // the separator.
    QString separator = view.selectedSeparator();
    if (separator.isNull())
        separator = combo->currentText();
    store->setValue(QStringLiteral("parser.part_separator"), separator);
    // The comparison is case sensitive, so "x" and "X" are different separators. An empty text is
    // passed on to the parser setting above but does not become an entry.
    if (!separator.isEmpty() && combo->findText(separator, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        // A separator the user typed becomes the first entry.
        combo->insertItem(0, separator);
        // Makes the new entry the chosen one, so that saveSeparatorSettings below finds it as the
        // selection.
        combo->setCurrentIndex(0);
    }
    // Comes after the insertion; saving earlier would store a list and an index that do not know
    // the typed separator.
    view.saveSeparatorSettings();
}

void AddressParser::saveSeparatorSettings()
{
    if (!m_separatorCombo)
        return;
    QStringList items;
    for (int i = 0; i < m_separatorCombo->count(); ++i)
        items.append(m_separatorCombo->itemText(i));
    const QString text = m_separatorCombo->currentText();
    // The edit text goes in along with the entries, as it need not be one of them.
    const QStringList stored = SeparatorList::listToStore(items, text);
    PreferenceStore* store = getPreferenceStore();
    store->setValue(QStringLiteral("address_separators"), XmlListCodec::toNameListXml(stored));
    // The index to store refers to the list as written above, not to the combo box, because
    // fillSeparatorCombo applies it to the items read back from that list. The last argument says
    // whether a list entry is chosen at all.
    const QString selected = selectedSeparator();
    store->setValue(QStringLiteral("address_separators_index"),
                    SeparatorList::indexToStore(stored, selected, !selected.isNull()));
}

// Writes the view's state to the preference store: tab, separators, flat-table box and, through a
// callback, the export choice. Parts that were not built are passed over, so their stored values
// stay as they are.
void AddressParser::saveViewState()
{
    if (m_sideTray)
        m_sideTray->closeAllTrays();
    PreferenceStore* store = getPreferenceStore();
    if (m_inputTabFolder) {
        // Without a current tab the index is -1; 0, the raw text tab, is stored in its place.
        const int index = m_inputTabFolder->currentIndex();
        store->setValue(QStringLiteral("DataInputFolderIndex"), index < 0 ? 0 : index);
    }
    saveSeparatorSettings();
    if (m_flatTable)
        store->setValue(QStringLiteral("address_flat_table"), m_flatTable->isChecked());
    if (auto& save = ShellContributions::instance().saveExportIndex)
        save(*this);
    // One shell saves its state at most once.
    if (m_shell && m_closeHandlerId) {
        m_shell->removeCloseListener(m_closeHandlerId);
        // 0 means no listener is registered. Without the reset, a second call would try to remove
        // the same listener again.
        m_closeHandlerId = 0;
    }
}

// A null text becomes an empty one, and a long text is cut after kMaxInputLength UTF-16 units, the
// units QString counts in. Tab 0 is the raw text input, so selectRawTab brings the new text into
// view.
void AddressParser::setInputText(const QString& text, bool selectRawTab)
{
    QString value = text.isNull() ? QStringLiteral("") : text;
    if (value.size() > kMaxInputLength)
        value.truncate(kMaxInputLength);
    m_dataInput->setText(value);
    if (selectRawTab && m_inputTabFolder)
        m_inputTabFolder->setCurrentIndex(0);
}

void AddressParser::clearInput()
{
    if (m_inputTabFolder) {
        const int k = m_inputTabFolder->currentIndex();
        // Tab 0 is the raw input and has no entry in m_dataInputs, so tab k belongs to entry k -
        // 1: with tab 2 in front, entry 1 is cleared. An index out of range or a null entry falls
        // through to the raw input.
        if (k > 0 && k - 1 < m_dataInputs.size() && m_dataInputs.at(k - 1)) {
            m_dataInputs.at(k - 1)->clear();
            return;
        }
    }
    m_dataInput->setText(QStringLiteral(""));
}

// ------------------------------------------------------------------- capture

bool AddressParser::captureText(bool fromActiveWindow)
{
    // Fetches text and puts it into the input; true means there was some. It does not start a
    // parse itself on the raw input. A null string stands for nothing captured, whether the
    // callback is missing, the capture failed or the clipboard was empty.
    QString captured;
    if (fromActiveWindow) {
        if (auto& capture = ShellContributions::instance().captureActiveWindow) {
            try {
                captured = capture(*this);
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception& failure) {
                log()->errorWithCause(QStringLiteral("copyActiveWindowSelection() "), failure);
                // A failed capture is logged and then treated like an empty one, so the user gets
                // the empty-clipboard message instead of an exception.
                captured = QString();
            }
        }
        // Comes after the capture on purpose: raising this window first would make it the active
        // one, and the selection of the other program's window could no longer be fetched.
        if (m_shell) {
            m_shell->raise();
            m_shell->activateWindow();
        }
    } else if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        captured = clipboard->text(QClipboard::Clipboard);
    }
    // Text made up of white space alone counts as empty, and leading or trailing blanks do not
    // reach the input.
    const QString trimmed = captured.isNull() ? QString() : JavaString::trim(captured);
    if (!trimmed.isEmpty()) {
        setCapturedText(trimmed);
        return true;
    }
    if (auto& empty = ShellContributions::instance().showClipboardEmpty) {
        empty(*this, m_shell);
    } else {
        // The dialog's callback may be called when the view is already gone, so it holds a weak
        // pointer and tests it.
        QPointer<AddressParser> view(this);
        ClipboardEmptyDialog dialog(m_shell, [view](const QString& node) {
            if (view)
                view->openPreferenceDialog(node, nullptr);
        });
        dialog.open(QStringLiteral("clipboardEmpty"));
    }
    return false;
}

// Uses the same mapping as clearInput: the data input of the front tab gets the text if there is
// one, otherwise the raw input does, and its tab comes to the front. A data input may start a
// parse of its own on this call, which parseInput allows for.
void AddressParser::setCapturedText(const QString& text)
{
    if (m_inputTabFolder) {
        const int k = m_inputTabFolder->currentIndex();
        if (k > 0 && k - 1 < m_dataInputs.size() && m_dataInputs.at(k - 1)) {
            m_dataInputs.at(k - 1)->setCapturedText(text);
            return;
        }
    }
    setInputText(text, true);
}

void AddressParser::postCapturedText(const QString& text)
{
    // The view may be deleted before the posted step runs, so the step tests the weak pointer
    // before it touches a member. The text is captured by value and does not depend on the
    // caller's string.
    QPointer<AddressParser> self(this);
    GuiThread::syncExec([self, text]() {
        if (!self)
            return;
        // While a parse runs, the text waits: put into the input now, it
        // would be overwritten by the running parse's result.
        if (self->m_parsing)
            self->queueParse(true, text);
        else
            CapturedTextRunnable(text, self.data()).run();
    });
}

// ----------------------------------------------------------- parse and record

void AddressParser::queueParse(bool exportAfter, const QString& text)
{
    // One waiting parse at most: a newer request replaces it, and a
    // waiting text is only replaced by a newer text.
    QueuedParse next{exportAfter, text};
    // With {true, "A"} waiting, a request without text and with export off gives {false, "A"}: the
    // newer export flag wins, but the text is not lost. A request with text "B" replaces both. A
    // null text means none was brought; an empty one would count as a text.
    if (m_queuedParse && next.text.isNull())
        next.text = m_queuedParse->text;
    m_queuedParse = next;
}

void AddressParser::parseInput(bool exportAfter)
{
    // One parse at a time on the view's engine: a request that comes while
    // one runs (a hot-key text, a data input's record) runs after it.
    if (m_parsing) {
        // The null text keeps a waiting text in place, as queueParse describes.
        queueParse(exportAfter, QString());
        return;
    }
    // The view can be destroyed while the progress runner is at work, so this pointer is tested
    // before members are used again.
    QPointer<AddressParser> self(this);
    bool exportNext = exportAfter;
    for (;;) {
        // Set before the runner starts, because requests may come in during the run and must find
        // the flag up to be queued.
        m_parsing = true;
        // A new operation for each round, since the export flag can differ from one request to the
        // next. The lambda below refers to it by reference, so the operation has to outlive the
        // run; it lives to the end of the round.
        ParseOperation operation(this, exportNext);
        // An open dialog becomes the parent of the progress display if it is the active window;
        // otherwise the shell does.
        QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : m_shell.data();
        ProgressRunner::run(parent, msg("AddressParser_Parsing_in_Progress"), msg("AddressParser_Error"), true,
                            [&operation](ProgressMonitor& monitor) { operation.run(monitor); });
        if (!self)
            return;
        m_parsing = false;
        if (!m_queuedParse)
            return;
        const QueuedParse next = *m_queuedParse;
        // Emptied before the text is set: setCapturedText may bring in a new request, and a later
        // reset would throw that one away.
        m_queuedParse.reset();
        if (!next.text.isNull())
            setCapturedText(next.text);
        if (!self || m_parsing) // the text's input tab started a parse of its own
            return;
        // A text that arrived during a parse is stored as {true, text}; it has been put into the
        // input by now, and the next round parses it and exports the result.
        exportNext = next.exportAfter;
    }
}

// Rejects a null record, then takes shared ownership. The record is stored before the display step
// is handed over, because showRecord works on m_model. The step is copied into the lambda and does
// not refer to this method's local.
void AddressParser::setModel(std::shared_ptr<AddressVO> record, bool exportAfter)
{
    AssertUtil::isNotNull(record.get(), QStringLiteral("model"));
    m_model = std::move(record);
    const ShowParseResultRunnable show(this, exportAfter);
    GuiThread::syncExec([show]() { show.run(); });
}

void AddressParser::showRecord()
{
    if (!m_model)
        return;
    // Each field is written, an absent value as empty text, so nothing of the record shown before
    // stays on the form.
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it) {
        const QString value = m_model->getField(it.key());
        it.value()->setText(value.isNull() ? QStringLiteral("") : value);
    }
    if (m_salutation) {
        const QString value = m_model->getSalutation();
        m_salutation->setEditText(value.isNull() ? QStringLiteral("") : value);
    }
    // The raw text is preferred; the record's input text stands in when no raw text was stored.
    const QString input = m_model->getRawInputText().isNull() ? m_model->getInputText() : m_model->getRawInputText();
    // Has to come before the colouring, since colourInput looks the lines up in the text it reads
    // back from m_dataInput.
    m_dataInput->setText(input.isNull() ? QStringLiteral("") : input);
    QStringList undefined;
    bool haveLines = false;
    if (const std::shared_ptr<LineAnalysis> lines = m_model->getTextLines()) {
        haveLines = true;
        for (int i = 0; i < lines->lineCount(); ++i) {
            // Code 0 marks a line that the analysis left undefined; these are the lines to be
            // coloured.
            if (lines->lineCode(i) == 0)
                undefined.append(lines->lineText(i));
        }
    }
    if (haveLines)
        colourInput(undefined);
    else
        m_dataInput->setStyleRanges({});
    showUserFields();
}

// Needs a record; showRecord has tested for one. The shared pointer made here points at the set
// inside the record but shares ownership of the record, so whoever holds the set keeps the record
// alive, and no copy is made. readForm later recognises the set by that same address.
void AddressParser::showUserFields()
{
    // The panel shows the set of the record on screen; the tray comes up by
    // itself only when the record brought a value of its own.
    auto set = std::shared_ptr<UserDefinedFieldSet>(m_model, &m_model->getUserDefinedFields());
    const bool hasValue = !set->copy().isEmpty();
    UserDefinedFieldRegistry::showSet(set);
    // Two conditions: the record brought a value, and user fields are switched on in the settings.
    // The set was handed to the registry before this, so it is current even when the tray stays
    // closed.
    if (hasValue && getPreferenceStore()->getBoolean(QStringLiteral("userDefinedField_enabled")))
        UserDefinedFieldRegistry::show(m_userFieldArea.get());
}

void AddressParser::colourInput(const QStringList& undefinedLines)
{
    // The old marks go first, so that the early return for an empty text leaves none behind.
    m_dataInput->setStyleRanges({});
    const QString text = m_dataInput->getText();
    if (text.isEmpty())
        return;
    QList<StyleRange> ranges;
    for (const QString& line : undefinedLines) {
        if (line.isEmpty())
            continue;
        // Only the first occurrence, every time: a line given twice marks
        // the same place twice.
        const int position = int(text.indexOf(line));
        // In "Roth GmbH\nxyz" the line "xyz" is found at 10, and the range is 10 with length 3. A
        // line whose text does not occur in the input gives -1 and gets no mark.
        if (position >= 0)
            ranges.append(StyleRange{position, int(line.size()), QColor(Qt::red)});
    }
    m_dataInput->setStyleRanges(ranges);
}

// Reads the form into the view's own record, in place, and returns that record, so a caller shares
// it with the view. Without a record a blank one is made. The order matters: what must survive is
// saved first, then the record is cleared, then the saved and the visible values are written.
std::shared_ptr<AddressVO> AddressParser::readForm()
{
    if (!m_model)
        m_model = std::make_shared<AddressVO>();
    // The fields the form does not show survive the read: clearing them
    // would lose the country code, the VAT id, the register entries ...
    QHash<QString, QString> kept;
    // An unset field is saved as a null string, and the loop after the clearing leaves such fields
    // unset.
    for (const QString& id : hiddenKeys())
        kept.insert(id, m_model->getField(id));
    // Taken before the record is cleared, for the comparison further down.
    const QString oldCountry = m_model->getCountry();
    // Compares addresses: the panel's values are stored only if it shows the set of this very
    // record. A panel that still shows another record's set must not write into this step.
    if (auto shown = UserDefinedFieldRegistry::getShownSet(); shown && shown.get() == &m_model->getUserDefinedFields())
        UserDefinedFieldRegistry::storeInto(shown);
    m_model->clear();
    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it) {
        if (!it.value().isNull())
            m_model->setField(it.value(), it.key());
    }
    if (m_salutation)
        m_model->setField(m_salutation->currentText(), key("Salutation"));
    // Has to name each key of formFieldKeys, since a visible field is not among the kept ones and
    // would stay empty after the clearing. setField takes the value first and the id second.
    static const QStringList order = {
        key("First_Name"), key("Last_Name"), key("street1"), key("street1HouseNumber"), key("street2"),
        key("street2HouseNumber"), key("City"), key("State"), key("Country"), key("Zip"), key("Company"),
        key("Job_Title"), key("Email"), key("Email_2"), key("Postfach"), key("PostfachZip"), key("Fax"),
        key("Mobile"), key("Phone_2"), key("Phone"), key("Pager"), key("Web_Site")};
    for (const QString& id : order) {
        // An id without a widget is passed over.
        if (QLineEdit* field = m_fields.value(id))
            m_model->setField(field->text(), id);
    }
    // The old country code was put back with the hidden fields. If the user changes "Deutschland"
    // to "Österreich", that code no longer fits and is looked up again; with the name unchanged,
    // the kept code stays. QString compares null and empty as equal, so an unset country that
    // comes back as empty text is not a change.
    const QString newCountry = m_model->getCountry();
    if (newCountry != oldCountry) {
        // A changed country name brings its own code, or none when unknown.
        const QString code = newCountry.isNull() ? QString() : ParserServices::getIsoCode(newCountry);
        m_model->setField(code.isNull() ? QString() : code, key("CountryISO"));
    }
    const QString input = m_dataInput->getText();
    // Both texts take what stands in the input area now, so later edits there replace the text the
    // record was parsed from.
    m_model->setInputText(input);
    m_model->setRawInputText(input);
    return m_model;
}

// Refills the controls whose lists come from the settings. The flag is passed on to the export
// selector's callback and has no effect on the rest. fillSeparatorCombo discards a separator that
// was typed but not stored.
void AddressParser::refreshFromSettings(bool flag)
{
    if (auto& refill = ShellContributions::instance().refillExportSelector)
        refill(*this, flag);
    fillSeparatorCombo();
    loadSalutations();
    if (getPreferenceStore()->getBoolean(QStringLiteral("userDefinedField_enabled")) && !UserDefinedFieldRegistry::isCurrent())
        UserDefinedFieldRegistry::refreshIfAlive();
}

void AddressParser::refreshUserFieldArea()
{
    const UserFieldAreaRefresher refresher(this);
    GuiThread::syncExec([refresher]() { refresher.run(); });
}

// A list with exactly one record is shown or parsed at once; an empty list or one with several is
// kept in m_pendingInput and goes no further here.
void AddressParser::acceptInput(std::shared_ptr<InputRecordList> input)
{
    m_pendingInput = input;
    refreshUserFieldArea();
    if (!input || input->records.size() != 1)
        return;
    const std::shared_ptr<AddressVO>& record = input->records.first();
    if (!record)
        return;
    // A parsed record goes straight to the form. For an unparsed one just its text is used: it is
    // put into the input and parsed there, which ends in a record of its own. Both ways ask for
    // the export.
    if (record->isParsed()) {
        setModel(record, true);
    } else {
        m_dataInput->setText(record->getRawInputText().isNull() ? record->getInputText() : record->getRawInputText());
        parseInput(true);
    }
}

// The record on screen was made with the old format, so after the reload the input is parsed
// again, without an export.
void AddressParser::reloadAddressFormat()
{
    AddressFormatter::reload(*getPreferenceStore());
    parseInput(false);
}

// ------------------------------------------------------- preference dialog

void AddressParser::openPreferenceDialog(const QString& nodeId, QWidget* focusControl)
{
    // Both pointers are weak because the control that had the focus and the view itself can
    // disappear while the dialog is open.
    QPointer<QWidget> focus(focusControl);
    QPointer<AddressParser> self(this);
    ExportApplicationHost* host = ExportHostHolder::hasDefault() ? ExportHostHolder::getDefault() : nullptr;
    // On the heap: the shell (from the tray's Close Window) may go while the
    // dialog is open, and takes its child dialog and this view with it.
    QPointer<PreferencesDialog> dialog =
        new PreferencesDialog(m_shell, PreferenceTree::build(host ? host->getExportRegistry() : nullptr), this);
    dialog->setPreferenceStore(getPreferenceStore());
    // Must come before the dialog opens; a null id leaves the node remembered from last time.
    if (!nodeId.isNull())
        PreferencesDialog::setLastSelectedNode(nodeId);
    dialog->openModal();
    // If the shell took the dialog with it, the weak pointer is null, and deleting null does
    // nothing.
    delete dialog.data();
    // After the modal loop no member may be touched before this test.
    if (!self)
        return;
    // The parser variant or the schema may have changed.
    updateParserLabel();
    if (focus)
        focus->setFocus();
}

void AddressParser::refreshSettings(const QString& nodeId)
{
    refreshFromSettings(true);
    // After a target's own settings page the selector moves to a listed
    // target of that page. Any other page (most of them) keeps the selection:
    // the selector would otherwise be left with nothing selected.
    ExportSelector* selector = ExportWiring::selectorOf(*this);
    // A selector without a combo box counts as no selector, so the search below can use the box
    // without a test.
    ApplicationQuery* registry = selector && selector->combo() ? selector->getRegistry() : nullptr;
    if (registry && !nodeId.isNull()) {
        const QList<ApplicationDescriptor> group = registry->getDescriptorsWithSamePage(nodeId);
        // A target can belong to the page and still be absent from the selector's list, so the
        // names are looked up in the box, with case respected.
        const bool listed = std::any_of(group.begin(), group.end(), [selector](const ApplicationDescriptor& d) {
            return selector->combo()->findText(d.getName(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
        });
        if (listed)
            selector->selectSamePage(nodeId);
    }
    if (m_window)
        m_window->refreshTrayState();
}

// ----------------------------------------------------------- view commands

void AddressParser::runCommand(const char* name)
{
    // An unknown name or an empty function is passed over silently; the buttons and menu items for
    // such commands are disabled when they are built.
    const auto& commands = ShellContributions::instance().viewCommands;
    const auto found = commands.constFind(QString::fromLatin1(name));
    if (found != commands.constEnd() && found.value())
        found.value()(*this);
}

// Gives four entries in a fixed order: street, city, state, country. A blank value becomes a null
// string instead of being left out, so callers may use the indices 0 to 3 without a test. A street
// "Seeweg 3" and a city " Lindau " with no state or country give "Seeweg 3", "Lindau", null, null.
QStringList AddressParser::mapParts(const AddressVO& record)
{
    QStringList parts;
    for (const QString& value : {record.getStreet1Line(), record.getField(key("City")), record.getField(key("State")),
                                 record.getField(key("Country"))}) {
        const QString trimmed = value.isNull() ? QString() : JavaString::trim(value);
        parts.append(trimmed.isEmpty() ? QString() : trimmed);
    }
    return parts;
}

void AddressParser::showMapError(const QString& message, const QString& detail)
{
    QMessageBox box(QMessageBox::Critical, UtilMessages::getString(QStringLiteral("AddressParser_Google_AddressError")),
                    message, QMessageBox::Ok, m_shell);
    box.setDetailedText(detail);
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("errorStatus"), box.windowTitle(), message, detail});
}

// Goes through readForm, so corrections typed into the form count and are written to the record as
// well. An empty list means that the address was blank and the user has been told; callers just
// return.
QStringList AddressParser::formAddressForMap()
{
    const QStringList parts = mapParts(*readForm());
    if (std::any_of(parts.begin(), parts.end(), [](const QString& part) { return !part.isNull(); }))
        return parts;
    showMapError(UtilMessages::getString(QStringLiteral("AddressParser_Google_AddressError")),
                 UtilMessages::getString(QStringLiteral("Google_No_address_specified")));
    return {};
}

void AddressParser::openMapLink()
{
    // The destination is settled before the start address is looked at, so a blank form leads to
    // one message and not two.
    const QStringList to = formAddressForMap();
    if (to.isEmpty())
        return;
    PreferenceStore* store = getPreferenceStore();
    const QString business = JavaString::trim(store->getString(QStringLiteral("userAddressBusiness")));
    if (!business.isEmpty()) {
        const QStringList from = mapParts(*AddressXmlCodec::fromXml(business));
        // A stored address may exist and still have no usable part; it then gets the same message
        // as a missing one. The indices below rely on mapParts giving four entries.
        if (std::any_of(from.begin(), from.end(), [](const QString& part) { return !part.isNull(); })) {
            MapLinkBuilder::openRouteLink(*store, from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3]);
            return;
        }
    }
    showMapError(UtilMessages::getString(QStringLiteral("Please_enter_your_business_address_under_preferences_UserAddress")),
                 UtilMessages::getString(QStringLiteral("No_StartAddress")));
}

void AddressParser::openMapSearch()
{
    const QStringList parts = formAddressForMap();
    if (parts.isEmpty())
        return;
    MapLinkBuilder::openSearchLink(*getPreferenceStore(), parts[0], parts[1], parts[2], parts[3]);
}

// An ordinary failure of the wizard is logged and ends here, so the caller goes on; running out of
// memory is passed on.
void AddressParser::startIntegrationWizard()
{
    try {
        runCommand("integrationWizard");
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        log()->errorWithCause(QStringLiteral("Exception while starting ApplicationIntegrationWizard.\nEx="), failure);
    }
}

void AddressParser::openSupportRequest()
{
    BusyRunner::run([this]() { runCommand("supportRequest"); });
}

void AddressParser::showChangeLog()
{
    ChangeLogDialog::show(getPreferenceStore());
}

void AddressParser::exportNow()
{
    startExport();
}

// Makes a new page at each call; an unknown id gives a null pointer, which toggleStartupTray tests
// before it opens a tray.
std::shared_ptr<TrayPage> AddressParser::createStartupPage(const QString& pageId)
{
    std::shared_ptr<StartupTrayPage> page;
    if (pageId == WelcomeDialog::ID)
        page = std::make_shared<WelcomeDialog>(m_sideTray.get(), m_application);
    else if (pageId == FirstStepsDialogTray::ID)
        page = std::make_shared<FirstStepsDialogTray>(m_sideTray.get(), m_application);
    else if (pageId == VideosTray::ID)
        page = std::make_shared<VideosTray>(m_sideTray.get(), m_application);
    // The host is the widget that holds the tray area, not the area itself.
    if (page && m_sideTray)
        page->setHost(m_sideTray->getParent());
    return page;
}

void AddressParser::openWelcomeTray()
{
    if (m_sideTray)
        m_sideTray->openTray(createStartupPage(WelcomeDialog::ID));
}

void AddressParser::openFirstStepsTray()
{
    if (m_sideTray)
        m_sideTray->openTray(createStartupPage(FirstStepsDialogTray::ID));
}

void AddressParser::openVideosTray()
{
    if (m_sideTray)
        m_sideTray->openTray(createStartupPage(VideosTray::ID));
}

void AddressParser::toggleStartupTray(const QString& pageId)
{
    if (!m_sideTray)
        return;
    // An open page is closed by its id, so no page object has to be made just to close it.
    if (m_sideTray->isTrayOpen(pageId)) {
        m_sideTray->closeTray(pageId);
        return;
    }
    if (std::shared_ptr<TrayPage> page = createStartupPage(pageId))
        m_sideTray->openTray(page);
}

void AddressParser::clearInputStyles()
{
    m_dataInput->setStyleRanges({});
}

void AddressParser::openHelpIntro()
{
    HelpBrowser::openHelpPage(*getPreferenceStore(), HelpBrowser::DEFAULT_PAGE);
}

void AddressParser::openHelpIntroOfApplication()
{
    HelpBrowser::openHelp(HelpBrowser::DEFAULT_PAGE);
}
