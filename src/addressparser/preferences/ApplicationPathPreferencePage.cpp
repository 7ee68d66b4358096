#include "ApplicationPathPreferencePage.h"

#include "ApplicationEnabledCheckListener.h"
#include "ApplicationPathModifyListener.h"
#include "ApplicationPathSearchListener.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/SearchFileUtil.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
QString text(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

ApplicationPathPreferencePage::FileSearch& fileSearch()
{
    static ApplicationPathPreferencePage::FileSearch search;
    return search;
}

QString pathKey(const QString& id)
{
    return QStringLiteral("app.") + id + QStringLiteral(".path");
}
} // namespace

void ApplicationPathPreferencePage::setFileSearch(FileSearch search)
{
    fileSearch() = std::move(search);
}

QString ApplicationPathPreferencePage::searchFile(const QStringList& excluded, const QString& name, QWidget* shell)
{
    return fileSearch() ? fileSearch()(excluded, name, shell) : SearchFileUtil::chooseAndSearch(shell, name, excluded);
}

ApplicationPathPreferencePage::ApplicationPathPreferencePage() = default;
ApplicationPathPreferencePage::~ApplicationPathPreferencePage() = default;

void ApplicationPathPreferencePage::setAlwaysEnabled()
{
    m_alwaysEnabled = true;
    noDefaultAndApplyButton();
}

QWidget* ApplicationPathPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("applicationPathPage"));
    m_composite = composite;
    auto* grid = new QGridLayout(composite);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);

    m_enableBox = new QCheckBox(text("enabled"), composite);
    m_enableBox->setObjectName(QStringLiteral("enabled"));
    grid->addWidget(m_enableBox, 0, 0, 1, 3);
    m_enabledListener = std::make_unique<ApplicationEnabledCheckListener>(this);
    m_enabledListener->attach(m_enableBox.data(), &QCheckBox::toggled);
    if (m_alwaysEnabled)
        hideKeepingPlace(m_enableBox);

    grid->addWidget(new QLabel(text("ApplicationPathPreferencePage_Application_Name"), composite), 1, 0);
    m_nameText = new QLineEdit(m_applicationName.isNull() ? QString("") : m_applicationName, composite);
    m_nameText->setObjectName(QStringLiteral("applicationName"));
    m_nameText->setReadOnly(!m_nameEditable);
    grid->addWidget(m_nameText, 1, 1);
    m_searchButton = new QPushButton(text("ApplicationPathPreferencePage_Search"), composite);
    m_searchButton->setObjectName(QStringLiteral("search"));
    m_searchButton->setAutoDefault(false);
    grid->addWidget(m_searchButton, 1, 2);
    m_searchListener = std::make_unique<ApplicationPathSearchListener>(this, m_nameText.data());
    m_searchListener->attach(m_searchButton.data(), &QPushButton::clicked);

    m_pathLabel = new QLabel(text("Path"), composite);
    grid->addWidget(m_pathLabel, 2, 0);
    m_pathText = new QLineEdit(composite);
    m_pathText->setObjectName(QStringLiteral("path"));
    grid->addWidget(m_pathText, 2, 1);
    // Qt has no text of its own for this button; our bundles have one.
    m_browseButton = new QPushButton(text("Browse"), composite);
    m_browseButton->setObjectName(QStringLiteral("browse"));
    m_browseButton->setAutoDefault(false);
    grid->addWidget(m_browseButton, 2, 2);
    connect(m_browseButton, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { browse(); }); });
    m_modifyListener = std::make_unique<ApplicationPathModifyListener>(this);
    m_modifyListener->attach(m_pathText.data(), &QLineEdit::textChanged);

    loadValues();
    return composite;
}

void ApplicationPathPreferencePage::browse()
{
    const QString chosen = QFileDialog::getOpenFileName(m_browseButton, QString(), m_pathText->text());
    if (!chosen.isEmpty())
        setApplicationPath(chosen);
}

QString ApplicationPathPreferencePage::getApplicationPath() const
{
    return m_pathText ? m_pathText->text() : QString();
}

void ApplicationPathPreferencePage::setApplicationPath(const QString& path)
{
    if (m_pathText)
        m_pathText->setText(path);
}

void ApplicationPathPreferencePage::loadValues()
{
    const QString id = getApplicationId();
    PreferenceStore* store = getPreferenceStore();
    const bool enabled = m_alwaysEnabled || (store && store->getBoolean(enabledKey(id)));
    {
        const QSignalBlocker block(m_enableBox);
        m_enableBox->setChecked(enabled);
    }
    {
        const QSignalBlocker block(m_pathText);
        m_pathText->setText(store ? JavaString::trim(store->getString(pathKey(id))) : QString(""));
    }
    updateState();
}

void ApplicationPathPreferencePage::updateState()
{
    if (!m_enableBox)
        return;
    const bool on = m_enableBox->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pathLabel.data()), static_cast<QWidget*>(m_pathText.data()),
                       static_cast<QWidget*>(m_browseButton.data())})
        w->setEnabled(on);
    if (!on) {
        setErrorMessage(QString());
        setValid(true);
        return;
    }
    checkPath(true);
}

void ApplicationPathPreferencePage::checkPath(bool focus)
{
    if (!m_enableBox || !m_enableBox->isChecked())
        return;
    if (!JavaString::trim(m_pathText->text()).isEmpty()) {
        setValid(true);
        setErrorMessage(QString());
        return;
    }
    setErrorMessage(text("ApplicationPathPreferencePage_Please_enter_the_applicationpath"));
    setValid(false);
    if (focus)
        m_pathText->setFocus();
}

void ApplicationPathPreferencePage::saveValues()
{
    PreferenceStore* store = getPreferenceStore();
    if (!store || !m_pathText)
        return;
    const QString id = getApplicationId();
    const QString path = JavaString::trim(m_pathText->text());
    store->setValue(pathKey(id), path.isNull() ? QString("") : path);
    store->setValue(enabledKey(id), m_enableBox->isChecked());
}

bool ApplicationPathPreferencePage::performOk()
{
    saveValues();
    return true;
}

void ApplicationPathPreferencePage::performDefaults()
{
    if (m_enableBox) {
        m_enableBox->setChecked(m_alwaysEnabled);
        const QString path = getDefaultPath();
        m_pathText->setText(path.isNull() ? QString("") : path);
        // The text may not have changed: the state follows the defaults anyway.
        updateState();
    }
    PreferencePage::performDefaults();
}

void ApplicationPathPreferencePage::searchApplication()
{
    if (!m_nameText)
        return;
    const QString name = JavaString::trim(m_nameText->text());
    QWidget* shell = m_composite ? m_composite->window() : nullptr;
    if (name.isEmpty()) {
        const QString title = text("ApplicationPathPreferencePage_Applicationname_missing");
        const QString message =
            text("ApplicationPathPreferencePage_Please_enter_a_name_for_the_application_you_want_to_search_for");
        QMessageBox box(QMessageBox::Information, title, message, QMessageBox::Ok, shell);
        DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("info"), title, message, QString()});
        return;
    }
    const QString found = searchFile(QStringList(), name, shell);
    if (!found.isNull())
        setApplicationPath(found);
}

void ApplicationEnabledCheckListener::handle(const SelectionEvent&)
{
    m_page->checkPath(false);
    m_page->updateState();
}

void ApplicationPathModifyListener::handle(const SelectionEvent&)
{
    m_page->checkPath(false);
    m_page->updateState();
}

void ApplicationPathSearchListener::handle(const SelectionEvent&)
{
    m_page->searchApplication();
}
