#pragma once

#include "PreferenceNode.h"

#include <memory>

class ApplicationQuery;

/// The program's tree of preference nodes; the children of "applications"
/// come from the export registry at every call.
class PreferenceTree {
public:
    static std::unique_ptr<PreferenceManager> build(ApplicationQuery* registry);
    /// Adds one node per export target under "applications".
    static void addApplicationNodes(PreferenceNode& applications, ApplicationQuery& registry);
};
