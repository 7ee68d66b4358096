/*
 * Lets the user choose a formatter for one address element at a time and shows the effect on a
 * sample record. Choices gather in m_map under keys made from the element's id, and performOk()
 * writes them to the preference store. List changes, clicks on preview lines, createContents() and
 * resetFormats() all go through selectElement(), which rebuilds the option widgets and refreshes
 * the preview. Elements and preview lines are tied together by position, so the line table,
 * previewLineOf(), isPhoneElement() and the values in updatePreview() have to change together.
 */
#include "AddressFormatPreferencePage.h"

#include "addressparser/model/AddressFormatElement.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/FormatterRegistry.h"
#include "addressparser/model/PhoneNumberFormatter.h"
#include "addressparser/model/ValueFormatter.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/UiHelper.h"

#include <QEvent>
#include <QListWidget>
#include <QStyle>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
QString msg(const QString& key)
{
    return AddressParserMessages::getString(key);
}
// Read directly just to see whether formats were ever stored; loading and saving them is left to
// AddressFormatStore.
const QString kStored = QStringLiteral("AddressFormat");
const QString kLastSelected = QStringLiteral("AddressFormatPrefPage_LastFormatSelected");
// The element is an index into AddressFormatElement::all() and must lie within it; selectElement()
// checks this before any key is built.
QString formatKey(int element)
{
    return QStringLiteral("Format_") + AddressFormatElement::all().at(element).getId();
}
// Holds the settings of the phone formatter, beside the formatter's name under formatKey().
QString parameterKey(int element)
{
    return QStringLiteral("FormatParameter_") + AddressFormatElement::all().at(element).getId();
}

// Sends a mouse press on a preview line to its listener.
class PressFilter : public QObject {
public:
    // The label is the parent and frees the filter; the listener is borrowed and must outlive the
    // label.
    PressFilter(QObject* parent, ListenerBase* listener) : QObject(parent), m_listener(listener) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_listener->widgetSelected(SelectionEvent{watched});
        // The press is only observed, so the label still receives it.
        return false;
    }

private:
    ListenerBase* m_listener;
};

// Lets only the keys of a country code into its field.
class CountryCodeKeyFilter : public QObject {
public:
    // The field is both parent and target, so the filter cannot outlive the pointer it keeps.
    explicit CountryCodeKeyFilter(QLineEdit* field) : QObject(field), m_field(field) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key, hence the negation. Text set by code, such as the
        // stored country code, does not come through here.
        return !AddressFormatPreferencePage::acceptsCountryCodeKey(m_field->text(), key->key(), key->text());
    }

private:
    QLineEdit* m_field;
};
} // namespace

AddressFormatPreferencePage::AddressFormatPreferencePage()
{
    setDescription(msg(QStringLiteral("AdressFormat_Description")));
}

// This body runs before the members are destroyed, so the listeners and the format map still exist
// while the widgets are torn down.
AddressFormatPreferencePage::~AddressFormatPreferencePage()
{
    // The preview lines and buttons call back into this page; they go first.
    if (m_list && m_list->parentWidget())
        delete m_list->parentWidget();
}

// The three elements are those behind the phone, fax and mobile preview lines.
bool AddressFormatPreferencePage::isPhoneElement(int element)
{
    return element >= 10 && element <= 12;
}

int AddressFormatPreferencePage::previewLineOf(int element)
{
    if (element <= 0)
        return 0;
    if (element <= 3)
        return 1;
    return element - 2;
}

// Editing keys are let through by key code first, because they may bring no text or a control
// character. Of the rest, digits and blanks pass anywhere: with "+4" in the field a "9" is taken,
// while another "+" is refused.
bool AddressFormatPreferencePage::acceptsCountryCodeKey(const QString& text, int key, const QString& typed)
{
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right)
        return true;
    if (typed.size() != 1)
        return false;
    const QChar c = typed.at(0);
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' '))
        return true;
    if (c == QLatin1Char('+'))
        return text.isEmpty() || text == QLatin1String("+");
    return false;
}

// Gives each preview line something to show; the caller owns the record.
std::unique_ptr<AddressVO> AddressFormatPreferencePage::sampleRecord()
{
    auto record = std::make_unique<AddressVO>();
    record->setField(QStringLiteral("Frau"), QStringLiteral("AddressVO_Salutation"));
    record->setField(QStringLiteral("Erika"), QStringLiteral("AddressVO_First_Name"));
    record->setField(QStringLiteral("Beispiel"), QStringLiteral("AddressVO_Last_Name"));
    record->setField(QStringLiteral("Beispiel Handels GmbH"), QStringLiteral("AddressVO_Company"));
    record->setStreet1(QStringLiteral("Musterweg 12"));
    record->setField(QStringLiteral("12345"), QStringLiteral("AddressVO_Zip"));
    record->setField(QStringLiteral("Musterstadt"), QStringLiteral("AddressVO_City"));
    record->setField(QStringLiteral("Bayern"), QStringLiteral("AddressVO_State"));
    record->setCountry(QStringLiteral("Deutschland"));
    record->setField(QStringLiteral("+49 (0)123 456789"), QStringLiteral("AddressVO_Phone"));
    record->setField(QStringLiteral("+49 (0)123 456788"), QStringLiteral("AddressVO_Fax"));
    record->setField(QStringLiteral("+49 0151 0000000"), QStringLiteral("AddressVO_Mobile"));
    record->setField(QStringLiteral("erika.beispiel@example.com"), QStringLiteral("AddressVO_Email"));
    record->setField(QStringLiteral("www.example.com"), QStringLiteral("AddressVO_Web_Site"));
    return record;
}

// Lists the radios from top to bottom, with the phone format last where there is one. The pointers
// hold until the next selectElement(), which deletes the radios.
QList<QRadioButton*> AddressFormatPreferencePage::formatterRadios() const
{
    QList<QRadioButton*> radios;
    for (const auto& radio : m_radios)
        radios.append(radio.data());
    return radios;
}

QList<QLabel*> AddressFormatPreferencePage::previewLines() const
{
    QList<QLabel*> lines;
    for (const auto& line : m_lines)
        lines.append(line.data());
    return lines;
}

QWidget* AddressFormatPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QGridLayout(composite);
    m_list = new QListWidget(composite);
    m_list->setObjectName(QStringLiteral("formatElements"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const AddressFormatElement& element : AddressFormatElement::all())
        m_list->addItem(msg(element.getId()));
    // 100 pixels, or what the longest entry needs ("Bundesland/Region"): a cut entry cannot be read.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is fixed and there is no horizontal scroll bar, so room for frame and vertical
    // scroll bar is added to the longest entry.
    m_list->setFixedWidth(qMax(100, m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                                        m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4));
    layout->addWidget(m_list, 0, 0);
    QObject::connect(m_list, &QListWidget::currentRowChanged, m_list, [this](int row) {
        // Row -1 means that no row is current. A row equal to m_current comes from selectElement()
        // itself and must not start it again.
        if (row >= 0 && row != m_current)
            ListenerBase::guard([this, row]() { selectElement(false, row); });
    });
    m_options = new QGroupBox(composite);
    m_options->setObjectName(QStringLiteral("formatOptions"));
    new QVBoxLayout(m_options);
    layout->addWidget(m_options, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);

    auto* preview = new QGroupBox(msg(QStringLiteral("AddressFormatPreferencePage_Preview")), composite);
    auto* previewLayout = new QVBoxLayout(preview);
    auto* white = new QWidget(preview);
    white->setAutoFillBackground(true);
    QPalette palette = white->palette();
    palette.setColor(QPalette::Window, Qt::white);
    white->setPalette(palette);
    auto* linesLayout = new QVBoxLayout(white);
    previewLayout->addWidget(white);
    // The number is the element a click selects; the name line stands for elements 1 to 3 and
    // selects 2. The order must match the values in updatePreview() and the result of
    // previewLineOf().
    const QList<QPair<const char*, int>> lines = {
        {"AddressVO_Company", 0}, {"AddressVO_Last_Name", 2}, {"AddressVO_street1", 4}, {"AddressVO_City", 5},
        {"AddressVO_State", 6},   {"AddressVO_Country", 7},   {"AddressVO_Email", 8},   {"AddressVO_Web_Site", 9},
        {"AddressVO_Phone", 10},  {"AddressVO_Fax", 11},      {"AddressVO_Mobile", 12}};
    for (const auto& line : lines) {
        auto* label = new QLabel(white);
        label->setToolTip(msg(QString::fromLatin1(line.first)));
        label->setAutoFillBackground(true);
        label->setPalette(palette);
        m_lineListeners.push_back(std::make_unique<AddressFormatLinkListener>(this, line.second));
        // The filter keeps a plain pointer to the listener. It stays valid when m_lineListeners
        // grows, because only the unique_ptrs move and not the objects they own.
        label->installEventFilter(new PressFilter(label, m_lineListeners.back().get()));
        linesLayout->addWidget(label);
        m_lines.append(label);
    }
    layout->addWidget(preview, 1, 0, 1, 2);

    if (PreferenceStore* prefs = getPreferenceStore()) {
        // With nothing stored the map is left as it is, and selectElement() falls back to the
        // first formatter of an element.
        if (!JavaString::trim(prefs->getString(kStored)).isEmpty())
            AddressFormatStore::load(*prefs, m_map);
    }
    int last = getPreferenceStore() ? getPreferenceStore()->getInt(kLastSelected) : 0;
    // The stored index may not fit the present list; an index equal to the size is already past
    // the end.
    if (last < 0 || last >= AddressFormatElement::all().size())
        last = 0;
    // Comes last because it needs the options box, the preview lines and the loaded formats.
    selectElement(true, last);
    return composite;
}

// Makes an element the current one and rebuilds its options from m_map. With selectInList the list
// follows; the list's own handler passes false, as its row has already changed.
void AddressFormatPreferencePage::selectElement(bool selectInList, int element)
{
    if (element < 0 || element >= AddressFormatElement::all().size() || !m_options)
        return;
    // Set before the list is touched: setCurrentRow() signals at once, and the handler ignores a
    // row that equals m_current.
    m_current = element;
    if (selectInList && m_list)
        m_list->setCurrentRow(element);
    // Only direct children are collected, because deleting one also deletes what lies inside it; a
    // recursive search would leave dangling pointers in the list.
    for (QWidget* child : m_options->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    m_radios.clear();
    const AddressFormatElement& group = AddressFormatElement::all().at(element);
    // An element without a stored choice shows its first formatter as picked, but the map gets no
    // entry until the user clicks.
    QString current = m_map.value(formatKey(element));
    if (current.isNull() && !group.getFormatters().isEmpty())
        current = group.getFormatters().first()->getName();
    for (ValueFormatter* formatter : group.getFormatters()) {
        const QString name = formatter->getName();
        auto* radio = new QRadioButton(msg(name), m_options);
        radio->setChecked(name == current);
        // clicked, unlike toggled, is not sent by setChecked(), so building the radios changes
        // nothing in the map.
        QObject::connect(radio, &QRadioButton::clicked, radio, [this, element, name]() {
            ListenerBase::guard([&]() { radioPicked(element, name); });
        });
        m_options->layout()->addWidget(radio);
        m_radios.append(radio);
    }
    if (isPhoneElement(element))
        buildPhoneOptions(element, current == QLatin1String(PHONE_FORMATTER));
    static_cast<QVBoxLayout*>(m_options->layout())->addStretch(1);
    updatePreview(element);
    if (QWidget* control = getControl())
        control->layout()->activate();
}

// Adds the phone format below the plain formatters, with its boxes preset from the stored
// parameter. Signals are connected after the presets are in, so that building the widgets does not
// write a new parameter.
void AddressFormatPreferencePage::buildPhoneOptions(int element, bool phoneSelected)
{
    PhoneNumberFormatter parser;
    parser.setParameter(m_map.value(parameterKey(element)));

    // Has the same parent as the other radios, which makes Qt treat them as one exclusive group.
    m_phoneRadio = new QRadioButton(msg(QStringLiteral("AddressFormatPreferencePage_Format")), m_options);
    m_phoneRadio->setObjectName(QStringLiteral("phoneFormatRadio"));
    m_phoneRadio->setChecked(phoneSelected);
    m_options->layout()->addWidget(m_phoneRadio);
    m_radios.append(m_phoneRadio);

    auto* parts = new QWidget(m_options);
    auto* grid = new QGridLayout(parts);
    grid->setHorizontalSpacing(15);
    const char* heads[] = {"AddressFormatPreferencePage_Code", "AddressFormatPreferencePage_Prefix",
                           "AddressFormatPreferencePage_Separator", "AddressFormatPreferencePage_Number"};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(new QLabel(msg(QString::fromLatin1(heads[i])), parts), 0, i);
    auto combo = [parts, grid](const QStringList& items, int selected, int column) {
        auto* box = new QComboBox(parts);
        box->addItems(items);
        // A mode outside the list falls back to entry 0: with the three separators, 3 or -1
        // selects the empty one.
        box->setCurrentIndex(selected >= 0 && selected < items.size() ? selected : 0);
        grid->addWidget(box, 1, column);
        return box;
    };
    // Positions in these lists are what rebuildParameter() stores, so reordering or inserting
    // entries would change the meaning of saved formats.
    m_code = combo({"", "+49", "0049", "49"}, parser.getCountryCodeMode(), 0);
    m_prefix = combo({"", "123", "(123)", "(0)123", "(0123)"}, parser.getAreaCodeMode(), 1);
    m_separator = combo({"", "/", "-"}, parser.getSeparatorMode(), 2);
    // A fixed sample that completes the picture of a number; it does not enter the parameter.
    m_number = new QLineEdit(QStringLiteral("45 67 89"), parts);
    m_number->setReadOnly(true);
    grid->addWidget(m_number, 1, 3);
    m_options->layout()->addWidget(parts);

    auto* country = new QWidget(m_options);
    auto* countryLayout = new QGridLayout(country);
    m_useCountryCode = new QCheckBox(msg(QStringLiteral("AddressFormatPreferencePage_Use_CountryCode_if_undefined")), country);
    m_useCountryCode->setChecked(parser.isUseDefaultCountryCode());
    const QString code = parser.getDefaultCountryCode();
    m_countryCode = new QLineEdit(code.isNull() ? QStringLiteral("") : code, country);
    m_countryCode->installEventFilter(new CountryCodeKeyFilter(m_countryCode));
    countryLayout->addWidget(m_useCountryCode, 0, 0);
    countryLayout->addWidget(m_countryCode, 0, 1);
    m_options->layout()->addWidget(country);

    for (QComboBox* box : {m_code.data(), m_prefix.data(), m_separator.data()}) {
        box->setEnabled(phoneSelected);
        QObject::connect(box, &QComboBox::currentIndexChanged, box,
                         [this, element]() { ListenerBase::guard([&]() { rebuildParameter(element); }); });
    }
    m_number->setEnabled(phoneSelected);
    m_useCountryCode->setEnabled(phoneSelected);
    m_countryCode->setEnabled(parser.isUseDefaultCountryCode());
    QObject::connect(m_useCountryCode, &QCheckBox::clicked, m_useCountryCode, [this, element]() {
        ListenerBase::guard([&]() {
            m_countryCode->setEnabled(m_useCountryCode->isChecked());
            rebuildParameter(element);
        });
    });
    // textChanged is also sent for changes made by code, so it is connected once the stored code
    // is in the field.
    QObject::connect(m_countryCode, &QLineEdit::textChanged, m_countryCode,
                     [this, element]() { ListenerBase::guard([&]() { rebuildParameter(element); }); });
    // Connected at the very end, because phoneToggle() uses the boxes and fields created above.
    QObject::connect(m_phoneRadio, &QRadioButton::toggled, m_phoneRadio, [this, element](bool selected) {
        ListenerBase::guard([&]() { phoneToggle(element, selected); });
    });
}

void AddressFormatPreferencePage::radioPicked(int element, const QString& formatterName)
{
    m_map.insert(formatKey(element), formatterName);
    updatePreview(element);
}

// Picking another radio switches this one off first, and that radio's click then stores its own
// name through radioPicked(). Switching on stores the phone format here, as no click handler does
// it.
void AddressFormatPreferencePage::phoneToggle(int element, bool selected)
{
    for (QComboBox* box : phoneCombos())
        box->setEnabled(selected);
    m_number->setEnabled(selected);
    m_useCountryCode->setEnabled(selected);
    // The code field needs both the phone format and the ticked check box.
    m_countryCode->setEnabled(selected && m_useCountryCode->isChecked());
    if (selected) {
        // The format goes in before the parameter, so the preview drawn by rebuildParameter()
        // already uses both.
        m_map.insert(formatKey(element), QLatin1String(PHONE_FORMATTER));
        rebuildParameter(element);
    } else {
        // The boxes keep their choices, so picking the phone format again while the element is
        // still shown rebuilds the same parameter.
        m_map.remove(parameterKey(element));
        updatePreview(element);
    }
}

// Writes the phone settings as five parts split by semicolons: three list positions, the use flag
// and the country code. "+49", "(0)123" and "/" with the box ticked and code "+49" give
// "1;3;1;true;+49".
void AddressFormatPreferencePage::rebuildParameter(int element)
{
    try {
        // While another formatter is picked, changes in these fields must not leave a parameter
        // behind.
        if (!m_code || !m_phoneRadio || !m_phoneRadio->isChecked())
            return;
        const QString code = JavaString::trim(m_countryCode->text());
        // A ticked box without a code counts as off, giving for instance "0;0;0;false;". An
        // unticked box still keeps the code that was typed.
        const bool use = m_useCountryCode->isChecked() && !code.isEmpty();
        const QString parameter = QString::number(m_code->currentIndex()) + QLatin1Char(';')
            + QString::number(m_prefix->currentIndex()) + QLatin1Char(';') + QString::number(m_separator->currentIndex())
            + QLatin1Char(';') + (use ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char(';') + code;
        m_map.insert(parameterKey(element), parameter);
        updatePreview(element);
    } catch (const std::exception& failure) {
        UiHelper::showException(failure);
    }
}

// Starts from a fresh sample each time, so formats apply to the plain values and not to the result
// of an earlier run. The element only decides which line is bold.
void AddressFormatPreferencePage::updatePreview(int element)
{
    std::unique_ptr<AddressVO> record = sampleRecord();
    AddressFormatter::apply(*record, m_map);
    // Leaves out null parts so that they add no extra blank: "12345" and "Musterstadt" give "12345
    // Musterstadt", and a null ZIP gives the city alone. Without any part the result is null.
    auto join = [&record](const QStringList& ids) {
        QStringList parts;
        for (const QString& id : ids) {
            const QString value = record->getField(id);
            if (!value.isNull())
                parts.append(value);
        }
        return parts.isEmpty() ? QString() : parts.join(QLatin1Char(' '));
    };
    const QString street = JavaString::trim(record->getStreet1Line());
    const QStringList values = {
        record->getField(QStringLiteral("AddressVO_Company")),
        join({QStringLiteral("AddressVO_Salutation"), QStringLiteral("AddressVO_First_Name"), QStringLiteral("AddressVO_Last_Name")}),
        street.isEmpty() ? QString() : street,
        join({QStringLiteral("AddressVO_Zip"), QStringLiteral("AddressVO_City")}),
        record->getField(QStringLiteral("AddressVO_State")),
        record->getField(QStringLiteral("AddressVO_Country")),
        record->getField(QStringLiteral("AddressVO_Email")),
        record->getField(QStringLiteral("AddressVO_Web_Site")),
        record->getField(QStringLiteral("AddressVO_Phone")),
        record->getField(QStringLiteral("AddressVO_Fax")),
        record->getField(QStringLiteral("AddressVO_Mobile"))};
    const int bold = previewLineOf(element);
    for (int i = 0; i < m_lines.size() && i < values.size(); ++i) {
        QLabel* line = m_lines[i];
        if (!line)
            continue;
        // A null value leaves the line's present text alone, while an empty one clears it.
        if (!values.at(i).isNull())
            line->setText(values.at(i));
        // Starts from the parent's font, so the lines differ from their surroundings in weight
        // only.
        QFont font = line->parentWidget() ? line->parentWidget()->font() : line->font();
        font.setBold(i == bold);
        line->setFont(font);
    }
}

// Without an entry each element falls back to its first formatter. Only the map changes here; the
// store follows with performOk().
void AddressFormatPreferencePage::resetFormats()
{
    for (int i = 0; i < AddressFormatElement::all().size(); ++i)
        m_map.remove(formatKey(i));
    // Also rebuilds the radios and the preview, which would otherwise still show the removed
    // choices.
    selectElement(true, 0);
}

// Saving has to come before the reload, which reads the formats back from the same store. Without
// a store there is nothing to write, and the page still reports success.
bool AddressFormatPreferencePage::performOk()
{
    if (PreferenceStore* prefs = getPreferenceStore()) {
        AddressFormatStore::save(*prefs, m_map);
        // The formatter keeps the formats it loaded first; the next record
        // is to be formatted by the ones just stored.
        AddressFormatter::reload(*prefs);
        // The element shown now is the one the page opens with next time.
        if (m_current >= 0)
            prefs->setValue(kLastSelected, m_current);
    }
    return true;
}
