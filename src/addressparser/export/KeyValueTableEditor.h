#pragma once

#include "addressparser/export/KeyValueEditorBase.h"

/// A panel (not a window) that shows contact fields as Key/Value rows of a
/// flat table and lets the user correct the values in place.
class KeyValueTableEditor : public KeyValueEditorBase {
public:
    explicit KeyValueTableEditor(QObject* owner, std::optional<Rows> input = std::nullopt);

    /// A composite in `parent` holding the description and the table; it is
    /// returned.
    QWidget* createControl(QWidget* parent) override;
};
