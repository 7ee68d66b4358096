#pragma once

#include <QString>

class QWidget;

/// A page of the side tray area.
class TrayPage {
public:
    virtual ~TrayPage() = default;
    virtual QString getTitle() const = 0;
    virtual QString getId() const = 0;
    virtual QWidget* createContents(QWidget* parent) = 0;
    virtual bool isClosable() const = 0;
};
