/*
 * Builds the form for one of the user's own addresses and moves its texts to and from the record's
 * XML. createContents() makes the line edits, and newField() files each under its record key;
 * toXml() and setXml() then walk fieldKeys() and reach the widgets through field(). Qt's parent
 * widgets own the edits, while the panel holds guarded pointers that turn null when a widget is
 * deleted. Before the form is built, or after it is gone, fields are therefore skipped and toXml()
 * gives the XML of an empty record.
 */
#include "AddressEditorPanel.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/model/AddressXmlCodec.h"
#include "util/JavaString.h"
#include "util/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Each key serves three ends: the record's field name, the entry in m_fields and the widget's
// object name. Changing one here changes all three.
const QString kSalutation = QStringLiteral("AddressVO_Salutation");
const QString kFirstName = QStringLiteral("AddressVO_First_Name");
const QString kLastName = QStringLiteral("AddressVO_Last_Name");
const QString kCompany = QStringLiteral("AddressVO_Company");
const QString kJobTitle = QStringLiteral("AddressVO_Job_Title");
const QString kStreet = QStringLiteral("AddressVO_street1");
const QString kHouseNumber = QStringLiteral("AddressVO_street1HouseNumber");
const QString kZip = QStringLiteral("AddressVO_Zip");
const QString kCity = QStringLiteral("AddressVO_City");
const QString kCountry = QStringLiteral("AddressVO_Country");
const QString kState = QStringLiteral("AddressVO_State");
const QString kPostBox = QStringLiteral("AddressVO_Postfach");
const QString kPostBoxZip = QStringLiteral("AddressVO_PostfachZip");
const QString kEmail = QStringLiteral("AddressVO_Email");
const QString kEmail2 = QStringLiteral("AddressVO_Email_2");
const QString kWorkPhone = QStringLiteral("AddressVO_Phone");
const QString kHomePhone = QStringLiteral("AddressVO_Phone_2");
const QString kFax = QStringLiteral("AddressVO_Fax");
const QString kMobile = QStringLiteral("AddressVO_Mobile");
const QString kPager = QStringLiteral("AddressVO_Pager");
const QString kWebSite = QStringLiteral("AddressVO_Web_Site");

QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

QLabel* label(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

// Works on its own copy and swaps one character for one blank, so "A\r\nB" becomes "A", two
// blanks, "B".
QString withoutBreaks(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return text;
}
} // namespace

AddressEditorPanel::AddressEditorPanel(Kind kind) : m_kind(kind) {}

// Gives 20 keys for the business form and 18 for the private one. It has to agree with the
// newField() calls in the group builders: a key without a widget is skipped on reading and
// writing, and a widget without a key here is never saved or filled.
QStringList AddressEditorPanel::fieldKeys() const
{
    QStringList keys{kSalutation, kFirstName, kLastName};
    if (m_kind == Kind::Business)
        keys << kCompany << kJobTitle;
    keys << kStreet << kHouseNumber << kZip << kCity << kCountry << kState << kPostBox << kPostBoxZip << kEmail
         << kEmail2 << (m_kind == Kind::Business ? kWorkPhone : kHomePhone) << kFax << kMobile << kPager << kWebSite;
    return keys;
}

// A key that was never filed and a widget already deleted both come out as null, so callers need
// one check.
QLineEdit* AddressEditorPanel::field(const QString& key) const
{
    return m_fields.value(key).data();
}

QLineEdit* AddressEditorPanel::newField(QWidget* parent, const QString& key)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(key);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Filing a key again replaces the earlier entry, so after a second createContents() the panel
    // works with the new widgets.
    m_fields.insert(key, edit);
    return edit;
}

QWidget* AddressEditorPanel::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(createGeneralGroup(composite));
    layout->addWidget(createAddressGroup(composite));
    layout->addWidget(createCommunicationGroup(composite));
    // The stretch takes the spare height, which keeps the groups together at the top.
    layout->addStretch(1);
    return composite;
}

QWidget* AddressEditorPanel::createGeneralGroup(QWidget* parent)
{
    auto* group = new QGroupBox(msg("AddressParser_General"), parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    // Each row pairs the message key of the label with the record key of the field.
    QList<QPair<const char*, QString>> rows{{"Salutation", kSalutation}, {"First_Name", kFirstName}, {"Last_Name", kLastName}};
    if (m_kind == Kind::Business)
        rows << qMakePair("Company", kCompany) << qMakePair("Job_Title", kJobTitle);
    int row = 0;
    for (const auto& [text, key] : rows) {
        grid->addWidget(label(group, msg(text)), row, 0, Qt::AlignLeft);
        grid->addWidget(newField(group, key), row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* AddressEditorPanel::createAddressGroup(QWidget* parent)
{
    auto* group = new QGroupBox(msg("AddressParser_Address"), parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    // Seven columns of equal width.
    for (int column = 0; column < 7; ++column)
        grid->setColumnStretch(column, 1);
    const QString joiner = QStringLiteral(", ");
    grid->addWidget(label(group, msg("Street_Number")), 0, 0);
    // Spans columns 1 to 5, which leaves column 6 for the house number; the rows below fill the
    // same seven columns.
    grid->addWidget(newField(group, kStreet), 0, 1, 1, 5);
    grid->addWidget(newField(group, kHouseNumber), 0, 6);
    grid->addWidget(label(group, msg("Zip") + joiner + msg("City")), 1, 0);
    grid->addWidget(newField(group, kZip), 1, 1);
    grid->addWidget(newField(group, kCity), 1, 2, 1, 5);
    grid->addWidget(label(group, msg("Country")), 2, 0);
    grid->addWidget(newField(group, kCountry), 2, 1, 1, 3);
    grid->addWidget(label(group, msg("State")), 2, 4);
    grid->addWidget(newField(group, kState), 2, 5, 1, 2);
    grid->addWidget(label(group, msg("Postfach") + joiner + msg("Zip")), 3, 0);
    // The ZIP stands before the post box, as the label announces and as in the ZIP and city row,
    // although fieldKeys() has them the other way round.
    grid->addWidget(newField(group, kPostBoxZip), 3, 1);
    grid->addWidget(newField(group, kPostBox), 3, 2, 1, 5);
    return group;
}

QWidget* AddressEditorPanel::createCommunicationGroup(QWidget* parent)
{
    auto* group = new QGroupBox(msg("AddressParser_Communication"), parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    // Puts the label in the given column and its field in the next, so a row holds two pairs, at
    // columns 0 and 2.
    auto pair = [&](int row, int column, const char* text, const QString& key) {
        grid->addWidget(label(group, msg(text)), row, column);
        grid->addWidget(newField(group, key), row, column + 1);
    };
    pair(0, 0, "Email", kEmail);
    pair(0, 2, "Email_2", kEmail2);
    if (m_kind == Kind::Business) {
        pair(1, 0, "Phone", kWorkPhone);
        // An empty label fills the half of the row that belongs to the other kind's phone: the
        // right half here, the left half for the private form.
        grid->addWidget(label(group, QString()), 1, 2, 1, 2);
    } else {
        grid->addWidget(label(group, QString()), 1, 0, 1, 2);
        pair(1, 2, "Phone_2", kHomePhone);
    }
    pair(2, 0, "Fax", kFax);
    pair(2, 2, "Mobile", kMobile);
    pair(3, 0, "Pager", kPager);
    pair(3, 2, "Web_Site", kWebSite);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return group;
}

QString AddressEditorPanel::toXml() const
{
    AddressVO record;
    for (const QString& key : fieldKeys()) {
        const QLineEdit* edit = field(key);
        if (!edit)
            continue;
        QString text = edit->text();
        // Breaks become blanks before the trim, so those at either end disappear with it.
        if (key == kStreet)
            text = withoutBreaks(text);
        text = JavaString::trim(text);
        // Blank fields are not set at all, so the record does not carry empty entries for them.
        if (text.isEmpty())
            continue;
        if (key == kCountry)
            record.setCountry(text);
        else
            record.setField(text, key);
    }
    return AddressXmlCodec::toXml(record);
}

void AddressEditorPanel::setXml(const QString& xml)
{
    if (xml.isEmpty())
        return;
    const std::unique_ptr<AddressVO> record = AddressXmlCodec::fromXml(xml);
    for (const QString& key : fieldKeys()) {
        QLineEdit* edit = field(key);
        if (!edit)
            continue;
        // Each present field is written even if the record has no text for it, since a null string
        // empties a line edit and nothing of the former address stays behind.
        edit->setText(key == kStreet ? record->getHouseAndStreet1() : record->getField(key));
    }
}

void AddressEditorPanel::clear()
{
    // Goes through the filed widgets rather than fieldKeys(); as_const keeps the loop from
    // detaching the hash.
    for (const QPointer<QLineEdit>& edit : std::as_const(m_fields)) {
        if (edit)
            edit->clear();
    }
}
