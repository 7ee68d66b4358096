#pragma once

#include "ExportSelector.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class ExportApplicationHost;
class ExportSettingsContribution;
class ExportTrayHost;

/// A side-tray page with the settings of the target selected in the export
/// selector; it follows the selection while open. Without a settings
/// contribution it shows "No Export Settings available". GUI thread only.
class ExportSettingsTray : public ExportSelectionListener {
public:
    static constexpr const char* TRAY_ID = "ExportTrayID";
    using ClosedListener = std::function<void(ExportSettingsTray* source)>;
    /// Names one added closed listener, for removing it again.
    using ListenerId = quint64;

    ExportSettingsTray() = default;
    ~ExportSettingsTray() override;

    virtual QString getTitle() const { return QStringLiteral("Export Settings"); }
    virtual QString getId() const { return QLatin1String(TRAY_ID); }
    virtual ListenerId addListener(ClosedListener listener);
    /// Forgets the listener; an unknown (or already removed) id changes nothing.
    virtual void removeListener(ListenerId id);
    virtual QWidget* createContents(QWidget* parent);
    virtual void setSelector(ExportSelector* selector) { m_selector = selector; }
    virtual void setHost(ExportTrayHost* host) { m_host = host; }
    virtual void setApplication(ExportApplicationHost* application) { m_application = application; }
    /// Whether the page may close; tells the closed listeners when it does.
    virtual bool close();
    void refresh();

    void selectionChanged(ExportSelector*) override { refresh(); }
    QWidget* content() const { return m_content.data(); }
    int refreshCount() const { return m_refreshCount; }

private:
    ExportTrayHost* m_host = nullptr;
    ExportApplicationHost* m_application = nullptr;
    ExportSelector* m_selector = nullptr;
    std::shared_ptr<ExportSettingsContribution> m_contribution;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_content;
    QList<QPair<ListenerId, ClosedListener>> m_listeners;
    ListenerId m_nextListenerId = 1;
    bool m_listening = false;
    int m_refreshCount = 0;
};
