#pragma once

#include "ParserPageBase.h"
#include "UserDefinedFieldListener.h"
#include "UserDefinedFieldTable.h"
#include "addressparser/model/UserDefinedField.h"

#include <QCheckBox>
#include <QList>
#include <QPointer>
#include <QPushButton>

/// The page of the user-defined field definitions and their master switch.
class UserDefinedFieldPreferencePage : public ParserPageBase {
public:
    static constexpr int MAX_FIELDS = 500;

    UserDefinedFieldPreferencePage();

    bool performOk() override;
    void performApply() override;
    void performDefaults() override;
    QString helpPage() const override { return QStringLiteral("pref_userDefiniedFields.htm"); }
    /// Also loads again from store once the controls exist.
    void setPreferenceStore(PreferenceStore* store);

    QList<UserDefinedField>& getList() { return m_list; }
    UserDefinedFieldTable& getTablePart() { return m_table; }
    QCheckBox* enabledBox() const { return m_enabled.data(); }
    QPushButton* newButton() const { return m_new.data(); }
    QPushButton* removeButton() const { return m_remove.data(); }

    void updateButtons();
    /// Every active definition needs a pattern; the page's error line and
    /// validity follow.
    void validate();
    /// New with the typed pattern: a definition with a fresh unique name.
    void addDefinition(const QString& pattern);
    /// Remove: the definition of the selected row.
    void removeSelected();
    /// The Active header: every definition gets the inverse of the first's.
    void toggleActive();
    /// Asks for the pattern, then adds the definition.
    void newPressed();

    /// name made unique among list by appending "1"s, three levels deep,
    /// then the time in milliseconds.
    static QString uniqueName(const QList<UserDefinedField>& list, const QString& name, int depth = 0);
    /// The input dialog's check: a blank pattern is refused.
    static QString patternError(const QString& value);

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    void load();
    void store();

    QList<UserDefinedField> m_list;
    UserDefinedFieldTable m_table{this};
    UserDefinedFieldListener m_listener{this};
    QPointer<QCheckBox> m_enabled;
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_remove;
};
