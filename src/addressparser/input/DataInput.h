#pragma once

#include "StyleRange.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QPointer>
#include <QString>
#include <memory>

#include "GridTable.h"

class AddressVO;
class DataInputOwner;
class QPlainTextEdit;
class QTabWidget;
class QWidget;
struct InputRecordList;

/// The main view's data-input area: either the raw input text (raw mode) or,
/// for more than one record, the grid of records (grid mode), built into a
/// host widget of its own. GUI thread only.
class DataInput {
public:
    explicit DataInput(DataInputOwner* owner);
    virtual ~DataInput();
    DataInput(const DataInput&) = delete;
    DataInput& operator=(const DataInput&) = delete;

    /// Back to raw mode (nothing when the raw input is there): the grid goes,
    /// a new raw input shows the kept text.
    virtual void showRawInput();
    /// Builds the content as a new tab of `tabFolder`.
    virtual void createContents(const std::shared_ptr<InputRecordList>& records, QTabWidget* tabFolder);
    /// Builds the content into `parent` (the view's input-tab holder); the
    /// caller lays `parent` out.
    virtual void createInput(const std::shared_ptr<InputRecordList>& records, QWidget* parent);
    /// Replaces the marks of the raw input; an empty list removes them.
    virtual void setStyleRanges(const QList<StyleRange>& ranges);
    QList<StyleRange> styleRanges() const;
    /// While a chosen record is handed on, only keeps the text; otherwise
    /// shows it in the raw input (leaving grid mode).
    virtual void setText(const QString& text);
    virtual void recordChosen(const std::shared_ptr<AddressVO>& record);
    /// The raw input's text, else the kept text (null until one was kept).
    virtual QString getText() const;
    virtual void disposeRawInput();
    virtual void disposeHostChildren();
    virtual void disposeHost();
    virtual void updateTabText();
    virtual bool isRawMode() const;
    virtual void createRawText(QWidget* parent);
    virtual void setOwner(DataInputOwner* owner) { m_owner = owner; }

    /// The tab's label: "Raw"/"Grid", with " / WebForm" when the web-form
    /// extraction is enabled.
    QString tabText() const;
    bool isBusy() const { return m_busy; }
    QPlainTextEdit* rawInput() const { return m_rawInput; }
    GridTable* gridTable() const { return m_grid; }
    QWidget* host() const { return m_host; }

private:
    void buildHost(QWidget* parent, const std::shared_ptr<InputRecordList>& records);
    static void dispose(QWidget* widget);

    DataInputOwner* m_owner;
    QPointer<QWidget> m_host;
    QPointer<QPlainTextEdit> m_rawInput;
    QPointer<QTabWidget> m_tabFolder;
    QPointer<QWidget> m_tabPage; // the host when it is a tab of m_tabFolder
    QString m_keptText;
    bool m_busy = false;
    QPointer<GridTable> m_grid;
    QList<StyleRange> m_ranges;
};
