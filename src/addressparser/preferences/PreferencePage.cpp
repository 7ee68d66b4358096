/*
 * Common base of the preference pages: createControl wraps the contents of a subclass with an
 * optional description and the Restore Defaults and Apply buttons. State set through the setters
 * is stored in the page first and then announced to the container, which reads it back through the
 * getters. Without a container the setters only store.
 */
#include "PreferencePage.h"

#include "PreferencePageContainer.h"
#include "viewutils/ListenerBase.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PreferencePage::PreferencePage() = default;

PreferencePage::~PreferencePage()
{
    // The control belongs to the dialog's page stack; it must not outlive the
    // page whose listeners it calls.
    delete m_control.data();
}

// Builds once; later calls return at once.
void PreferencePage::createControl(QWidget* parent)
{
    if (m_control)
        return;
    auto* control = new QWidget(parent);
    control->setObjectName(QStringLiteral("preferencePageControl"));
    auto* layout = new QVBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_description.isEmpty()) {
        auto* description = new QLabel(m_description, control);
        description->setObjectName(QStringLiteral("pageDescription"));
        description->setWordWrap(true);
        layout->addWidget(description);
    }
    // Set before createContents runs, so a subclass can already get the control there.
    m_control = control;
    QWidget* contents = createContents(control);
    if (contents)
        layout->addWidget(contents, 1);
    layout->addStretch(0);
    if (m_createDefaultAndApply) {
        auto* row = new QHBoxLayout();
        row->addStretch(1);
        // The texts of Qt's own standard buttons, so Qt's catalogue translates them.
        m_defaultsButton = new QPushButton(QCoreApplication::translate("QPlatformTheme", "Restore Defaults"), control);
        m_defaultsButton->setObjectName(QStringLiteral("restoreDefaults"));
        m_applyButton = new QPushButton(QCoreApplication::translate("QPlatformTheme", "Apply"), control);
        m_applyButton->setObjectName(QStringLiteral("apply"));
        // Buttons in a dialog are auto-default unless told otherwise; switched off, Enter stays
        // with the dialog's OK button.
        m_defaultsButton->setAutoDefault(false);
        m_applyButton->setAutoDefault(false);
        row->addWidget(m_defaultsButton);
        row->addWidget(m_applyButton);
        layout->addLayout(row);
        connect(m_defaultsButton, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { performDefaults(); }); });
        connect(m_applyButton, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { performApply(); }); });
        // Contents may have called setValid(false) before the Apply button existed; this catches
        // up.
        updateApplyButton();
    }
}

// Restores no values itself; subclasses do that for their own controls.
void PreferencePage::performDefaults()
{
    updateApplyButton();
}

// The container hears only of real changes, while Apply is refreshed on each call.
void PreferencePage::setValid(bool valid)
{
    const bool changed = m_valid != valid;
    m_valid = valid;
    updateApplyButton();
    if (changed && m_container)
        m_container->updateButtons();
}

void PreferencePage::setErrorMessage(const QString& message)
{
    m_errorMessage = message;
    if (m_container)
        m_container->updateMessage();
}

void PreferencePage::setMessage(const QString& message)
{
    m_message = message;
    if (m_container)
        m_container->updateMessage();
}

void PreferencePage::setTitle(const QString& title)
{
    m_title = title;
    if (m_container)
        m_container->updateTitle();
}

// The container's store wins; the page's own is the fallback when there is no container or it has
// no store.
PreferenceStore* PreferencePage::getPreferenceStore() const
{
    if (m_container) {
        if (PreferenceStore* store = m_container->getPreferenceStore())
            return store;
    }
    return m_store;
}

// The button is missing before createControl and on pages made without the button row.
void PreferencePage::updateApplyButton()
{
    if (m_applyButton)
        m_applyButton->setEnabled(m_valid);
}

// The layout keeps the hidden control's space, so its neighbours do not move when it is hidden or
// shown.
void PreferencePage::hideKeepingPlace(QWidget* control)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    control->setVisible(false);
}

// For the id "x" the key is "app.x.enabled".
QString PreferencePage::enabledKey(const QString& applicationId)
{
    return QStringLiteral("app.") + applicationId + QStringLiteral(".enabled");
}
