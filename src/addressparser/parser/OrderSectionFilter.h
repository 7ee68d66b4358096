#pragma once

#include <QStringList>

/// Order mails and invoices name the party who ordered and pays and, apart
/// from it, where the goods go: a building site, a gift's receiver, a
/// pickup point. The record is the ordering party, so the lines of a
/// delivery section to another receiver are dropped once the billing
/// section has lines of its own; a section that only points to the other
/// one ("wie Rechnungsanschrift") leaves everything as it is. The lines that point the
/// customer to the shop's service ("Fragen zur Bestellung: …") go as well.
class OrderSectionFilter {
public:
    /// The lines without the delivery section and the service lines. A
    /// section is its heading line ("Lieferadresse:", "Ship to:") and, when
    /// the heading stands alone, the lines up to the next blank line (an
    /// empty element) or heading. Blank elements stay.
    static QStringList dropDeliverySection(const QStringList& lines);
};
