#pragma once

#include "FieldEntry.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class PreferenceStore;
class UserDefinedFieldSet;

/// One definition's pick list, as the value cell of the panel offers it.
class UserFieldPair {
public:
    UserFieldPair(const QString& name, const QList<FieldEntry>& picklist) : name(name), picklist(picklist) {}
    QString name;
    QList<FieldEntry> picklist;
};

/// What the registry needs of the name/value table that shows the values
/// of the user-defined fields.
class UserDefinedFieldPanel {
public:
    virtual ~UserDefinedFieldPanel() = default;
    /// Replaces the rows; none clears the table and switches it off.
    virtual void setRows(const std::optional<QList<FieldEntry>>& rows) = 0;
    virtual QList<FieldEntry> getRows() const = 0;
    virtual void setPicklists(const QList<UserFieldPair>& pairs) = 0;
    /// True once the table's control is gone (or was never built).
    virtual bool isDisposed() const = 0;
};

/// The tray area as far as the registry closes its tray.
class UserDefinedFieldTrayArea {
public:
    virtual ~UserDefinedFieldTrayArea() = default;
    virtual bool hasNoTray() const = 0;
    virtual void closeTray(const QString& trayId) = 0;
    virtual void selectTray(const QString& trayId) = 0;
    /// Opens a new tray of the user-defined field values; building it
    /// creates the panel.
    virtual void openUserDefinedFieldsTray() = 0;
};

/// Keeps the one panel of the user-defined field values in step with the
/// definitions in the settings. Class-wide state, GUI thread only.
class UserDefinedFieldRegistry {
public:
    static constexpr const char* TRAY_ID = "USERDEFINED_FIELDS";

    /// The panel and its settings; neither is owned. nullptr forgets them.
    static void setPanel(UserDefinedFieldPanel* panel, PreferenceStore* store);
    static void setTrayArea(UserDefinedFieldTrayArea* trayArea);
    static UserDefinedFieldTrayArea* getTrayArea();
    /// True while a panel is set and its control exists.
    static bool isAlive();

    /// Rebuilds the panel from the active definitions; values typed for a
    /// field that stays active are kept. With the fields switched off the
    /// panel is cleared and the tray closed.
    static void refresh(UserDefinedFieldPanel& panel, const PreferenceStore& store);
    static void refreshIfAlive();
    /// True when the panel was last refreshed from the definitions the
    /// settings hold now.
    static bool isCurrent();
    static void closeTrayWhenIdle();

    /// Brings the tray up in trayArea (kept for later closing): the open
    /// tray is selected, else a new one is opened.
    static void show(UserDefinedFieldTrayArea* trayArea);
    /// Shows the values of set (a record's set, kept alive while shown)
    /// after filling its empty fields with their defaults.
    static void showSet(std::shared_ptr<UserDefinedFieldSet> set);
    /// Writes the panel's rows into set (values split at commas) while the
    /// panel is alive.
    static void storeInto(std::shared_ptr<UserDefinedFieldSet> set);
    static std::shared_ptr<UserDefinedFieldSet> getShownSet();
    static UserDefinedFieldPanel* getPanel();

private:
    static QString definitionsSignature(const PreferenceStore& store);
};
