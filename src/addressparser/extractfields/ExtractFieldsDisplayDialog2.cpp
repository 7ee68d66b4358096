/*
 * Fills a table with one row for each field of the shared ExtractorFieldsStore and, on OK, hands
 * the dialog to a runnable before closing. The constructor only passes its arguments on; the
 * widgets come into being in build(). There the identifiers have to be loaded before the rows are
 * made, because each row is given its field's label and identifiers at that moment.
 */
#include "ExtractFieldsDisplayDialog2.h"

#include "ExtractFieldsXmlRunnable2.h"
#include "ExtractorField.h"
#include "ExtractorFieldsStore.h"
#include "WebFormDialogButtons.h"
#include "WebFormFieldsTable.h"
#include "util/Messages.h"
#include "viewutils/BusyRunner.h"
#include "viewutils/HintBox.h"
#include "viewutils/ListenerBase.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ExtractFieldsDisplayDialog2::ExtractFieldsDisplayDialog2(QWidget* parent, PreferenceStore* store) : ExtractFieldsDialogBase(parent, store) {}

// Defined here, where WebFormFieldsTable.h is included: the header only forward-declares that
// type, and the unique_ptr needs it complete to delete it.
ExtractFieldsDisplayDialog2::~ExtractFieldsDisplayDialog2() = default;

void ExtractFieldsDisplayDialog2::build()
{
    setWindowTitle(AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_WebForm_Fields_DisplayDialog")));
    resize(450, 525);

    ExtractorFieldsStore& fields = ExtractorFieldsStore::instance();
    // Without a store the rows show what the shared fields already hold in memory.
    if (getStore())
        fields.readIdentifiers(*getStore());
    for (ExtractorField* field : fields.fields())
        m_rows.append(WebFormFieldRow(field, ExtractorFieldsStore::labelOf(field), field->getIdentifiers(), this));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    auto* intro = new QLabel(
        AddressParserMessages::getString(
            QStringLiteral("ExtractFieldsDisplayDialog2_You_can_edit_the_identifier_by_simply_editing_the_text_in_the_textfield")),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_table = std::make_unique<WebFormFieldsTable>(this);
    layout->addWidget(m_table->createTable(this), 1);
    auto* hint = new HintBox(this, 400);
    hint->createTextContent(AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_Desc")));
    layout->addWidget(hint);

    QDialogButtonBox* buttons = WebFormDialogButtons::create(this, [this] { okPressed(); });
    layout->addWidget(buttons);
}

void ExtractFieldsDisplayDialog2::okPressed()
{
    // accept() comes after the run, so an exception that leaves this call skips the close and the
    // dialog keeps its rows.
    BusyRunner::run([this] { ExtractFieldsXmlRunnable2(this).run(); });
    accept();
}
