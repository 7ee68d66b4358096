/*
 * Walks the widgets of a window and writes one line of text for each thing a user would see cut,
 * squashed or out of reach. The window frame is compared with the screen first; then every visible
 * child that is neither a window nor part of a compound control goes through three checks that
 * append to one shared list. They compare its size with what its content needs, header titles and
 * entries with the room they have, and its position with its parents. Only current geometry is
 * read, so the layout must have settled before the call.
 */
#include "WindowFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTreeView>

#include <functional>

namespace testsupport {

namespace {

// Reads text and title as Qt properties, so no cast per class is needed: a class without the
// property yields an empty string.
QString describe(const QWidget* w)
{
    QString text = w->property("text").toString();
    if (text.isEmpty())
        text = w->property("title").toString();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A text of 61 characters is cut to 57 plus three dots, 60 in all.
    if (text.size() > 60)
        text = text.left(57) + QStringLiteral("...");
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->objectName() +
           QStringLiteral(" \"") + text + QStringLiteral("\"");
}

QString sizeText(const QSize& size)
{
    return QString::number(size.width()) + QStringLiteral("x") + QString::number(size.height());
}

// Parts of a compound control are judged with the control.
bool isPartOfAControl(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        // The line edit of an editable combo box is skipped this way, and so is the header of a
        // table, which checkHeaders reaches from the table itself.
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QScrollBar*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return false;
}

// The widget whose rectangle bounds `w` for the user: the window, or the
// content of the nearest scroll area around it.
const QWidget* boundary(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow())
            return p;
        // The content of a scroll area is a child of its viewport, which is a child of the area,
        // hence the two steps up. Comparing with widget() leaves out other widgets at that depth.
        if (auto* area = qobject_cast<const QScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            area && area->widget() == p)
            return p;
    }
    return w->window();
}

// The first matching kind decides which hint counts, and each branch returns, so a widget is
// measured by one rule only.
void checkSize(const QWidget* w, QStringList& problems)
{
    const QString name = describe(w);
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() && !label->text().isEmpty()) {
            // The height a wrapping label needs depends on its present width. One pixel is
            // forgiven: with 40 needed, 39 passes and 38 is reported.
            const int needed = label->heightForWidth(label->width());
            if (label->height() + 1 < needed)
                problems.append(name + QStringLiteral(" is ") + QString::number(label->height()) +
                                QStringLiteral(" high, its text needs ") + QString::number(needed));
            if (label->width() < label->minimumSizeHint().width())
                problems.append(name + QStringLiteral(" is narrower than its longest word"));
            return;
        }
        // Labels that do not wrap come here, as do empty ones that would; they need their full
        // hint both ways.
        const QSize hint = label->sizeHint();
        if (label->width() < hint.width() || label->height() < hint.height())
            problems.append(name + QStringLiteral(" is ") + sizeText(label->size()) + QStringLiteral(", its text needs ") +
                            sizeText(hint));
        return;
    }
    if (qobject_cast<const QAbstractButton*>(w)) {
        // A button cannot scroll its caption, so it is held to the full size hint.
        const QSize hint = w->sizeHint();
        if (w->width() < hint.width() || w->height() < hint.height())
            problems.append(name + QStringLiteral(" is ") + sizeText(w->size()) + QStringLiteral(", its size hint ") +
                            sizeText(hint));
        return;
    }
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) {
        // Fields can scroll or shorten their content, so the smaller minimum hint is enough for
        // them.
        const QSize hint = w->minimumSizeHint();
        if (w->width() < hint.width() || w->height() < hint.height())
            problems.append(name + QStringLiteral(" is ") + sizeText(w->size()) + QStringLiteral(", it needs ") +
                            sizeText(hint));
        return;
    }
    // Plain scroll areas are left out because their content consists of widgets that are checked
    // one by one.
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w); area && !qobject_cast<const QScrollArea*>(w)) {
        // A list, table or text area shows at least two lines.
        const int lines = 2 * w->fontMetrics().lineSpacing();
        // With a line spacing of 15 the viewport must be at least 30 high. The viewport is
        // measured rather than the widget, so headers and scroll bars do not count as room.
        if (area->viewport()->height() < lines || area->viewport()->width() < 4 * w->fontMetrics().averageCharWidth())
            problems.append(name + QStringLiteral(" is squashed to ") + sizeText(w->size()));
    }
}

void checkHeaders(const QWidget* w, QStringList& problems)
{
    auto* view = qobject_cast<const QAbstractItemView*>(w);
    if (!view || !view->model())
        return;
    const QList<QHeaderView*> headers = w->findChildren<QHeaderView*>();
    for (const QHeaderView* header : headers) {
        if (!header->isVisibleTo(w->window()) || header->orientation() != Qt::Horizontal)
            continue;
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // The index is the logical one for the hidden test, the title and the width alike, so a
        // column moved by the user is still compared with its own title.
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = view->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // The margin counts on both sides: a title 70 wide with a header margin of 4 needs 78,
            // so a section of 77 is reported.
            const int needed = header->fontMetrics().horizontalAdvance(text) + margin;
            if (header->sectionSize(i) < needed)
                problems.append(describe(w) + QStringLiteral(" column \"") + text + QStringLiteral("\" is ") +
                                QString::number(header->sectionSize(i)) + QStringLiteral(" wide, its title needs ") +
                                QString::number(needed));
        }
    }
    if (auto* list = qobject_cast<const QListView*>(w); list && list->viewMode() == QListView::ListMode) {
        // A list entry wider than the list shows cut.
        QStyleOptionViewItem option;
        option.initFrom(list);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootIndex());
            // Asks the delegate that paints the entry, so whatever it adds to the bare text in its
            // hint is counted.
            const int needed = list->itemDelegate()->sizeHint(option, index).width();
            if (list->viewport()->width() < needed)
                problems.append(describe(w) + QStringLiteral(" entry \"") + index.data().toString() +
                                QStringLiteral("\" is cut: the list is ") + QString::number(list->viewport()->width()) +
                                QStringLiteral(" wide, it needs ") + QString::number(needed));
        }
    }
    // Trees with a visible header are left to the column check above; only those without one have
    // their entries measured, in column 0.
    if (auto* tree = qobject_cast<const QTreeView*>(w); tree && tree->isHeaderHidden()) {
        // Entries narrower than their text are shown elided ("Benutzerdefinierte ...").
        QStyleOptionViewItem option;
        option.initFrom(tree);
        // A std::function, because the lambda has to call itself for the children of an entry.
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
                const QModelIndex index = tree->model()->index(row, 0, parent);
                const QRect rect = tree->visualRect(index);
                const int needed = tree->itemDelegate()->sizeHint(option, index).width();
                // The entry ends at its own right edge or at that of the viewport, whichever comes
                // first. From left 20 to right 199 in a viewport 150 wide, 149 - 20 + 1 = 130 is
                // shown.
                const int shown = qMin(rect.right(), tree->viewport()->width() - 1) - rect.left() + 1;
                if (shown < needed)
                    problems.append(describe(w) + QStringLiteral(" entry \"") + index.data().toString() +
                                    QStringLiteral("\" is cut: ") + QString::number(shown) +
                                    QStringLiteral(" wide, it needs ") + QString::number(needed));
                // Entries below a collapsed one have no place on screen, so their rectangle would
                // be invalid and each would be reported as cut.
                if (tree->isExpanded(index))
                    walk(index);
            }
        };
        walk(QModelIndex());
    }
}

void checkPlace(const QWidget* w, QStringList& problems)
{
    // The content of a scroll area may be larger than its view: it scrolls.
    if (auto* area = qobject_cast<const QScrollArea*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        area && area->widget() == w)
        return;
    const QWidget* bound = boundary(w);
    // Every parent up to the boundary must hold the widget whole, or the
    // user sees only part of it.
    QRect rect(QPoint(0, 0), w->size());
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        // pos() is relative to the parent, so each step moves the rectangle into the next parent's
        // coordinates. A widget 100 wide at x 250 ends at 349 and does not fit a parent 300 wide.
        rect.translate(child->pos());
        if (!QRect(QPoint(0, 0), p->size()).contains(rect)) {
            problems.append(describe(w) + QStringLiteral(" lies outside ") +
                            (p == bound ? QStringLiteral("the window") : describe(p)));
            // Stops at the innermost parent that cuts the widget, so there is at most one such
            // line per widget.
            return;
        }
        if (p == bound)
            return;
        child = p;
    }
}

} // namespace

QStringList fitProblems(QWidget* window, const QRect& screen)
{
    QStringList problems;
    // The frame geometry includes the title bar and borders, which have to fit on the screen too.
    const QRect frame = window->frameGeometry();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        problems.append(QStringLiteral("window ") + sizeText(frame.size()) + QStringLiteral(" is larger than the screen ") +
                        sizeText(screen.size()));
    else if (!screen.contains(frame))
        problems.append(QStringLiteral("window lies partly off the screen"));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo leaves out what is hidden inside the window, such as the pages behind the
        // current tab; to check those, bring each to the front and call again.
        if (w->isWindow() || !w->isVisibleTo(window) || isPartOfAControl(w))
            continue;
        checkSize(w, problems);
        checkHeaders(w, problems);
        checkPlace(w, problems);
    }
    return problems;
}

std::string fitReport(QWidget* window, const QRect& screen)
{
    return fitProblems(window, screen).join(QLatin1Char('\n')).toStdString();
}

} // namespace testsupport
