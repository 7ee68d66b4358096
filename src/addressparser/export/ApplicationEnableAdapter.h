#pragma once

#include <QCheckBox>
#include <QPointer>

/// The applications page's view of one "enabled" switch: the page it belongs
/// to and the value its check box last showed.
class ApplicationEnableAdapter {
public:
    ApplicationEnableAdapter(QWidget* page, bool enabled) : m_page(page), m_enabled(enabled) {}

    QWidget* getPage() const { return m_page.data(); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    QPointer<QWidget> m_page;
    bool m_enabled;
};
