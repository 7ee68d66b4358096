#pragma once

#include "viewutils/ListenerBase.h"

#include <QString>
#include <memory>

/// One button of a slide-in notice: its label and what it does. The notice
/// does not close on a press; the action decides.
struct PopupButton {
    QString label;
    std::shared_ptr<ListenerBase> action;
};
