import QtQuick
import TopWork

// A row of a habits list that shows one card per row (a narrow list).
Item {
    id: entry

    required property var habit
    required property var prevHabit
    required property real habitId
    required property bool expanded
    required property bool showAllDates

    // The HabitsList of the row (not typed: the list names this file).
    readonly property var list: ListView.view
    // Set once the card has had its first layout.
    property bool measured: false

    width: entry.list.width
    // Until its first layout a row claims at least a typical card's height: rows of no height
    // would let the view build every card of the list at once to fill the screen.
    height: entry.measured ? card.implicitHeight
                           : Math.max(card.implicitHeight, entry.list.estimatedCardHeight)

    // Fires after the layout that follows completion. A timer of the row rather than
    // Qt.callLater: it goes with the row, where a queued call could reach a row that the view has
    // already destroyed.
    Timer {
        interval: 0
        running: true
        onTriggered: entry.measured = true
    }

    HabitsListCard {
        id: card
        x: WideLayout.firstColumnX(entry.width, 1)
        width: WideLayout.columnWidth(entry.width, 1)
        list: entry.list
        entry: entry
    }
}
