#pragma once

#include <QStringList>

/// The rules of the separator combo's stored list ("address_separators",
/// "address_separators_index"), apart from the widgets.
namespace SeparatorList {

/// "<OFF>", "<AUTO>", "<TAB>", ",", ";", "-", "|".
QStringList defaultNames();
inline constexpr int kMaxEntries = 50;

/// The combo's items for a stored list: repeats dropped, "<OFF>" and then
/// "<AUTO>" put first when missing, at most 50; the defaults for an empty list.
QStringList itemsFromStored(const QStringList& stored);
/// The items for the stored XML text (unreadable text counts as empty).
QStringList itemsFromXml(const QString& xml);

/// The list to store: the combo's text first when not empty, then the items,
/// each once.
QStringList listToStore(const QStringList& items, const QString& text);
/// The index to store: the position of the selected text in the stored list,
/// -1 when nothing is selected.
int indexToStore(const QStringList& stored, const QString& selectedText, bool selected);

/// The number of visible drop-down items for `count` items, or 0 for the
/// toolkit's own default.
int visibleItemCount(int count);

} // namespace SeparatorList
