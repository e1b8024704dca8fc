pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TopWork

// The row of one planned habit: its name in the plan's rainbow colour and three buttons (edit,
// delete, make a habit). It grows in, shrinks away and is tinted for a highlight.
Item {
    id: root

    property real planId: 0
    property string name
    property bool deleted: false
    // Whether the plan showed before the last change (it was there and not deleted).
    property bool shownBefore: false
    property real listAnimation: 1
    property real highlightAnimation: 0
    readonly property habitSizes sizes: HabitCards.sizes(1)
    // The plan's rainbow colour, for the name and the buttons.
    property color color: "black"
    // The type size of the name, smaller for longer names.
    property real nameSize: root.sizes.nameSizes[0]

    signal editClicked()
    signal deleteClicked()
    signal makeHabitClicked()

    implicitHeight: transition.implicitHeight

    HideShowTransition {
        id: transition
        width: root.width
        animation: root.listAnimation
        shownBefore: root.shownBefore
        shownNow: !root.deleted

        HighlightTransition {
            width: transition.width
            animation: root.highlightAnimation

            Item {
                width: transition.width
                height: implicitHeight
                implicitHeight: row.implicitHeight + 2 * 12

                RowLayout {
                    id: row
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 0

                    Label {
                        objectName: "future_habit_name_" + root.planId
                        Layout.fillWidth: true
                        text: root.name
                        // A name is shown as typed: markup in it is neither drawn nor followed
                        // (an image tag would load whatever file or address it names).
                        textFormat: Text.PlainText
                        color: root.color
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: root.nameSize
                    }
                    PlanIconButton {
                        objectName: "edit_future_habit_" + root.planId
                        iconName: "edit"
                        tooltip: L10n.ru ? "Редактировать" : "Edit"
                        onClicked: root.editClicked()
                    }
                    PlanIconButton {
                        objectName: "remove_future_habit_" + root.planId
                        iconName: "close"
                        tooltip: L10n.ru ? "Удалить" : "Delete"
                        onClicked: root.deleteClicked()
                    }
                    PlanIconButton {
                        objectName: "make_habit_" + root.planId
                        iconName: "arrow_forward"
                        tooltip: L10n.ru ? "Сделать привычкой" : "Make a habit"
                        onClicked: root.makeHabitClicked()
                    }
                }
            }
        }
    }

    component PlanIconButton: CardIconButton {
        property string tooltip

        sizes: root.sizes
        color: root.color
        Layout.alignment: Qt.AlignVCenter
        label: tooltip
    }
}
