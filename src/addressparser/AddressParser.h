#pragma once

#include "addressparser/input/DataInputOwner.h"
#include "addressparser/input/InputPageOwner.h"
#include "addressparser/input/DataInputTarget.h"
#include "addressparser/preferences/PreferenceDialogOwner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTabWidget>
#include <memory>
#include <optional>

class AddressVO;
class DataInput;
class DebugConsole;
class ExportSelector;
class IPlugin;
class MainShell;
class MainWindow;
class ParseEngine;
class PreferenceStore;
class QAction;
class QMenu;
class QWidget;
class SideTrayArea;
class SideTrayUserFieldArea;
class TrayPage;
struct InputRecordList;

/// The main view: the contact form, the input area with its data input, the
/// menus and tool bars, the parser-mode label and the side tray area. It owns
/// the current record and the parse engine. GUI thread only, except setModel
/// (called by the parse's worker thread, which it hands to the GUI thread).
class AddressParser : public QObject, public DataInputOwner, public InputPageOwner, public PreferenceDialogOwner {
    Q_OBJECT
public:
    /// The 22 text fields of the form with their record keys, in form order.
    static const QStringList& formFieldKeys();
    /// The keys of the trade-fair group's hall and stand fields, in its order.
    static const QStringList& tradeFairKeys();
    static constexpr int kMaxInputLength = 4000;
    /// The form's widest extent on a large window, in pixels.
    static constexpr int kMaxFormWidth = 860;

    /// `engine` null: the parser's own controller.
    explicit AddressParser(MainWindow* window, std::unique_ptr<ParseEngine> engine = {});
    ~AddressParser() override;

    // Building
    /// Builds the view in `shell` and queues the start-up pages.
    virtual void createContents(MainShell* shell);
    /// Builds the view in `shell` alone: for a shell made ahead of its
    /// first show, whose start-up pages wait until it is on screen.
    void buildContents(MainShell* shell);
    /// Queues the start-up pages and the integration wizard that are still
    /// due; they open once the event loop turns.
    void postStartupPages();
    virtual void updateParserLabel();
    virtual void loadSalutations();

    // Input area and separators
    virtual void fillSeparatorCombo();
    static void pushParserSettings(AddressParser& view);
    virtual void saveSeparatorSettings();
    virtual void saveViewState();
    void setInputText(const QString& text, bool selectRawTab) override;
    virtual void clearInput();

    // Capture
    virtual bool captureText(bool fromActiveWindow);
    virtual void setCapturedText(const QString& text);
    virtual void postCapturedText(const QString& text);

    // Parse and record display
    void parseInput(bool exportAfter) override;
    void setModel(std::shared_ptr<AddressVO> record, bool exportAfter) override;
    virtual void showRecord();
    /// Hands the shown record's user-defined values to the value panel.
    void showUserFields();
    virtual std::shared_ptr<AddressVO> readForm();
    virtual void colourInput(const QStringList& undefinedLines);
    virtual void refreshFromSettings(bool flag);
    virtual void refreshUserFieldArea();
    virtual void acceptInput(std::shared_ptr<InputRecordList> input);
    virtual void reloadAddressFormat();

    // Preference dialog
    /// Builds the node tree and opens the dialog modally, at `nodeId` when
    /// given (else where it was last); then the parser label follows the
    /// settings and `focusControl`, when given, gets the focus.
    virtual void openPreferenceDialog(const QString& nodeId, QWidget* focusControl);
    void refreshSettings(const QString& nodeId) override;

    // Further commands of the view
    /// Route from the user's business address to the contact in the form.
    virtual void openMapLink();
    /// The contact's address on the map.
    virtual void openMapSearch();
    virtual void startIntegrationWizard();
    virtual void openSupportRequest();
    virtual void showChangeLog();
    virtual void exportNow();
    /// Show one start-up page in the side tray (selected when already open).
    virtual void openWelcomeTray();
    virtual void openFirstStepsTray();
    virtual void openVideosTray();
    /// The Help menu's start-up items: close the page when it is open,
    /// otherwise open a new one.
    virtual void toggleStartupTray(const QString& pageId);
    virtual void clearInputStyles();
    /// Stores the parser variant (true: international) and shows it in the
    /// parser items and the label; the input is not parsed again.
    void setParserVariant(bool international);
    virtual void openHelpIntro();
    /// The same with the store of the application in the holder ("Plugin not set").
    static void openHelpIntroOfApplication();
    /// A new start-up page (ids of WelcomeDialog, FirstStepsDialogTray,
    /// VideosTray), given the side tray's host control; null for another id.
    std::shared_ptr<TrayPage> createStartupPage(const QString& pageId);

    // Accessors
    MainWindow* getWindow() const { return m_window; }
    IPlugin* getApplication() const { return m_application; }
    PreferenceStore* getPreferenceStore() const;
    MainShell* getShell() const { return m_shell; }
    SideTrayArea* getSideTrayArea() const { return m_sideTray.get(); }
    SideTrayUserFieldArea* getUserFieldArea() const { return m_userFieldArea.get(); }
    /// The debug console; off and without window until someone enables it.
    DebugConsole* getDebugConsole() const { return m_debugConsole.get(); }
    DataInput* getDataInput() const { return m_dataInput.get(); }
    /// The export selector of the tool bar; null before it is built.
    ExportSelector* getExportSelector() const;
    std::shared_ptr<AddressVO> getModel() const { return m_model; }
    /// The records that the input area shows as a grid when there are
    /// several; null when none came in.
    std::shared_ptr<InputRecordList> getPendingInput() const { return m_pendingInput; }
    QLineEdit* field(const QString& key) const { return m_fields.value(key); }
    QComboBox* salutationCombo() const { return m_salutation; }
    QComboBox* separatorCombo() const { return m_separatorCombo; }
    QCheckBox* flatTableBox() const { return m_flatTable; }
    QLabel* parserModeLabel() const { return m_modeLabel; }
    QWidget* inputTabHolder() const { return m_inputTabHolder; }
    QWidget* toolBarRow() const { return m_toolBarRow; }
    QWidget* progressRow() const { return m_progressRow; }
    QAction* internationalParserItem() const { return m_internationalItem; }
    QAction* germanParserItem() const { return m_germanItem; }
    QAction* parserChoiceInternationalItem() const { return m_internationalChoice; }
    QAction* parserChoiceGermanItem() const { return m_germanChoice; }
    void setParserChoiceItems(QAction* international, QAction* german);
    /// The engine this view's parses run on.
    ParseEngine* parseEngine() const { return m_engine.get(); }
    /// True while a parse of this view runs.
    bool isParsing() const { return m_parsing; }
    bool hasInputTabFolder() const { return !m_inputTabFolder.isNull(); }
    void setInputTabFolder(QTabWidget* folder) { m_inputTabFolder = folder; }
    void setDataInputs(QList<DataInputTarget*> inputs) { m_dataInputs = std::move(inputs); }
    /// The separator the combo has selected: only when its text is the
    /// current item's text (an editable combo keeps its old index while the
    /// user types). Null when none.
    QString selectedSeparator() const;

private:
    void createToolBars(QWidget* parent);
    void createScrolledForm(QWidget* parent);
    void createForm(QWidget* parent);
    void createMenuBar(MainShell* shell);
    QWidget* createGeneralGroup(QWidget* parent);
    QWidget* createAddressGroup(QWidget* parent);
    QWidget* createCommunicationGroup(QWidget* parent);
    QWidget* createTradeFairGroup(QWidget* parent);
    /// The key listeners every text field of the form gets.
    void installFieldListeners(QLineEdit* field);
    void createInputArea(QWidget* parent);
    QWidget* createParseAgainButton(QWidget* parent);
    QLineEdit* createField(QWidget* parent, const QString& key);
    void startExport();
    void runCommand(const char* name);
    /// The address parts street, city, state, country (absent when empty).
    static QStringList mapParts(const AddressVO& record);
    void showMapError(const QString& message, const QString& detail);
    /// The form's address parts after reading the form; empty (and the
    /// error shown) when the form holds no address.
    QStringList formAddressForMap();

    MainWindow* m_window;
    IPlugin* m_application;
    std::unique_ptr<DataInput> m_dataInput;
    std::unique_ptr<ParseEngine> m_engine;
    std::shared_ptr<AddressVO> m_model;
    std::shared_ptr<InputRecordList> m_pendingInput;
    /// A parse asked for while one runs; its text (null: the input as it is)
    /// goes into the input once the running parse has shown its result.
    struct QueuedParse {
        bool exportAfter;
        QString text;
    };
    void queueParse(bool exportAfter, const QString& text);
    bool m_parsing = false;
    std::optional<QueuedParse> m_queuedParse;
    QPointer<MainShell> m_shell;
    int m_closeHandlerId = 0;
    QHash<QString, QLineEdit*> m_fields;
    QHash<QString, QPointer<QLineEdit>> m_tradeFairFields;
    QPointer<QComboBox> m_salutation;
    QPointer<QComboBox> m_separatorCombo;
    QPointer<QCheckBox> m_flatTable;
    QPointer<QLabel> m_modeLabel;
    QPointer<QWidget> m_progressRow;
    QPointer<QWidget> m_toolBarRow;
    QPointer<QWidget> m_inputTabHolder;
    QPointer<QTabWidget> m_inputTabFolder;
    QList<DataInputTarget*> m_dataInputs;
    std::unique_ptr<SideTrayArea> m_sideTray;
    std::unique_ptr<SideTrayUserFieldArea> m_userFieldArea;
    std::unique_ptr<DebugConsole> m_debugConsole;
    QPointer<QAction> m_internationalItem;
    QPointer<QAction> m_germanItem;
    QPointer<QAction> m_internationalChoice;
    QPointer<QAction> m_germanChoice;
};
