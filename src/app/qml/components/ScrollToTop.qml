import QtQuick
import TopWork

// Brings the top of a list into view: after a short wait, so that a row just added there has been
// built, it scrolls up easing out.
QtObject {
    id: root

    required property ListView list
    property int duration: 300
    // Waiting for the new row or under way.
    readonly property bool running: delay.running || run.running

    function start() {
        delay.restart();
    }

    property Timer delay: Timer {
        id: delay
        interval: Theme.scrollDelay
        onTriggered: {
            run.distance = root.list.contentY - root.list.originY;
            if (run.distance > 0)
                run.restart();
            else
                root.list.positionViewAtBeginning();
        }
    }

    // Runs the distance to the top down to 0. The list's origin moves while the rows above come
    // into view with their real heights, so each step measures from where the top is now, not from
    // where it was estimated to be when the scroll began.
    property NumberAnimation run: NumberAnimation {
        id: run

        property real distance: 0
        property real share: 0

        target: run
        property: "share"
        from: 1
        to: 0
        duration: root.duration
        easing.type: Easing.OutCubic
        onShareChanged: {
            if (run.running)
                root.list.contentY = root.list.originY + run.share * run.distance;
        }
        onFinished: root.list.positionViewAtBeginning()
    }
}
