/*
 * Shows the store's fields in a list beside an editable text holding one field's labels. build()
 * reads the identifiers from the preference store, fills the list in the order of m_fields and
 * loads the first field through FieldSelectionRunnable; later selection changes go to two
 * listeners. okPressed() runs ExtractFieldsXmlRunnable and then accepts the dialog.
 */
#include "ExtractFieldsDisplayDialog.h"

#include "ExtractFieldsDisplayListener.h"
#include "ExtractFieldsXmlRunnable.h"
#include "ExtractorFieldsStore.h"
#include "FieldSelectionRunnable.h"
#include "WebFormDialogButtons.h"
#include "WebFormFieldsBusyListener.h"
#include "util/Messages.h"
#include "viewutils/BusyRunner.h"
#include "viewutils/ListenerBase.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QLatin1String(key));
}
} // namespace

ExtractFieldsDisplayDialog::ExtractFieldsDisplayDialog(QWidget* parent, PreferenceStore* store) : ExtractFieldsDialogBase(parent, store) {}

// Must run once per dialog, which create() sees to: a widget takes only one layout, and a second
// run would add another list and text.
void ExtractFieldsDisplayDialog::build()
{
    setWindowTitle(msg("ExtractFieldsDisplayDialog_WebForm_Fields_DisplayDialog"));
    resize(450, 400);
    auto* outer = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);

    auto* intro = new QLabel(msg("ExtractFieldsDisplayDialog_You_can_edit_the_identifier_by_simply_editing_the_text_in_the_textfield"), area);
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 3);
    auto* fieldsHeading = new QLabel(msg("ExtractFieldsDisplayDialog_WebForm_Fields"), area);
    QFont bold = fieldsHeading->font();
    bold.setBold(true);
    fieldsHeading->setFont(bold);
    auto* idsHeading = new QLabel(msg("ExtractFieldsDisplayDialog_Identifier"), area);
    idsHeading->setFont(bold);
    grid->addWidget(fieldsHeading, 1, 0);
    grid->addWidget(new QLabel(area), 1, 1);
    grid->addWidget(idsHeading, 1, 2);

    m_list = new QListWidget(area);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_text = new QPlainTextEdit(area);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    grid->addWidget(m_list, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("<="), area), 2, 1);
    grid->addWidget(m_text, 2, 2);
    // Row 2 and columns 0 and 2 share the spare space, so resizing grows the list and the text
    // while the arrow column stays narrow.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    auto* hint = new QLabel(msg("ExtractFieldsDisplayDialog_Hint"), area);
    hint->setWordWrap(true);
    grid->addWidget(hint, 3, 0, 1, 3);
    outer->addWidget(area, 1);

    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    // Read before the list is filled; without a store the fields keep the identifiers they already
    // have.
    if (getStore())
        fields.readIdentifiers(*getStore());
    m_fields = fields.fields();
    // List row i shows the label of m_fields[i], so a row number can serve as a field index.
    for (ExtractorField* field : m_fields)
        m_list->addItem(ExtractorFieldsStore::labelOf(field));
    m_list->setCurrentRow(0);
    // The row was set before the signal is connected below, so no listener has run yet and the
    // first field is loaded directly.
    FieldSelectionRunnable(this, 0).run();
    auto* busy = new WebFormFieldsBusyListener(this, m_list);
    auto* trace = new ExtractFieldsDisplayListener(this, m_list);
    // busy is the connection's context object, so the connection ends when busy is destroyed; it
    // is also called before trace on each change.
    connect(m_list, &QListWidget::currentRowChanged, busy, [busy, trace] {
        busy->widgetSelected(SelectionEvent{});
        trace->widgetSelected(SelectionEvent{});
    });

    QDialogButtonBox* buttons = WebFormDialogButtons::create(this, [this] { okPressed(); });
    outer->addWidget(buttons);
}

void ExtractFieldsDisplayDialog::selectField(int index)
{
    BusyRunner::run([this, index] { FieldSelectionRunnable(this, index).run(); });
}

void ExtractFieldsDisplayDialog::okPressed()
{
    // The edits are handed over before accept() ends exec().
    BusyRunner::run([this] { ExtractFieldsXmlRunnable(this).run(); });
    accept();
}
