#pragma once

class QLineEdit;

/// Gives a web-address field the "http://" it lacks.
class UrlTextCheck {
public:
    /// When the trimmed text neither starts with "http://" nor "https://"
    /// (case matters), the field becomes "http://" + the trimmed text; an
    /// empty field stays. Without a field: IllegalStateException.
    static void completeUrl(QLineEdit* field);
    /// Completes the field each time it loses the focus.
    static void attachTo(QLineEdit* field);
};
