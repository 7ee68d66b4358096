/*
 * Runs the phone recognizer on a one-line list of its own and reads the answer from the code left
 * on that line.
 */
#include "TimedParserRun.h"

#include "PhoneRecognizer.h"
#include "util/ErrorLog.h"

bool TimedParserRun::isPhoneNumber(int pass, const QString& text)
{
    auto lines = std::make_shared<TextLines>();
    lines->setLines(QStringList{text});
    if (lines->size() == 0)
        return false;
    try {
        auto step = std::make_shared<PhoneRecognizer>(nullptr);
        step->setMode(pass);
        ParserStep::runWithTimeLimit(lines, step);
        return step->isCompleted() && lines->getLine(0)->getCode() == ClassifiedLine::Phone;
    } catch (const std::exception& e) {
        // A failure is logged and counts as no, so the two-pass form still tries pass 2.
        ErrorLog::logException(e);
    }
    return false;
}

bool TimedParserRun::isPhoneNumber(const QString& text)
{
    return isPhoneNumber(1, text) || isPhoneNumber(2, text);
}
