#pragma once

#include "PreferencePage.h"

#include <QString>
#include <functional>
#include <memory>

/// The one table from a page's class name to its constructor: the tree's
/// nodes and the export targets name their pages by class.
class PreferencePageFactory {
public:
    using Constructor = std::function<std::unique_ptr<PreferencePage>()>;

    /// Adds or replaces the constructor of a class name.
    static void registerClass(const QString& className, Constructor constructor);
    static void unregisterClass(const QString& className);
    static bool isKnown(const QString& className);
    /// A new page of the class; null when the class is unknown. A failing
    /// constructor is logged and gives null as well.
    static std::unique_ptr<PreferencePage> create(const QString& className);
};

/// An empty page: the place of a node whose page is not part of this build.
class EmptyPreferencePage : public PreferencePage {
public:
    EmptyPreferencePage() { noDefaultAndApplyButton(); }

protected:
    QWidget* createContents(QWidget* parent) override { return new QWidget(parent); }
};
