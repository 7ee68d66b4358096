#pragma once

#include <QObject>

class ExtractFieldsAutoInputPage;

/// A key released in the separator combo updates the wizard's buttons (the
/// page is complete only with a separator).
class ExtractFieldsPasteListener : public QObject {
public:
    ExtractFieldsPasteListener(ExtractFieldsAutoInputPage* page, QObject* parent) : QObject(parent), m_page(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExtractFieldsAutoInputPage* m_page;
};
