#pragma once

class PreferenceStore;

/// What a settings page sees of the window that shows it: the preference
/// dialog, or a wizard page that embeds the page.
class PreferencePageContainer {
public:
    virtual ~PreferencePageContainer() = default;
    virtual PreferenceStore* getPreferenceStore() = 0;
    /// The page's validity changed (OK, Next and Finish follow it).
    virtual void updateButtons() = 0;
    /// The page's message or error line changed.
    virtual void updateMessage() = 0;
    virtual void updateTitle() = 0;
};
