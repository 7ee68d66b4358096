#pragma once

#include <memory>

class AddressTextParser;
class PreferenceStore;

/// Chooses the parser variant: the international parser when
/// "parser.international.active" is on, else the German-speaking one.
class ParserFactory {
public:
    /// Registers the parser defaults in the store first.
    static std::unique_ptr<AddressTextParser> createParser(PreferenceStore* preferenceStore);
};
