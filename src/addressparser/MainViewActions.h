#pragma once

#include "AddressParser.h"
#include "MainShell.h" // the view's inline shell accessor needs the whole type
#include "viewutils/ListenerBase.h"

#include <QObject>
#include <QPointer>
#include <QToolButton>
#include <memory>

class QToolBar;

// The handlers of the main view's menus, tool bars and buttons. Each holds
// the view and forwards to one of its operations; the listener base runs it
// under its guard, so a failure is shown and the view stays usable.

/// Base of the view's handlers. A view that is already gone does nothing.
class ViewAction : public ListenerBase {
public:
    explicit ViewAction(AddressParser* view) : m_view(view) {}
    AddressParser* getView() const { return m_view.data(); }

    /// Joins `listener` to `signal` of `sender`; the sender keeps it and
    /// ends it with itself. Returns the listener.
    template <typename Sender, typename Signal>
    static ListenerBase* attachTo(std::unique_ptr<ListenerBase> listener, Sender* sender, Signal signal);

protected:
    void handle(const SelectionEvent& event) final;
    virtual void run(AddressParser& view) = 0;

private:
    QPointer<AddressParser> m_view;
};

/// Owns a listener for the widget or action it is a child of.
class ListenerKeeper : public QObject {
public:
    ListenerKeeper(QObject* owner, std::unique_ptr<ListenerBase> listener)
        : QObject(owner), m_listener(std::move(listener))
    {
    }
    ListenerBase* listener() const { return m_listener.get(); }

private:
    std::unique_ptr<ListenerBase> m_listener;
};

template <typename Sender, typename Signal>
ListenerBase* ViewAction::attachTo(std::unique_ptr<ListenerBase> listener, Sender* sender, Signal signal)
{
    ListenerBase* joined = (new ListenerKeeper(sender, std::move(listener)))->listener();
    joined->attach(sender, signal);
    return joined;
}

/// Capture from the clipboard; only a captured text is parsed (and may be
/// exported at once).
class ClipboardButtonAction : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};
// The menu item and the Start tool item capture as the button does.
using ClipboardMenuListener = ClipboardButtonAction;
using StartCaptureToolAction = ClipboardButtonAction;

/// Parses the input again, with the export that may follow a parse.
class ParseAgainAction : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};

/// Stores the parser variant and shows it; the input is not parsed again.
class ParserVariantAction : public ViewAction {
public:
    ParserVariantAction(AddressParser* view, bool international) : ViewAction(view), m_international(international) {}
    bool isInternational() const { return m_international; }

protected:
    void run(AddressParser& view) override;

private:
    bool m_international;
};
class InternationalParserChoiceAction : public ParserVariantAction {
public:
    explicit InternationalParserChoiceAction(AddressParser* view) : ParserVariantAction(view, true) {}
};
class GermanParserChoiceAction : public ParserVariantAction {
public:
    explicit GermanParserChoiceAction(AddressParser* view) : ParserVariantAction(view, false) {}
};
// The parser menu's check items choose as the drop-down's do.
using InternationalParsingToggle = InternationalParserChoiceAction;
using GermanParserMenuListener = GermanParserChoiceAction;

/// The input area's Parse Again tool item: a click on it parses, its arrow
/// opens a menu with the two parsers as check items, which the view keeps
/// to show the active one.
class ParserChoiceMenu : public ViewAction {
public:
    /// Builds the tool item on `bar`; the item keeps the handler.
    static ParserChoiceMenu* create(AddressParser* view, QToolBar* bar);
    QToolButton* getButton() const { return m_button.data(); }

protected:
    void run(AddressParser& view) override;

private:
    explicit ParserChoiceMenu(AddressParser* view) : ViewAction(view) {}
    QPointer<QToolButton> m_button;
};

/// Empties the selected input: a data input's own tab, else the raw text.
class ClearInputAction : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};
using ClearInputButtonAction = ClearInputAction; // the button clears as the menu item does

/// Exports the current record to the selected target.
class ExportMenuAction : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};

/// Opens the preference dialog at a page node, or where it was last when
/// the node is null.
class PreferencePageAction : public ViewAction {
public:
    PreferencePageAction(AddressParser* view, const QString& nodeId) : ViewAction(view), m_nodeId(nodeId) {}

protected:
    void run(AddressParser& view) override;

private:
    QString m_nodeId;
};
class OpenPreferencesAction : public PreferencePageAction {
public:
    explicit OpenPreferencesAction(AddressParser* view) : PreferencePageAction(view, QString()) {}
};
using PreferencesToolAction = OpenPreferencesAction; // the tool item opens the dialog as the menu item does
class OpenParserPreferencesAction : public PreferencePageAction {
public:
    static inline const QString NODE = QStringLiteral("PARSER");
    explicit OpenParserPreferencesAction(AddressParser* view) : PreferencePageAction(view, NODE) {}
};

/// Swaps the person's name and the company: the name goes into the
/// company field, the former company is split as a person's name when it
/// reads as one, else it becomes the last name.
class ExchangeNameAndCompanyListener : public ViewAction {
public:
    using ViewAction::ViewAction;
    static void exchange(AddressParser& view);

protected:
    void run(AddressParser& view) override;
};

/// Exit: the view state is saved and the program ends. The shell is not
/// closed first, so its close handler does not save a second time.
class ExitAction : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};
