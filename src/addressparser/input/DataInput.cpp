#include "DataInput.h"

#include "DataInputOwner.h"
#include "GridTable.h"
#include "InputRecordList.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

DataInput::DataInput(DataInputOwner* owner) : m_owner(owner) {}

DataInput::~DataInput()
{
    // The widgets belong to the view's widget tree; only the grid's
    // controller is ours.
    delete m_grid.data();
}

void DataInput::dispose(QWidget* widget)
{
    if (!widget)
        return;
    // Later, not now: the widget may be the one whose signal brought us here.
    widget->hide();
    if (QWidget* parent = widget->parentWidget(); parent && parent->layout())
        parent->layout()->removeWidget(widget);
    widget->deleteLater();
}

void DataInput::disposeHostChildren()
{
    if (!m_host)
        return;
    if (m_grid) {
        m_grid->deleteLater();
        m_grid = nullptr;
    }
    for (QWidget* child : m_host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        dispose(child);
    m_rawInput = nullptr;
}

void DataInput::disposeHost()
{
    if (!m_host)
        return;
    disposeHostChildren();
    if (m_tabFolder && m_tabPage == m_host) {
        const int index = m_tabFolder->indexOf(m_host);
        if (index >= 0)
            m_tabFolder->removeTab(index);
    }
    dispose(m_host);
    m_host = nullptr;
    m_tabPage = nullptr;
}

void DataInput::disposeRawInput()
{
    if (m_rawInput)
        dispose(m_rawInput);
    m_rawInput = nullptr;
}

void DataInput::createRawText(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(QStringLiteral("rawInput"));
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setMinimumHeight(100);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Dragging text out and dropping text in is the plain text edit's own.
    text->setPlainText(m_keptText.isNull() ? QStringLiteral("") : JavaString::trim(m_keptText));
    if (parent && parent->layout())
        parent->layout()->addWidget(text);
    m_rawInput = text;
    m_ranges.clear();
}

void DataInput::buildHost(QWidget* parent, const std::shared_ptr<InputRecordList>& records)
{
    auto* host = new QWidget(parent);
    host->setObjectName(QStringLiteral("dataInputHost"));
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    host->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The toolkit's system blue, as foreground: it marks the area's own
    // labels without colouring the text the user reads.
    QPalette palette = host->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    host->setPalette(palette);
    m_host = host;
    if (records && records->records.size() > 1) {
        auto* grid = new GridTable(this, records);
        m_grid = grid;
        layout->addWidget(grid->createContents(host));
    } else {
        createRawText(host);
    }
}

void DataInput::createContents(const std::shared_ptr<InputRecordList>& records, QTabWidget* tabFolder)
{
    disposeHost();
    disposeRawInput();
    if (!tabFolder)
        return;
    m_tabFolder = tabFolder;
    buildHost(tabFolder, records);
    m_tabPage = m_host;
    tabFolder->addTab(m_host, tabText());
}

void DataInput::createInput(const std::shared_ptr<InputRecordList>& records, QWidget* parent)
{
    disposeHost();
    disposeRawInput();
    if (!parent)
        return;
    buildHost(parent, records);
    if (parent->layout())
        parent->layout()->addWidget(m_host);
}

void DataInput::showRawInput()
{
    if (m_rawInput)
        return;
    if (!m_host)
        return; // nothing built yet: the next createInput shows the kept text
    disposeHostChildren();
    createRawText(m_host);
    updateTabText();
    m_host->updateGeometry();
    if (m_host->layout())
        m_host->layout()->activate();
}

void DataInput::setStyleRanges(const QList<StyleRange>& ranges)
{
    if (!m_rawInput)
        return;
    m_ranges = ranges;
    QList<QTextEdit::ExtraSelection> selections;
    const int size = m_rawInput->document()->characterCount() - 1;
    for (const StyleRange& range : ranges) {
        if (range.length <= 0 || range.start < 0 || range.start + range.length > size)
            continue;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(m_rawInput->document());
        selection.cursor.setPosition(range.start);
        selection.cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        selection.format.setForeground(range.foreground);
        selections.append(selection);
    }
    m_rawInput->setExtraSelections(selections);
}

QList<StyleRange> DataInput::styleRanges() const
{
    return m_rawInput ? m_ranges : QList<StyleRange>();
}

void DataInput::setText(const QString& text)
{
    if (m_busy) {
        m_keptText = text;
        return;
    }
    showRawInput();
    if (m_rawInput) {
        m_rawInput->setPlainText(text);
        m_rawInput->setExtraSelections({});
        m_ranges.clear();
    } else {
        // No area built yet: the text waits for it.
        m_keptText = text;
    }
}

void DataInput::recordChosen(const std::shared_ptr<AddressVO>& record)
{
    if (!record)
        return;
    m_busy = true;
    // The flag must fall whatever the owner does, or every later text would
    // only be kept and never shown.
    struct BusyReset {
        bool& flag;
        ~BusyReset() { flag = false; }
    } reset{m_busy};
    if (!m_owner)
        return;
    if (record->isParsed()) {
        m_owner->setModel(record, true);
    } else {
        setText(record->getRawInputText());
        m_owner->parseInput(true);
    }
}

QString DataInput::getText() const
{
    if (m_rawInput)
        return m_rawInput->toPlainText();
    return m_keptText;
}

void DataInput::updateTabText()
{
    if (!m_tabFolder || !m_tabPage)
        return;
    const int index = m_tabFolder->indexOf(m_tabPage);
    if (index >= 0)
        m_tabFolder->setTabText(index, tabText());
}

bool DataInput::isRawMode() const
{
    return !m_rawInput.isNull();
}

QString DataInput::tabText() const
{
    QString text = isRawMode() ? AddressParserMessages::getString(QStringLiteral("DataInput_Raw")) : QStringLiteral("Grid");
    if (PreferenceStoreFile::getPreferenceStore()->getString(QStringLiteral("IMPORT_EXTRACT_FIELDS_ENABLED")) == QLatin1String("true"))
        text += QStringLiteral(" / WebForm");
    return text;
}
