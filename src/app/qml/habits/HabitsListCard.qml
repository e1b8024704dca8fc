import QtQuick
import TopWork

// The card of one entry of a habits list, wired to the list: its animations, its sizes and its
// controller, which hears what the card reports.
HabitCard {
    id: card

    // The HabitsList the card is in (not typed: the list names this file, and a type here would
    // make the two files depend on each other).
    required property var list
    // The entry's roles: habit, prevHabit, habitId, expanded, showAllDates.
    required property var entry

    objectName: "habit_widget_" + card.entry.habitId
    habit: card.entry.habit
    prevHabit: card.entry.prevHabit
    listAnimation: card.list.listAnimation
    itemAnimation: card.list.itemAnimation
    highlightAnimation: card.entry.habitId === card.list.highlightedId
                        ? card.list.highlightAnimation : 0
    sizes: card.list.sizes
    isVisible: h => card.list.habitsModel.accepts(h)
    expanded: card.entry.expanded
    showAllDates: card.entry.showAllDates
    animateFinishedHabitBackground: App.state.animateFinishedHabitBackground
    animateOpenCurrentStepBackground: App.state.animateOpenCurrentStepBackground
    expandDuration: card.list.expandDuration

    onChangeReported: (newHabit, changeType) => {
        card.list.controller.changeHabit(card.entry.habit, newHabit, changeType);
    }
    onStepClicked: (step, newHabit) => card.list.controller.reportStepClick(step, newHabit)
    onToggleExpanded: card.list.controller.toggleExpanded(card.entry.habitId)
    onToggleShowAllDates: card.list.controller.toggleShowAllDates(card.entry.habitId)
    onDeleteClicked: card.list.controller.requestDelete(card.entry.habit)
    onEditClicked: card.list.controller.edit(card.entry.habit)
}
