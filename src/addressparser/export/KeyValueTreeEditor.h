#pragma once

#include "addressparser/export/KeyValueEditorBase.h"

/// A panel that shows contact fields as Key/Value rows of a tree: a field
/// holding several items opens to one item per row. The values of the
/// fields can be corrected in place; the item rows are read-only.
class KeyValueTreeEditor : public KeyValueEditorBase {
public:
    explicit KeyValueTreeEditor(QObject* owner, std::optional<Rows> input = std::nullopt);

    /// Puts the description and the tree straight into `parent` (which
    /// gets a column layout when it has none) and returns `parent`.
    QWidget* createControl(QWidget* parent) override;
};
