#pragma once

#include "AddressFormatLinkListener.h"
#include "ParserPageBase.h"
#include "addressparser/model/AddressFormatter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <memory>
#include <vector>

class AddressVO;

/// The page of the formats applied to each group of contact fields, with
/// a preview on a sample contact.
class AddressFormatPreferencePage : public ParserPageBase {
public:
    static constexpr const char* PHONE_FORMATTER = "Telefon";

    AddressFormatPreferencePage();
    ~AddressFormatPreferencePage() override;

    bool performOk() override;
    QString helpPage() const override { return QStringLiteral("pref_format_adresse.htm"); }

    /// Shows the options of element (an index of the format groups) and
    /// its preview; with selectInList also selects it in the list.
    void selectElement(bool selectInList, int element);
    void updatePreview(int element);
    /// Drops every group's chosen formatter and shows the first group.
    void resetFormats();

    FormatTable& getMap() { return m_map; }
    int currentElement() const { return m_current; }
    QListWidget* elementList() const { return m_list.data(); }
    QList<QRadioButton*> formatterRadios() const;
    QRadioButton* phoneFormatRadio() const { return m_phoneRadio.data(); }
    /// Code, Prefix, Separator.
    QList<QComboBox*> phoneCombos() const { return {m_code.data(), m_prefix.data(), m_separator.data()}; }
    QLineEdit* numberField() const { return m_number.data(); }
    QCheckBox* countryCodeBox() const { return m_useCountryCode.data(); }
    QLineEdit* countryCodeText() const { return m_countryCode.data(); }
    QList<QLabel*> previewLines() const;

    /// Whether a key typed into the country-code field passes, text being
    /// the field's current text.
    static bool acceptsCountryCodeKey(const QString& text, int key, const QString& typed);
    /// The contact the preview formats.
    static std::unique_ptr<AddressVO> sampleRecord();
    /// The preview line of an element.
    static int previewLineOf(int element);

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    static bool isPhoneElement(int element);
    void radioPicked(int element, const QString& formatterName);
    void phoneToggle(int element, bool selected);
    void rebuildParameter(int element);
    void buildPhoneOptions(int element, bool phoneSelected);

    FormatTable m_map;
    int m_current = -1;
    QPointer<QListWidget> m_list;
    QPointer<QGroupBox> m_options;
    QList<QPointer<QLabel>> m_lines;
    std::vector<std::unique_ptr<AddressFormatLinkListener>> m_lineListeners;
    QList<QPointer<QRadioButton>> m_radios;
    QPointer<QRadioButton> m_phoneRadio;
    QPointer<QComboBox> m_code;
    QPointer<QComboBox> m_prefix;
    QPointer<QComboBox> m_separator;
    QPointer<QLineEdit> m_number;
    QPointer<QCheckBox> m_useCountryCode;
    QPointer<QLineEdit> m_countryCode;
};
