#pragma once

#include <QString>

/// Whether a text reads as one phone number, by the phone recognizer run
/// under the time limit.
class TimedParserRun {
public:
    /// Pass 1 on fresh lines, then pass 2 when pass 1 says no.
    static bool isPhoneNumber(const QString& text);
    static bool isPhoneNumber(int pass, const QString& text);
};
