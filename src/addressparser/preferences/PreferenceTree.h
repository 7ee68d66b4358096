#pragma once

#include "PreferenceNode.h"

class ApplicationQuery;

/// The preference dialog's node tree, built anew for each opening: proxy,
/// parser settings with their four sub-pages, applications with one node
/// per export target, hot keys.
class PreferenceTree {
public:
    /// `registry` null: "applications" has no children.
    static QList<PreferenceNode> build(ApplicationQuery* registry);
};
