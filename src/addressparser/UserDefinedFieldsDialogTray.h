#pragma once

#include "TrayPage.h"

#include <QPointer>

class QWidget;
class UserDefinedFieldTrayArea;

/// The frame of the side tray that shows the user-defined field values:
/// a close button, a link to the field definitions and the body below.
class UserDefinedFieldsDialogTray : public TrayPage {
public:
    explicit UserDefinedFieldsDialogTray(UserDefinedFieldTrayArea* trayArea) : m_trayArea(trayArea) {}

    QString getTitle() const override;
    QString getId() const override;
    /// The whole tray: the frame with the body.
    QWidget* createContents(QWidget* parent) override { return createTrayControl(parent); }
    /// Before the tray goes the shown values are written back.
    bool isClosable() const override { return const_cast<UserDefinedFieldsDialogTray*>(this)->saveValues(); }

    QWidget* createTrayControl(QWidget* parent);
    virtual bool saveValues() { return true; }
    UserDefinedFieldTrayArea* getTrayArea() const { return m_trayArea; }

protected:
    /// The tray's body inside the frame.
    virtual void createBody(QWidget* parent) = 0;

private:
    UserDefinedFieldTrayArea* m_trayArea;
};
