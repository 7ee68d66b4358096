#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsDisplayDialog;

/// Traces the label text of the first label dialog at a fine level; it
/// changes nothing.
class ExtractFieldsDisplayListener : public QObject, public ListenerBase {
public:
    ExtractFieldsDisplayListener(ExtractFieldsDisplayDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsDisplayDialog* m_dialog;
};
