#pragma once

#include "addressparser/preferences/PreferencePage.h"
#include "util/PreferenceStore.h"

#include <QDir>
#include <QWidget>
#include <memory>

/// A page built on a host widget over a store of its own, as the dialog
/// would build it.
template <typename Page>
struct PageHarness {
    explicit PageHarness(PreferenceStore* shared = nullptr) : store(shared ? shared : &ownStore) {}

    Page& build()
    {
        page = std::make_unique<Page>();
        page->setPreferenceStore(store);
        page->createControl(&host);
        host.resize(640, 480);
        return *page;
    }

    /// A PNG of the page under the test output folder.
    void screenshot(const QString& name)
    {
        host.show();
        QDir().mkpath(QStringLiteral(KARVEX_TEST_OUTPUT_DIR));
        page->getControl()->resize(host.size());
        host.grab().save(QStringLiteral(KARVEX_TEST_OUTPUT_DIR "/") + name + QStringLiteral(".png"));
    }

    PreferenceStore ownStore;
    PreferenceStore* store;
    QWidget host;
    std::unique_ptr<Page> page;
};
