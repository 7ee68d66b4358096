#pragma once

#include "ApplicationDescriptor.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>

class ApplicationQuery;
class ExportContactProvider;
class ExportSelector;
class PreferenceStore;

class ExportSelectionListener {
public:
    virtual ~ExportSelectionListener() = default;
    virtual void selectionChanged(ExportSelector* selector) = 0;
};

/// The drop-down of the enabled export targets and the Export button of the
/// main view's tool bar (GUI thread only). Its drop-down arrow holds the
/// check item "Show Export Tray".
class ExportSelector {
public:
    ExportSelector(QWidget* parentArea, ExportContactProvider* provider, ApplicationQuery* registry,
                   PreferenceStore* store);
    virtual ~ExportSelector() = default;

    /// Rebuilds the list from the enabled targets; with a name, then selectSamePage(name).
    virtual void fill(const QString& name = QString());
    virtual std::optional<ApplicationDescriptor> getSelected() const;
    virtual void selectSamePage(const QString& id);
    virtual void removeListener(ExportSelectionListener* listener);
    /// Builds the control once; the caller lays it out.
    virtual QWidget* createControl();
    /// The Export command: a new target with a copy of the form's record.
    virtual void startExport();
    virtual void selectTarget(const QString& id);
    virtual void addListener(ExportSelectionListener* listener);
    /// "export_index" = the selected row (-1 for none).
    virtual void saveIndex();

    ExportContactProvider* getContactProvider() const { return m_provider; }
    QList<ApplicationDescriptor> getDescriptors() const { return m_descriptors; }
    ApplicationQuery* getRegistry() const { return m_registry; }
    QComboBox* combo() const { return m_combo.data(); }
    QToolButton* exportButton() const { return m_exportButton.data(); }
    QAction* showTrayAction() const { return m_showTrayAction.data(); }

private:
    void notifyListeners();
    void toggleTray(bool checked);

    QPointer<QWidget> m_parentArea;
    ExportContactProvider* m_provider;
    ApplicationQuery* m_registry;
    PreferenceStore* m_store;
    QPointer<QWidget> m_control;
    QPointer<QComboBox> m_combo;
    QPointer<QToolButton> m_exportButton;
    QPointer<QAction> m_showTrayAction;
    QList<ApplicationDescriptor> m_descriptors;
    QList<ExportSelectionListener*> m_listeners;
};
