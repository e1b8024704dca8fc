import QtQuick
import QtQuick.Controls
import TopWork

// The statistics on a screen of their own, with the way back.
Page {
    objectName: "screen_statistic"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "Статистика" : "Statistic"
        showBack: true
    }

    ScreenStatisticContent {
        anchors.fill: parent
    }
}
