#pragma once

class PreferenceStore;

/// Registers the address parser's default settings (defaults only: what the
/// user saved stays, and defaults are never written to the file).
class ParserPreferenceDefaults {
public:
    static void apply(PreferenceStore& store);
    static void apply(PreferenceStore* store) { if (store) apply(*store); }
};
