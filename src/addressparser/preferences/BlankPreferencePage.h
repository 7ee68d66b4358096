#pragma once

#include "PreferencePage.h"

/// A page without settings: one empty label.
class BlankPreferencePage : public PreferencePage {
    Q_OBJECT

protected:
    QWidget* createContents(QWidget* parent) override;
};
