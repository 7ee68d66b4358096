#include "ExportSelector.h"

#include "ApplicationQuery.h"
#include "ExportApplication.h"
#include "ExportApplicationHost.h"
#include "ExportMessages.h"
#include "ExportSettingsTray.h"
#include "ExportViewHost.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"
#include "util/ExceptionTextHelper.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>

ExportSelector::ExportSelector(QWidget* parentArea, ExportContactProvider* provider, ApplicationQuery* registry,
                               PreferenceStore* store)
    : m_parentArea(parentArea)
    , m_provider(provider)
    , m_registry(registry)
    , m_store(store)
{
}

QWidget* ExportSelector::createControl()
{
    if (m_control)
        return m_control;
    auto* control = new QWidget(m_parentArea.data());
    auto* grid = new QGridLayout(control);
    grid->setContentsMargins(5, 0, 5, 0);
    grid->setSpacing(5);

    auto* combo = new QComboBox(control);
    combo->setEditable(false);
    grid->addWidget(combo, 0, 0);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), control,
                     [this](int) { ListenerBase::guard([this]() { notifyListeners(); }); });

    auto* button = new QToolButton(control);
    const QString exportText = ViewUtilsMessages::getString(QStringLiteral("Export"));
    button->setAutoRaise(true);
    button->setIcon(QIcon(UiHelper::getImage(QStringLiteral("export.gif"))));
    button->setText(exportText);
    button->setToolTip(exportText);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(button);
    QAction* showTray = menu->addAction(QStringLiteral("Show Export Tray"));
    showTray->setCheckable(true);
    button->setMenu(menu);
    grid->addWidget(button, 0, 1, Qt::AlignRight);
    QObject::connect(button, &QToolButton::clicked, control,
                     [this]() { ListenerBase::guard([this]() { startExport(); }); });
    QObject::connect(showTray, &QAction::triggered, control,
                     [this](bool checked) { ListenerBase::guard([this, checked]() { toggleTray(checked); }); });

    m_control = control;
    m_combo = combo;
    m_exportButton = button;
    m_showTrayAction = showTray;

    fill();
    const int index = m_store != nullptr ? m_store->getInt(QStringLiteral("export_index")) : 0;
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
    return control;
}

void ExportSelector::fill(const QString& name)
{
    if (!m_combo)
        return;
    int index = m_combo->currentIndex();
    QList<ApplicationDescriptor> descriptors = m_registry != nullptr ? m_registry->getEnabledApplications()
                                                                     : QList<ApplicationDescriptor>();
    std::stable_sort(descriptors.begin(), descriptors.end());
    m_descriptors = descriptors;
    m_combo->clear();
    for (const ApplicationDescriptor& d : std::as_const(m_descriptors))
        m_combo->addItem(d.getName());
    const int count = m_combo->count();
    int visible = 5;
    if (count > 5 && int(count * 0.8) > 5)
        visible = int(count * 0.8);
    m_combo->setMaxVisibleItems(visible);
    if (count > 0) {
        if (index < 0)
            index = 0;
        if (index >= count)
            index = count - 1;
        m_combo->setCurrentIndex(index);
    }
    notifyListeners();
    m_combo->setEnabled(count > 0);
    if (m_parentArea && m_parentArea->layout())
        m_parentArea->layout()->invalidate();
    if (!name.isNull())
        selectSamePage(name);
}

std::optional<ApplicationDescriptor> ExportSelector::getSelected() const
{
    if (!m_combo)
        return std::nullopt;
    const int index = m_combo->currentIndex();
    if (index < 0 || index >= m_descriptors.size())
        return std::nullopt;
    return m_descriptors[index];
}

void ExportSelector::selectSamePage(const QString& id)
{
    if (!m_combo || id.isNull() || JavaString::trim(id).isEmpty() || m_combo->count() == 0 || m_registry == nullptr)
        return;
    const QList<ApplicationDescriptor> group = m_registry->getDescriptorsWithSamePage(id);
    const QString current = m_combo->currentText();
    if (m_combo->currentIndex() >= 0) {
        for (const ApplicationDescriptor& d : group) {
            if (d.getName() == current)
                return;
        }
    }
    m_combo->setCurrentIndex(-1);
    for (const ApplicationDescriptor& d : group) {
        const int found = m_combo->findText(d.getName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0) {
            m_combo->setCurrentIndex(found);
            notifyListeners();
            return;
        }
    }
}

void ExportSelector::selectTarget(const QString& id)
{
    if (!m_combo || m_registry == nullptr)
        return;
    const std::shared_ptr<ExportApplication> target = m_registry->getApplication(id);
    if (!target || !target->isEnabled())
        return;
    const int found = m_combo->findText(target->getName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        m_combo->setCurrentIndex(found);
    notifyListeners();
}

void ExportSelector::startExport()
{
    if (m_parentArea)
        m_parentArea->setFocus();
    if (m_descriptors.isEmpty()) {
        bool opened = false;
        try {
            opened = m_provider != nullptr && m_provider->openApplicationIntegrationWizard();
        } catch (const std::exception& e) {
            static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressParser"));
            LOG->error(QStringLiteral("Exception while starting ApplicationIntegrationWizard.\nEx=")
                       + ExceptionTextHelper::fullStackTrace(KvException::fromStd(e)));
            return;
        }
        if (!opened) {
            const QString message = ExportMessages::getString(QStringLiteral("ExportSelector_No_export_target_is_enabled"));
            QMessageBox box(QMessageBox::Information, ViewUtilsMessages::getString(QStringLiteral("Export")), message,
                            QMessageBox::Ok, m_parentArea ? m_parentArea->window() : nullptr);
            DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("info"), box.windowTitle(), message, QString()});
        }
        return;
    }
    const std::optional<ApplicationDescriptor> selected = getSelected();
    if (!selected) {
        fill();
        return;
    }
    const std::shared_ptr<ExportApplication> target = m_registry->getApplication(selected->getId());
    if (!target)
        return; // the registry has reported why
    std::unique_ptr<AddressVO> form = m_provider != nullptr ? m_provider->readForm() : nullptr;
    std::shared_ptr<AddressVO> copy = form ? std::shared_ptr<AddressVO>(form->copy()) : std::make_shared<AddressVO>();
    target->setContact(copy);
    target->startExport(m_parentArea ? m_parentArea->window() : nullptr);
}

void ExportSelector::saveIndex()
{
    if (m_store != nullptr)
        m_store->setValue(QStringLiteral("export_index"), m_combo ? m_combo->currentIndex() : -1);
}

void ExportSelector::addListener(ExportSelectionListener* listener)
{
    if (listener != nullptr && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void ExportSelector::removeListener(ExportSelectionListener* listener)
{
    m_listeners.removeAll(listener);
}

void ExportSelector::notifyListeners()
{
    const QList<ExportSelectionListener*> listeners = m_listeners;
    for (ExportSelectionListener* listener : listeners)
        listener->selectionChanged(this);
}

void ExportSelector::toggleTray(bool checked)
{
    ExportTrayHost* host = m_provider != nullptr ? m_provider->getTrayHost() : nullptr;
    if (host == nullptr)
        return;
    if (!checked) {
        host->closeTray(ExportSettingsTray::TRAY_ID);
        return;
    }
    auto tray = std::make_shared<ExportSettingsTray>();
    tray->setApplication(ExportHostHolder::hasDefault() ? ExportHostHolder::getDefault() : nullptr);
    tray->setHost(host);
    tray->setSelector(this);
    QPointer<QAction> action = m_showTrayAction;
    tray->addListener([action](ExportSettingsTray*) {
        if (action)
            action->setChecked(false);
    });
    host->openTray(tray);
}
