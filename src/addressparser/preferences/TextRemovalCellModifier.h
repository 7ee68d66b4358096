#pragma once

#include "viewutils/CellModifier.h"

#include <QStringList>

class TextRemovalPreferencePage;

/// Edits the text removal table: the two flags and the text (trimmed; a
/// blank text leaves the entry without one).
class TextRemovalCellModifier : public CellModifier {
public:
    TextRemovalCellModifier(TextRemovalPreferencePage* page, QStringList properties)
        : m_page(page), m_properties(std::move(properties))
    {
    }

    bool canModify(const QVariant&, const QString&) const override { return true; }
    QVariant getValue(const QVariant& element, const QString& property) const override;
    void modify(const QVariant& element, const QString& property, const QVariant& value) override;

private:
    TextRemovalPreferencePage* m_page;
    QStringList m_properties;
};
