#pragma once

#include <QString>
#include <array>

/// The vCard property names, in the order the vCard code indexes them.
class StringConstants {
public:
    static constexpr int COUNT = 26;
    /// The property name at `index` (0 "N" ... 25 "KEY"); absent outside the table.
    static QString at(int index);
    static const std::array<const char*, COUNT>& names();
};
