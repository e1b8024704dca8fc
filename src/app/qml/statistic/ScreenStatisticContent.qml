pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import TopWork

// One strip per habit, the active habits first, or a placeholder while there is none. Follows
// every change of the state and the calendar day.
Item {
    id: root

    readonly property StatisticList entries: entries
    readonly property ListView list: list

    StatisticList {
        id: entries
    }

    DailyTicker {
        onMomentChanged: entries.refresh()
    }

    Column {
        objectName: "placeholder"
        visible: entries.count === 0
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 8

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "show_chart"
            size: 72
            color: "#4CAF50"
        }

        Label {
            objectName: "placeholder_text"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.ru ? "Тут появится статистика ваших привычкек" : "Here will be statistic of your habits"
            font.family: Theme.fontFamily
            font.pixelSize: 28
        }
    }

    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        visible: entries.count > 0
        model: entries
        // Room for a few screens of entries; the rest are made as they scroll in.
        cacheBuffer: 400
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // A wide window keeps the strips at a readable width, centred.
        delegate: StatisticEntry {
            x: Math.max(0, (ListView.view.width - width) / 2)
            width: Math.min(ListView.view.width, 900)
        }
    }
}
