#pragma once

class SelectItemDialog;

/// Edits the search mask behind a selection list; the dialog stays open.
class SearchMaskHandler {
public:
    virtual ~SearchMaskHandler() = default;
    virtual void editSearchMask(SelectItemDialog* dialog) = 0;
};
