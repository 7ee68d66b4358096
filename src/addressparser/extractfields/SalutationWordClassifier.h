#pragma once

#include <QString>

/// Sorts a salutation or title word: 1 a man's salutation, 2 a woman's,
/// 4 a doctor's title, 5 a professor's, 0 anything else (only the start of
/// the text counts for the titles).
class SalutationWordClassifier {
public:
    static int classify(const QString& text);
};
