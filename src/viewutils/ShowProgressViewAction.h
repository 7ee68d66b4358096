#pragma once

#include "viewutils/ListenerBase.h"

class ProgressView;

/// The progress area's button action: opens the list of jobs.
class ShowProgressViewAction : public ListenerBase {
public:
    explicit ShowProgressViewAction(ProgressView* bar) : m_bar(bar) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ProgressView* m_bar;
};
