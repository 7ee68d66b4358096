#pragma once

#include <QString>

class AddressFieldHolder;

/// The texts of the table panel's cells: the label in column 0, the value
/// (tabs, carriage returns as blanks, line feeds as commas) or a list's
/// items joined by commas in column 1.
class KeyValueTableLabelProvider {
public:
    /// Null for no row; "???" for a column the panel does not have.
    static QString getColumnText(const AddressFieldHolder* row, int column);
};
