/*
 * Declares the page that owns the list of pairs, the table showing it and the three listeners. The
 * table and the listeners get the page's pointer and reach the list and the buttons through its
 * accessors.
 */
#pragma once

#include "ParserPageBase.h"
#include "SalutationAddListener.h"
#include "SalutationRemoveListener.h"
#include "SalutationSelectionListener.h"
#include "SalutationTableViewer.h"
#include "util/StringPair.h"

#include <QList>
#include <QPointer>
#include <QPushButton>

/// The page of the user's own salutation and title pairs.
class SalutationPreferencePage : public ParserPageBase {
public:
    static constexpr int MAX_ENTRIES = 500;

    SalutationPreferencePage();

    bool performOk() override;
    void performDefaults() override;
    /// This page has no help.
    void performHelp() override {}

    // The live list, not a copy: whoever changes it has to refresh the table part afterwards.
    QList<StringPair>& getList() { return m_list; }
    SalutationTableViewer& getTablePart() { return m_table; }
    QPushButton* newButton() const { return m_new.data(); }
    QPushButton* removeButton() const { return m_remove.data(); }

    void addEntry(const QString& salutation, const QString& title);
    void removeSelected();
    void newPressed();

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    void updateNewButton();

    QList<StringPair> m_list;
    SalutationTableViewer m_table{this};
    SalutationAddListener m_addListener{this};
    SalutationRemoveListener m_removeListener{this};
    SalutationSelectionListener m_selectionListener{this};
    // Null before createContents and again once Qt has deleted the button, which is why
    // updateNewButton tests it.
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_remove;
};
