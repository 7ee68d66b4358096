#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

namespace testsupport {

/// What a user of `window` could not read or reach: labels, buttons and
/// fields smaller than their size hint (wrapping labels: lower than their
/// text needs at their width), controls outside the window or cut by their
/// parent, table headers and tree entries cut short, and the window itself
/// larger than `screen` or beyond it. Inside a scroll area a control only
/// has to lie within the scrolled content. Empty when all is well.
QStringList fitProblems(QWidget* window, const QRect& screen);

/// The same as one text, one problem per line, for test messages.
std::string fitReport(QWidget* window, const QRect& screen);

} // namespace testsupport
