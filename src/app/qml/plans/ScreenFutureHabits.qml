import QtQuick
import TopWork

// The planned habits on a screen of their own, with the way back.
AppScreen {
    objectName: "screen_future_habits"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "Планируемые привычки" : "Planned habits"
        showBack: true
    }

    ScreenFutureHabitsContent {
        anchors.fill: parent
    }
}
