#pragma once

#include "viewutils/TextInputDialog.h"

/// The text dialog of the Identifier cell: one label a line, with a hint
/// below the text.
class IdentifierTextDialog : public TextInputDialog {
public:
    IdentifierTextDialog(QWidget* parent, const QString& value) : TextInputDialog(parent, value) {}
    void setHint(const QString& hint) { m_hint = hint; }

protected:
    void createExtraArea(QWidget* area) override;

private:
    QString m_hint;
};
