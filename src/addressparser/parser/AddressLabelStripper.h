#pragma once

#include <QStringList>

/// The address labels that steps strip from the start of a text.
class AddressLabelStripper {
public:
    /// "anschrift:", "adresse:", "address:" in this order, then the company
    /// labels of web forms.
    static const QStringList& labels();
    /// The labels removed from the start, repeatedly, in any case; null
    /// when nothing remains.
    static QString strip(const QString& text);
};
