/*
 * Keeps one process-wide extraction behind a mutex and runs it as a parser step on a private copy
 * of a record. The step copies the record twice when it is built, parse() lets the extraction
 * change one copy, and copyChangedFields() afterwards carries only the differences into the
 * caller's record.
 */
#include "WebFormFieldStage.h"

#include "TextLines.h"
#include "addressparser/model/AddressVO.h"

#include <mutex>

namespace {
std::mutex& installMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<LabelledValueExtraction>& installedExtraction()
{
    static std::shared_ptr<LabelledValueExtraction> extraction;
    return extraction;
}
} // namespace

void WebFormFieldStage::install(std::shared_ptr<LabelledValueExtraction> extraction)
{
    std::lock_guard<std::mutex> lock(installMutex());
    installedExtraction() = std::move(extraction);
}

std::shared_ptr<LabelledValueExtraction> WebFormFieldStage::installed()
{
    // The caller gets a shared pointer of its own, so an extraction that install() replaces
    // meanwhile lives on until that caller drops it.
    std::lock_guard<std::mutex> lock(installMutex());
    return installedExtraction();
}

WebFormFieldStep::WebFormFieldStep(std::shared_ptr<ProgressMonitor> monitor,
                                   std::shared_ptr<LabelledValueExtraction> extraction, PreferenceStore* store,
                                   const AddressVO& record)
    : ParserStep(std::move(monitor)), m_extraction(std::move(extraction)), m_store(store), m_before(record.copy()),
      m_work(record.copy())
{
}

WebFormFieldStep::~WebFormFieldStep() = default;

void WebFormFieldStep::parse(TextLines& lines)
{
    if (m_extraction && m_store)
        m_extraction->extractFields(*m_store, *m_work, lines);
}

QString WebFormFieldStep::stepName() const
{
    return QStringLiteral("WebFormFieldStep");
}

void WebFormFieldStep::copyChangedFields(AddressVO& record) const
{
    for (const QString& id : AddressVO::fieldIds()) {
        const QString value = m_work->getField(id);
        // QString treats null and empty as equal, so the second test is what carries over a change
        // from null to empty or back.
        if (value != m_before->getField(id) || value.isNull() != m_before->getField(id).isNull())
            record.setField(value, id);
    }
}
