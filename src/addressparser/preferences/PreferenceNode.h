#pragma once

#include <QList>
#include <QString>

/// One node of the preference dialog's tree: its id, the label shown in the
/// tree and the type of the page it shows (made when the node is first
/// shown), with its child nodes in the order they were added.
struct PreferenceNode {
    QString id;
    QString label;
    QString pageType;
    QList<PreferenceNode> children;
};
