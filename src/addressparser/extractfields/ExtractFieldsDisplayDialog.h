#pragma once

#include "ExtractFieldsDialogBase.h"

#include <QHash>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

class ExtractorField;
class PreferenceStore;

/// All 23 extraction fields in a list beside one text with the selected
/// field's labels, one a line. Edits are kept per field and reach the
/// fields and "extractor_fields" only with OK.
class ExtractFieldsDisplayDialog : public ExtractFieldsDialogBase {
public:
    ExtractFieldsDisplayDialog(QWidget* parent, PreferenceStore* store);

    QHash<ExtractorField*, QStringList>& getEditMap() { return m_edits; }
    const QList<ExtractorField*>& getFields() const { return m_fields; }
    QListWidget* getList() const { return m_list.data(); }
    QPlainTextEdit* getText() const { return m_text.data(); }
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    /// Switches the text to the field at `index` under a busy cursor.
    void selectField(int index);

    void okPressed() override;

protected:
    void build() override;

private:
    QHash<ExtractorField*, QStringList> m_edits;
    QList<ExtractorField*> m_fields;
    QPointer<QListWidget> m_list;
    QPointer<QPlainTextEdit> m_text;
    int m_selectedIndex = -1;
};
