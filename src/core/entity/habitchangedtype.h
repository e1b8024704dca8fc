#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// The kinds of change the habit list reports; each decides the message, analytics, undo and
// highlighting.
enum class HabitChangedType { EDITED, RESET, ARCHIVED, UNARCHIVED, UPDATE_PROGRESS };

namespace HabitChangedTypeX {

// The transient message shown after the change, if any.
std::optional<QString> message(HabitChangedType type, const AppLocalizations& l10n);
// The "action" parameter of the analytics event "habit" after the change.
QString logEvent(HabitChangedType type);
// The "action" parameter when the change is undone; none when it cannot be.
std::optional<QString> logEventUndo(HabitChangedType type);
bool canUndo(HabitChangedType type);
// Whether the habit is highlighted after the change, and after its undo.
bool highlightChangedType(HabitChangedType type);
bool highlightUndoChangedType(HabitChangedType type);

} // namespace HabitChangedTypeX
