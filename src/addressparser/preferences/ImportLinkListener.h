#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

/// A double click on its control opens the preference dialog at the import
/// page. The owner's opener knows the main view; the listener belongs to the
/// control.
class ImportLinkListener : public QObject {
    Q_OBJECT
public:
    using DialogOpener = std::function<void(const QString& nodeId)>;
    ImportLinkListener(QWidget* control, DialogOpener openDialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DialogOpener m_openDialog;
};
