#pragma once

#include <QObject>
#include <QPointer>

class AddressParser;
class MainShell;
class QComboBox;
class QLineEdit;

// The key and text listeners of the main view's fields, and the task that
// rebuilds its input area. Each listener is a child of the widget it
// watches and goes with it.

/// Enter in the separator box parses, but never exports at once: the user
/// is still choosing how the input splits.
class ParseOnEnterListener : public QObject {
public:
    /// Watches `box` and its line edit.
    ParseOnEnterListener(AddressParser* view, QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<AddressParser> m_view;
};

/// Tab without a modifier in a form field moves on to the next control and
/// types nothing.
class TabTraverseKeyListener : public QObject {
public:
    explicit TabTraverseKeyListener(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// A tab character that reaches a form field another way (a paste, a drop,
/// an input method) is taken out again: the fields hold one line of text
/// without tabs.
class TabVerifyListener : public QObject {
public:
    explicit TabVerifyListener(QLineEdit* field);
};

/// Builds the view's input area anew in its holder: the raw input (or the
/// grid of several records), with the input tabs when import pages are
/// switched on. Runs on the GUI thread; without a holder it does nothing.
class UserFieldAreaRefresher {
public:
    explicit UserFieldAreaRefresher(AddressParser* view);
    void run() const;

private:
    QPointer<AddressParser> m_view;
};

/// Saves the view's state when its shell closes (once: the save takes this
/// handler off the shell). A failure is shown, and the shell still closes.
class MainWindowCloseHandler {
public:
    explicit MainWindowCloseHandler(AddressParser* view) : m_view(view) {}
    void shellClosed(MainShell& shell) const;
    void operator()(MainShell& shell) const { shellClosed(shell); }

private:
    QPointer<AddressParser> m_view;
};
