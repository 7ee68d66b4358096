#pragma once

#include <QList>
#include <QVariant>

class ItemListModel;

/// The GUI-thread step of SelectItemDialog::select: opens the dialog on the
/// active window and sets the four outcome flags.
class SelectItemRunner {
public:
    SelectItemRunner(const ItemListModel& settings, const QList<QVariant>& elements)
        : m_settings(settings), m_elements(elements)
    {
    }
    void run();

    bool firstButton = false;
    bool secondButton = false;
    QVariant result;
    bool cancelled = false;

private:
    const ItemListModel& m_settings;
    QList<QVariant> m_elements;
};
