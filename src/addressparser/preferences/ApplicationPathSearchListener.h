#pragma once

#include "viewutils/ListenerBase.h"

#include <QLineEdit>
#include <QPointer>

class ApplicationPathPreferencePage;

/// The Search button of the application path page.
class ApplicationPathSearchListener : public ListenerBase {
public:
    ApplicationPathSearchListener(ApplicationPathPreferencePage* page, QLineEdit* nameText)
        : m_page(page), m_nameText(nameText)
    {
    }

protected:
    void handle(const SelectionEvent& event) override;

private:
    ApplicationPathPreferencePage* m_page;
    QPointer<QLineEdit> m_nameText;
};
