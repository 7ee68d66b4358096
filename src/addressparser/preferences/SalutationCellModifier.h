#pragma once

#include "viewutils/CellModifier.h"

#include <QStringList>

class SalutationTableViewer;

/// In-place editing of the salutation table: the cell's text in, the typed
/// text trimmed out (a blank result leaves that text absent).
class SalutationCellModifier : public CellModifier {
public:
    explicit SalutationCellModifier(SalutationTableViewer* viewer) : m_viewer(viewer) {}

    bool canModify(const QVariant&, const QString&) const override { return true; }
    QVariant getValue(const QVariant& element, const QString& property) const override;
    void modify(const QVariant& element, const QString& property, const QVariant& value) override;

private:
    SalutationTableViewer* m_viewer;
};
