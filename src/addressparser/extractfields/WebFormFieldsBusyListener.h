#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsDisplayDialog;

/// A field chosen in the first label dialog's list switches the text to it.
class WebFormFieldsBusyListener : public QObject, public ListenerBase {
public:
    WebFormFieldsBusyListener(ExtractFieldsDisplayDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsDisplayDialog* m_dialog;
};
