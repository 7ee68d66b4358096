#pragma once

#include <QString>
#include <optional>

class AddressFieldHolder;

/// The texts of the tree panel's cells. A list row joins its non-empty
/// items' cleaned texts with commas; the item rows below it show their text
/// in column 1 only.
class KeyValueTreeLabelProvider {
public:
    /// Null for no row; "???" for a column the panel does not have.
    static QString getColumnText(const AddressFieldHolder* row, int column);
    /// The cell text of one item row below a list row.
    static QString getItemText(const QString& item, int column);
    /// Tabs and carriage returns become blanks, line feeds commas; the
    /// empty text for an absent one.
    static QString cleanUp(const QString& text);
    /// The cells both panels show alike: none for no row, the label in
    /// column 0, "???" beyond column 1; nullopt for a Value cell.
    static std::optional<QString> commonText(const AddressFieldHolder* row, int column);
};
