#include "viewutils/ShowProgressViewAction.h"

#include "viewutils/ProgressView.h"

void ShowProgressViewAction::handle(const SelectionEvent&)
{
    if (m_bar != nullptr)
        m_bar->openProgressView();
}
