#pragma once

#include <QObject>

class ExtractFieldsAutoInputPage;

/// Keys of the paste page's text: Ctrl+V pastes the cleaned clipboard text
/// instead of the plain one, Return guesses the separator again (and still
/// breaks the line), and every released key updates the wizard's buttons.
class WebFormPasteListener : public QObject {
public:
    WebFormPasteListener(ExtractFieldsAutoInputPage* page, QObject* parent) : QObject(parent), m_page(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExtractFieldsAutoInputPage* m_page;
};
