/*
 * Maps each kind of habit change to its message, its analytics texts, its undo and its
 * highlighting. The functions keep no state and can be called in any order. A new kind needs a
 * case in each switch; the return after a switch covers values that match no case.
 */
#include "habitchangedtype.h"

#include "l10n/applocalizations.h"

namespace HabitChangedTypeX {

std::optional<QString> message(HabitChangedType type, const AppLocalizations& l10n) {
    switch (type) {
    case HabitChangedType::EDITED:
        return l10n.habitEdited();
    case HabitChangedType::RESET:
        return l10n.habitReset();
    case HabitChangedType::ARCHIVED:
        return l10n.habitArchived();
    case HabitChangedType::UNARCHIVED:
        return l10n.habitUnarchived();
    // Progress changes are logged but bring up no message.
    case HabitChangedType::UPDATE_PROGRESS:
        return std::nullopt;
    }
    return std::nullopt;
}

QString logEvent(HabitChangedType type) {
    switch (type) {
    case HabitChangedType::EDITED:
        return QStringLiteral("edited");
    case HabitChangedType::RESET:
        return QStringLiteral("reset");
    case HabitChangedType::ARCHIVED:
        return QStringLiteral("archived");
    case HabitChangedType::UNARCHIVED:
        return QStringLiteral("unarchived");
    case HabitChangedType::UPDATE_PROGRESS:
        return QStringLiteral("update_progress");
    }
    return {};
}

std::optional<QString> logEventUndo(HabitChangedType type) {
    switch (type) {
    case HabitChangedType::EDITED:
        return QStringLiteral("undo_edited");
    case HabitChangedType::RESET:
        return QStringLiteral("undo_reset");
    case HabitChangedType::ARCHIVED:
        return QStringLiteral("undo_archived");
    // Unarchiving has a message but no undo, so it shares the empty result with progress changes.
    case HabitChangedType::UNARCHIVED:
    case HabitChangedType::UPDATE_PROGRESS:
        return std::nullopt;
    }
    return std::nullopt;
}

// Has to agree with logEventUndo(): the kinds that return true here are those with an undo text
// there.
bool canUndo(HabitChangedType type) {
    switch (type) {
    case HabitChangedType::EDITED:
    case HabitChangedType::RESET:
    case HabitChangedType::ARCHIVED:
        return true;
    case HabitChangedType::UNARCHIVED:
    case HabitChangedType::UPDATE_PROGRESS:
        return false;
    }
    return false;
}

// A plain comparison, so a new kind is not highlighted unless it is added here.
bool highlightChangedType(HabitChangedType type) {
    return type == HabitChangedType::EDITED;
}

// Differs from the change itself: an edit is highlighted when made but not when undone, and
// archiving the other way round.
bool highlightUndoChangedType(HabitChangedType type) {
    return type == HabitChangedType::ARCHIVED;
}

} // namespace HabitChangedTypeX
