/*
 * Reads the dialog's text widget afresh on each event and logs its plain text, doing nothing while
 * that widget is null.
 */
#include "ExtractFieldsDisplayListener.h"

#include "ExtractFieldsDisplayDialog.h"
#include "util/AppLogger.h"

#include <QPlainTextEdit>

void ExtractFieldsDisplayListener::handle(const SelectionEvent& event)
{
    (void)event;
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ExtractFieldsDisplayListener"));
    if (m_dialog->getText())
        LOG->fine(m_dialog->getText()->toPlainText());
}
