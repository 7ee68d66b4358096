#pragma once

#include "VersionNotices.h"

#include <QList>
#include <QPair>
#include <functional>

/// The notices the user sees: slide-in notices in the popup form, modal
/// boxes in the dialog form.
class VersionNoticeShower : public VersionNotices {
public:
    void newVersion(const VersionNoticeContext& context, const QString& newestVersion,
                    const QString& downloadAddress) override;
    void noNewVersion(const VersionNoticeContext& context) override;
    void serverError(const VersionNoticeContext& context) override;
};
