#pragma once

class PreferenceStore;

/// The change history page ("What's New") for the language of a store.
class HistoryPageLink {
public:
    static void open(const PreferenceStore& store);
};
