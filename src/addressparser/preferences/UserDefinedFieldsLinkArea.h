#pragma once

#include "UserDefinedFieldsPageLink.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSize>

class ReadMetaDataDialog;

/// The metadata notice: the read-only list of new and updated fields and a
/// link that opens the field definitions.
class UserDefinedFieldsLinkArea : public QDialog {
public:
    UserDefinedFieldsLinkArea(QWidget* parent, const QString& value, ReadMetaDataDialog* owner);

    ReadMetaDataDialog* getOwner() const { return m_owner; }
    static QSize getInitialSize() { return QSize(700, 400); }
    QPlainTextEdit* getInput() const { return m_input.data(); }
    QLabel* getLink() const { return m_link.data(); }

private:
    void createLinkArea(QWidget* parent);

    ReadMetaDataDialog* m_owner;
    QPointer<QPlainTextEdit> m_input;
    QPointer<QLabel> m_link;
    UserDefinedFieldsPageLink m_linkListener{this};
};
