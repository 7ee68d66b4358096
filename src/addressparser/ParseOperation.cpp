/*
 * Carries a parse from the view's input to its form, switching between the worker thread and the
 * GUI thread. ParseOperation::run reads the input through ParseInputReader, fetches the engine,
 * parses on its own thread and passes the record to setModel. The view can vanish between these
 * steps, so each GUI step tests the guarded pointer afresh.
 */
#include "ParseOperation.h"

#include "AddressParser.h"
#include "MainShell.h"
#include "ParseEngine.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/model/AddressVO.h"
#include "util/PreferenceStore.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ProgressMonitor.h"

ParseOperation::ParseOperation(AddressParser* view, bool exportAfter) : m_view(view), m_exportAfter(exportAfter) {}

void ParseOperation::run(ProgressMonitor& monitor)
{
    auto record = std::make_shared<AddressVO>();
    bool alive = false;
    const ParseInputReader reader(record, *this);
    // The lambda writes a local by reference, so this relies on syncExec returning only after the
    // lambda has run.
    GuiThread::syncExec([&]() { alive = reader.run(); });
    if (!alive)
        return;
    ParseEngine* engine = nullptr;
    GuiThread::syncExec([&]() {
        if (m_view)
            engine = m_view->parseEngine();
    });
    if (!engine)
        return;
    // The view waits for this run before it starts another, and keeps its
    // window (and so its engine) until the run has returned.
    // The main view's parses never apply the stored address formats.
    engine->run(*record, [&monitor]() { return monitor.isCanceled(); }, false);
    const bool exportAfter = m_exportAfter;
    // A cancelled parse takes this path too: the record goes to the view as the engine left it.
    GuiThread::syncExec([&]() {
        if (m_view)
            m_view->setModel(record, exportAfter);
    });
}

// Keeps only a reference to the operation, which must therefore outlive the reader.
ParseInputReader::ParseInputReader(std::shared_ptr<AddressVO> record, const ParseOperation& operation)
    : m_record(std::move(record)), m_operation(operation)
{
}

bool ParseInputReader::run() const
{
    AddressParser* view = m_operation.view();
    if (!view)
        return false;
    if (DataInput* input = view->getDataInput()) {
        const QString text = input->getText();
        // Null text leaves the record's input untouched, while empty text is stored.
        if (!text.isNull())
            m_record->setInputText(text);
    }
    AddressParser::pushParserSettings(*view);
    return true;
}

ShowParseResultRunnable::ShowParseResultRunnable(AddressParser* view, bool exportAfter)
    : m_view(view), m_exportAfter(exportAfter)
{
}

void ShowParseResultRunnable::run() const
{
    if (!m_view)
        return;
    m_view->showRecord();
    // Tested again because showRecord may have led to the view's destruction, which clears the
    // QPointer.
    if (m_view && m_exportAfter && m_view->getPreferenceStore()->getBoolean(QStringLiteral("export.immediately")))
        m_view->exportNow();
}

CapturedTextRunnable::CapturedTextRunnable(const QString& text, AddressParser* view) : m_text(text), m_view(view) {}

void CapturedTextRunnable::run() const
{
    if (!m_view)
        return;
    m_view->setCapturedText(m_text);
    // The text must be in place before parsing starts, as the parse reads it back from the view's
    // input.
    if (m_view)
        m_view->parseInput(true);
}
