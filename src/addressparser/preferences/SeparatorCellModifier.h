#pragma once

#include "viewutils/CellModifier.h"

class SeparatorTableViewer;

/// In-place editing of a separator: the value trimmed, blanks leaving the
/// entry without value.
class SeparatorCellModifier : public CellModifier {
public:
    explicit SeparatorCellModifier(SeparatorTableViewer* viewer) : m_viewer(viewer) {}

    bool canModify(const QVariant&, const QString&) const override { return true; }
    QVariant getValue(const QVariant& element, const QString& property) const override;
    void modify(const QVariant& element, const QString& property, const QVariant& value) override;

private:
    SeparatorTableViewer* m_viewer;
};
