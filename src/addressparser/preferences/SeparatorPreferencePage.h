#pragma once

#include "ParserPageBase.h"
#include "SeparatorInputDialog.h"
#include "SeparatorRemoveListener.h"
#include "SeparatorSelectionListener.h"
#include "SeparatorTableViewer.h"
#include "viewutils/SingleFieldHolder.h"

#include <QList>
#include <QPointer>
#include <QPushButton>

/// The page of the separators the main view offers for cutting the input.
class SeparatorPreferencePage : public ParserPageBase {
public:
    static constexpr int MAX_ENTRIES = 50;

    SeparatorPreferencePage();

    bool performOk() override;
    void performDefaults() override;
    QString helpPage() const override { return QStringLiteral("pref_trenner.htm"); }

    QList<SingleFieldHolder>& getList() { return m_list; }
    SeparatorTableViewer& getTablePart() { return m_table; }
    QPushButton* newButton() const { return m_new.data(); }
    QPushButton* removeButton() const { return m_remove.data(); }

    void addEntry(const QString& value);
    void removeSelected();
    void newPressed();

    /// The separators of a stored list; a part without value gives an entry
    /// without value.
    static QList<SingleFieldHolder> parse(const QString& xml);

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    void updateNewButton();

    QList<SingleFieldHolder> m_list;
    SeparatorTableViewer m_table{this};
    SeparatorInputDialog m_addListener{this};
    SeparatorRemoveListener m_removeListener{this};
    SeparatorSelectionListener m_selectionListener{this};
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_remove;
};
