import QtQuick
import TopWork

// The archived habits, with the same cards as the active list; or a placeholder while there is
// none.
AppScreen {
    id: root

    readonly property HabitsList habitsList: list

    objectName: "screen_archive"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "Архив" : "Archive"
        showBack: true
    }

    CrossFade {
        anchors.fill: parent
        duration: 500
        showSecond: list.hasHabits

        first: EmptyState {
            objectName: "emptyList"
            icon: "archive"
            text: L10n.ru ? "Здесь появятся Ваши архивированные привычки"
                          : "Your archived habits will appear here"
        }

        // The cards show each habit as it is: only growing in and shrinking away animate.
        second: HabitsList {
            id: list
            objectName: "archived_habits_list"
            filter: HabitsListModel.Archived
            listAnimation: 1
        }
    }
}
