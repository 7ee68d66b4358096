#pragma once

#include "UserDefinedFieldsPageLink.h"
#include "viewutils/TextInputDialog.h"

#include <QLabel>
#include <QPointer>
#include <QSize>

class ReadMetaDataDialog;

/// The metadata notice: the read-only list of new and updated fields and a
/// link that opens the field definitions.
class UserDefinedFieldsLinkArea : public TextInputDialog {
public:
    UserDefinedFieldsLinkArea(QWidget* parent, const QString& value, ReadMetaDataDialog* owner);

    ReadMetaDataDialog* getOwner() const { return m_owner; }
    QSize getInitialSize() const override { return QSize(700, 400); }
    QLabel* getLink() const { return m_link.data(); }

protected:
    void createExtraArea(QWidget* parent) override;

private:
    ReadMetaDataDialog* m_owner;
    QPointer<QLabel> m_link;
    UserDefinedFieldsPageLink m_linkListener{this};
};
