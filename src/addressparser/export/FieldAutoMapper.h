#pragma once

#include <QStringList>

/// Guesses the contact field that a database field's name stands for (the
/// parser's keyword lists do it in the program; tests bring their own).
class FieldAutoMapper {
public:
    virtual ~FieldAutoMapper() = default;
    /// One contact field key per name, in order; a null text for a name
    /// that is not recognised.
    virtual QStringList autoMap(const QStringList& names) = 0;
};
