pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The start date: read-only; a tap, or Space or Enter once Tab reached it, opens the date picker.
// Its text is worked out afresh when the calendar day changes, so "today" in it stays true across
// midnight.
FormTextField {
    id: root

    required property SaveHabitForm form

    objectName: "start_date"
    label: L10n.t.startDate
    leadingIcon: "calendar_today"
    // The day is read so that the text follows it; the form reads the clock itself.
    text: {
        ticker.moment;
        return root.form.startDateString;
    }
    readOnly: true
    activeFocusOnPress: false
    activeFocusOnTab: true
    selectByMouse: false
    Accessible.role: Accessible.Button
    Accessible.onPressAction: root.form.pickStartDate()

    Keys.onSpacePressed: root.form.pickStartDate()
    Keys.onReturnPressed: root.form.pickStartDate()
    Keys.onEnterPressed: root.form.pickStartDate()

    DailyTicker {
        id: ticker
    }

    // Over the text, so a tap never places a cursor in it.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.form.pickStartDate()
    }
}
