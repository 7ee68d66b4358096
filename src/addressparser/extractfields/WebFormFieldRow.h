#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

class ExtractFieldsDisplayDialog2;
class ExtractorField;

/// One row of the second label dialog: a field, its label and the labels
/// edited for it (none or a list), kept until the dialog's OK.
class WebFormFieldRow {
public:
    WebFormFieldRow(ExtractorField* field, const QString& label, std::optional<QStringList> identifiers,
                    ExtractFieldsDisplayDialog2* dialog)
        : m_field(field), m_label(label), m_identifiers(std::move(identifiers)), m_dialog(dialog)
    {
    }

    ExtractorField* getField() const { return m_field; }
    QString getLabel() const { return m_label; }
    const std::optional<QStringList>& getIdentifiers() const { return m_identifiers; }
    void setIdentifiers(std::optional<QStringList> identifiers) { m_identifiers = std::move(identifiers); }
    ExtractFieldsDisplayDialog2* getDialog() const { return m_dialog; }
    /// The labels joined by ", "; "" for none.
    QString getText() const { return m_identifiers ? m_identifiers->join(QStringLiteral(", ")) : QStringLiteral(""); }

private:
    ExtractorField* m_field;
    QString m_label;
    std::optional<QStringList> m_identifiers;
    ExtractFieldsDisplayDialog2* m_dialog;
};

Q_DECLARE_METATYPE(WebFormFieldRow*)
