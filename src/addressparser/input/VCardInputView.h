#pragma once

#include "DataInputTarget.h"
#include "VCardTable.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class DataInputHelpListener;
class InputPageOwner;
class QTableWidget;
class QWidget;

/// The vCard input page: Load VCard File, help, and a table with one row per
/// card. Loaded, pasted, dropped or captured vCard text fills the table; the
/// record of a chosen row goes to the main view as it is, without a parse.
class VCardInputView : public QObject, public DataInputTarget {
    Q_OBJECT
public:
    /// Reads the whole text of a file the user picks; null when none is read.
    using FileReader = std::function<QString(QWidget* parent)>;

    explicit VCardInputView(InputPageOwner* mainView, QObject* parent = nullptr);
    ~VCardInputView() override;

    QWidget* createContents(QWidget* parent);
    void setCapturedText(const QString& text) override { setText(text); }
    void setText(const QString& text);
    void clear() override;
    /// The selected row's record becomes the main view's record (exported
    /// after when the settings say so).
    void parseSelectedRow();

    InputPageOwner* getMainView() const { return m_mainView; }
    QList<VCardTableRow>& getRows() { return m_rows; }
    VCardTable* getTable() const { return m_table.get(); }

    void loadFile(QWidget* dialogParent);
    /// The reader behind Load VCard File; the default asks with a file dialog.
    static void setFileReader(FileReader reader);

private:
    InputPageOwner* m_mainView;
    QList<VCardTableRow> m_rows;
    QPointer<QTableWidget> m_control;
    std::unique_ptr<VCardTable> m_table;
    std::shared_ptr<VCardFileLoadListener> m_loadListener;
    std::shared_ptr<DataInputHelpListener> m_helpListener;
};
