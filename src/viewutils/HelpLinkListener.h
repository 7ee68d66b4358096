#pragma once

#include <QString>

class HintComposite;

/// Passes a clicked link of a hint text on to the hint's current listener.
class HelpLinkListener {
public:
    explicit HelpLinkListener(HintComposite* owner) : m_owner(owner) {}
    void linkSelected(const QString& target) const;

private:
    HintComposite* m_owner;
};
