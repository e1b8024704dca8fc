pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Builds its content from `builder` and builds it afresh whenever the calendar day of the
// program clock changes, so dates and "today" follow the clock without any state change.
Item {
    id: root

    default property Component builder
    readonly property alias item: loader.item
    // The clock reading the content was last built for.
    readonly property date moment: ticker.moment

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    DailyTicker {
        id: ticker
        onMomentChanged: {
            loader.active = false;
            loader.active = true;
        }
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.builder
    }
}
