#include "UserDefinedFieldsDialogTray.h"

#include "OpenUserDefinedFieldPrefsListener.h"
#include "UserDefinedFieldsTrayLinkListener.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "util/Messages.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

QString UserDefinedFieldsDialogTray::getTitle() const
{
    return AddressParserMessages::getString(QStringLiteral("UserDefinedFieldsDialogTray_UserDefinied_Fields"));
}

QString UserDefinedFieldsDialogTray::getId() const
{
    return QLatin1String(UserDefinedFieldRegistry::TRAY_ID);
}

QWidget* UserDefinedFieldsDialogTray::createTrayControl(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("userDefinedFieldsTray"));
    composite->setAutoFillBackground(true);
    QPalette palette = composite->palette();
    palette.setColor(QPalette::Window, Qt::white);
    composite->setPalette(palette);
    auto* layout = new QGridLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);

    auto* toolBar = new QToolBar(composite);
    QAction* close = toolBar->addAction(QIcon(UiHelper::getImage(QStringLiteral("closeWindow.gif"))), QString());
    close->setObjectName(QStringLiteral("closeUserDefinedFieldsTray"));
    close->setToolTip(AddressParserMessages::getString(QStringLiteral("FirstStepsDialogTray_Close")));
    auto* closeListener = new UserDefinedFieldsTrayLinkListener(this);
    QObject::connect(close, &QAction::triggered, close, [closeListener, close]() {
        closeListener->widgetSelected(SelectionEvent{close});
    });
    QObject::connect(close, &QObject::destroyed, [closeListener]() { delete closeListener; });
    layout->addWidget(toolBar, 0, 0, Qt::AlignRight);

    auto* link = new QLabel(
        AddressParserMessages::getString(QStringLiteral("UserDefinedFieldsDialogTray_Edit_Field_Definition_"))
            .replace(QStringLiteral("<A>"), QStringLiteral("<a href=\"#\">"))
            .replace(QStringLiteral("</A>"), QStringLiteral("</a>")),
        composite);
    link->setObjectName(QStringLiteral("editFieldDefinitionLink"));
    link->setTextFormat(Qt::RichText);
    auto* linkListener = new OpenUserDefinedFieldPrefsListener(composite, this);
    QObject::connect(link, &QLabel::linkActivated, link,
                     [linkListener, link]() { linkListener->widgetSelected(SelectionEvent{link}); });
    QObject::connect(link, &QObject::destroyed, [linkListener]() { delete linkListener; });
    layout->addWidget(link, 1, 0);

    auto* body = new QWidget(composite);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body, 2, 0);
    layout->setRowStretch(2, 1);
    createBody(body);
    layout->activate();
    return composite;
}
