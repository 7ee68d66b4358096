#pragma once

#include "addressparser/model/AddressFieldHolder.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FieldAutoMapper;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

/// Lets the user choose, for every field of a target database, the contact
/// field that fills it: one row per database field with a list of contact
/// fields, an arrow and the field's name. Required fields that are unmapped
/// show red and keep OK disabled. The caller's rows are changed in place:
/// by the user's choices while the dialog is open, and all of them on OK.
class DatabaseMappingTableDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAutomapId = 1000;
    static constexpr int kClearId = 1001;

    /// `rows` and `choiceKeys` must not be null (assertions "KeyValuePairs"
    /// and "Mapping"); every choice key needs a text in `labels`. No
    /// required ids (nullopt) turns the check off. `mapper` guesses fields
    /// for Automap Fields; without one nothing is guessed.
    DatabaseMappingTableDialog(QWidget* parent, const QString& description, std::vector<AddressFieldHolder>* rows,
                               const QStringList* choiceKeys, const QHash<QString, QString>& labels,
                               const QString& windowTitle, const QString& title, const QString& leftHeading,
                               const QString& rightHeading, std::optional<QStringList> mandatoryIds,
                               std::shared_ptr<FieldAutoMapper> mapper = nullptr);

    /// Shows the text in the error line and disables OK; null hides the
    /// line and enables OK.
    void setErrorMessage(const QString& text);
    bool isMappingValid() const { return m_errorMessage.isNull(); }
    /// Every list back to its first item ("no mapping").
    void clearMapping();
    /// Lets the mapper guess a field for every row and selects it in the list.
    void autoMapFields();
    /// Colours the unmapped required rows and names them in the error line.
    void validateMandatoryFields();
    /// OK: writes every row from its list, unless that would leave a
    /// required row unmapped; then the rows stay as they are, the error
    /// line names the rows and the dialog stays open.
    void okPressed();
    void accept() override;

    QComboBox* listOf(int row) const;
    QLineEdit* nameFieldOf(int row) const;
    QList<QFrame*> rowGroups() const { return m_groups; }
    QWidget* errorLine() const { return m_errorLine; }
    QLabel* errorLabel() const { return m_errorText; }
    QLabel* noFieldsLabel() const { return m_noFields; }
    QPushButton* automapButton() const { return m_automap; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    void createDialogArea();
    void createButtonsForButtonBar(QLayout* layout);
    void createMappingRows(QFrame* group, int first, int end);
    /// The key the list of `row` shows; null for "no mapping".
    QString listValue(int row) const;
    void rowSelected(int row);
    /// Validation over the values `valueOf` gives per row.
    void validate(const std::function<QString(int)>& valueOf);

    std::vector<AddressFieldHolder>* m_rows;
    QString m_description;
    QStringList m_choiceKeys;
    QHash<QString, QString> m_labels;
    QStringList m_choiceLabels;
    QHash<QString, QString> m_labelToKey;
    QString m_title;
    QString m_leftHeading;
    QString m_rightHeading;
    std::optional<QStringList> m_mandatoryIds;
    std::shared_ptr<FieldAutoMapper> m_mapper;

    std::vector<QComboBox*> m_lists; // by row
    std::vector<QLineEdit*> m_nameFields;
    QHash<QComboBox*, int> m_listRows;
    QList<QFrame*> m_groups;
    QWidget* m_errorLine = nullptr;
    QLabel* m_errorText = nullptr;
    QLabel* m_noFields = nullptr;
    QPushButton* m_automap = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QString m_errorMessage;
};
