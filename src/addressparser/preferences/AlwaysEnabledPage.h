#pragma once

/// A target's settings page as the integration wizard embeds it: the target
/// stays on, its enable box is not shown and the page makes no Restore
/// Defaults or Apply buttons. Called before the page's controls are built.
class AlwaysEnabledPage {
public:
    virtual ~AlwaysEnabledPage() = default;
    virtual void setAlwaysEnabled() = 0;
};
