import QtQuick
import QtQuick.Controls
import TopWork

// The active habits on a screen of their own, with the way back.
Page {
    id: root

    header: TitleBar {
        title: App.appNameWithFlavor
        showBack: true
    }

    ScreenActiveHabitsContent {
        anchors.fill: parent
    }

    NewHabitButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
    }
}
