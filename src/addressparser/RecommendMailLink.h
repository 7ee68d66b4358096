#pragma once

#include <QString>

class PreferenceStore;

/// A prepared e-mail without recipient that recommends the program to a
/// friend, in the interface language.
class RecommendMailLink {
public:
    static QString subject(bool german);
    /// Lines joined by real line breaks; the web site is named only when it
    /// is a web address (the pages beside the program mean nothing to a friend).
    static QString body(bool german, const QString& webSite);
    /// Opens the mail program with it; one that does not start is logged only.
    static void open(const PreferenceStore& store);
};
