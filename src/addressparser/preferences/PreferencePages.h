#pragma once

/// Enters the pages of this library into the page factory by class name.
class PreferencePages {
public:
    static void registerAll();
};
