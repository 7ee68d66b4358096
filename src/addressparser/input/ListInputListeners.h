#pragma once

#include "viewutils/ListenerBase.h"

class CharacterSeparatedValuesTable;
class CsvDataTable;
class KlickTelInputPage;
class KlickTelTable;
class KlickTelTableView;

/// The menu items, buttons and selection handlers of the list input pages.
/// Each forwards to its owner; the listener base shows what a handler
/// raises and lets nothing go further.

class KlickTelClipboardListener : public ListenerBase {
public:
    explicit KlickTelClipboardListener(KlickTelTable* table) : m_table(table) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    KlickTelTable* m_table;
};

class KlickTelTableClearListener : public ListenerBase {
public:
    explicit KlickTelTableClearListener(KlickTelTable* table) : m_table(table) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    KlickTelTable* m_table;
};

class KlickTelViewClearListener : public ListenerBase {
public:
    explicit KlickTelViewClearListener(KlickTelTableView* view) : m_view(view) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    KlickTelTableView* m_view;
};

/// Opens the data inputs' help page.
class KlickTelViewHelpListener : public ListenerBase {
protected:
    void handle(const SelectionEvent&) override;
};

// The CSV page's help tool item opens the same page.
using HelpPageLinkDataInput = KlickTelViewHelpListener;

/// A changed or activated selection of the KlickTel view parses its row.
class KlickTelViewSelectionListener : public ListenerBase {
public:
    explicit KlickTelViewSelectionListener(KlickTelInputPage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    KlickTelInputPage* m_page;
};

class CsvTableClearListener : public ListenerBase {
public:
    explicit CsvTableClearListener(CsvDataTable* table) : m_table(table) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    CsvDataTable* m_table;
};

class CsvFileLoadListener : public ListenerBase {
public:
    explicit CsvFileLoadListener(CharacterSeparatedValuesTable* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    CharacterSeparatedValuesTable* m_page;
};

class ResetSeparatorsListener : public ListenerBase {
public:
    explicit ResetSeparatorsListener(CharacterSeparatedValuesTable* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    CharacterSeparatedValuesTable* m_page;
};
