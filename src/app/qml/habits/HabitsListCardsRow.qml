pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// A row of a habits list that shows several cards per row (a wide list).
Item {
    id: group

    required property var entries

    // The HabitsList of the row (not typed: the list names this file).
    readonly property var list: ListView.view
    property bool measured: false

    width: group.list.width
    height: group.measured ? cards.implicitHeight + WideLayout.gap
                           : Math.max(cards.implicitHeight, group.list.estimatedCardHeight)

    Timer {
        interval: 0
        running: true
        onTriggered: group.measured = true
    }

    Row {
        id: cards
        x: WideLayout.gap
        spacing: WideLayout.gap

        Repeater {
            // A number: the cards stay when their entries change, and only the last row gains or
            // loses cards.
            model: group.entries.length

            HabitsListCard {
                required property int index

                width: group.list.columnWidth
                list: group.list
                entry: group.entries[index]
            }
        }
    }
}
