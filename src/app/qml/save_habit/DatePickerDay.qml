pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// One day of the date picker's month: tappable when it may be chosen, ringed when it is today,
// filled when it is the chosen day. Days of the neighbouring months are left blank. A button of
// its own, so the press is the day's and not the grid's.
AbstractButton {
    id: root

    required property DatePicker picker
    // From the month grid: the month counts from 0.
    required property int year
    required property int month
    required property int day

    readonly property int dayInt: root.year * 10000 + (root.month + 1) * 100 + root.day
    readonly property bool inShownMonth: root.month + 1 === root.picker.month
                                         && root.year === root.picker.year
    readonly property bool selectable: {
        // A new range comes with a new predicate: ask again.
        // The linter of Qt 6.4 knows no type for QDate properties.
        root.picker.first; // qmllint disable
        root.picker.last;
        return root.inShownMonth && root.picker.isSelectable(root.year, root.month + 1, root.day);
    }
    readonly property bool selected: root.dayInt === root.picker.selectedDayInt
    readonly property bool today: root.dayInt === root.picker.todayDayInt

    // Days of the neighbouring months keep their cells, so the weekdays stay in their columns,
    // but show nothing and have no name.
    objectName: root.inShownMonth ? "date_picker_day_" + root.dayInt : ""
    enabled: root.selectable
    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.NoFocus

    onClicked: root.picker.select(root.year, root.month + 1, root.day)

    background: Item {
        visible: root.inShownMonth
        implicitWidth: 40
        implicitHeight: 40

        Rectangle {
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            color: root.selected ? AppTheme.primary
                 : root.pressed || root.hovered ? root.Material.rippleColor : "transparent"
            border.width: root.today && !root.selected ? 1 : 0
            border.color: AppTheme.primary
        }
    }

    contentItem: Label {
        visible: root.inShownMonth
        text: root.day
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: root.selected || root.today ? Font.Medium : Font.Normal
        color: root.selected ? AppTheme.onPrimary
             : !root.selectable ? root.Material.hintTextColor
             : root.today ? AppTheme.primary : root.Material.foreground
    }
}
