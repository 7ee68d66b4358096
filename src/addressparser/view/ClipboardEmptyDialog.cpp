#include "ClipboardEmptyDialog.h"

#include "util/Messages.h"
#include "viewutils/HintBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ClipboardEmptyDialog::ClipboardEmptyDialog(QWidget* parent, PreferenceOpener openPreferences)
    : IdDialog(parent), m_openPreferences(std::move(openPreferences))
{
    setWindowTitle(AddressParserMessages::getString(QStringLiteral("ClipboardEmptyDialog_Clipboard_is_Empty")));
}

QWidget* ClipboardEmptyDialog::createDialogArea(QWidget* parent)
{
    auto* hint = new HintBox(parent, 400);
    hint->setObjectName(QStringLiteral("hint"));
    hint->createTextContent(AddressParserMessages::getString(QStringLiteral("ClipboardEmptyDialog_Desc")));
    if (QLabel* text = hint->getTextWidget())
        text->setFocusPolicy(Qt::NoFocus);
    if (QLabel* icon = hint->getIconLabel())
        icon->setFocusPolicy(Qt::NoFocus);
    return hint;
}

void ClipboardEmptyDialog::createButtonsForButtonBar()
{
    createButton(CONFIGURE_HOT_KEY, AddressParserMessages::getString(QStringLiteral("ClipboardEmptyDialog_Configure_HotKey")),
                 false);
    createButton(OK, okLabel(), false);
    // No size is set here: the button bar joins the layout only after this,
    // so the window takes its preferred size, bar and wrapped text
    // included, when it is first shown.
}

void ClipboardEmptyDialog::buttonPressed(int id)
{
    if (id == CONFIGURE_HOT_KEY) {
        if (m_openPreferences)
            m_openPreferences(QStringLiteral("hotKeyPreference"));
        finish(CONFIGURE_HOT_KEY);
        return;
    }
    IdDialog::buttonPressed(id);
}
