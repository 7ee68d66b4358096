#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsAutoInputPage;

/// The Paste item of the paste page's pop-up menu.
class WebFormPasteButtonListener : public QObject, public ListenerBase {
public:
    WebFormPasteButtonListener(ExtractFieldsAutoInputPage* page, QObject* parent) : QObject(parent), m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsAutoInputPage* m_page;
};
