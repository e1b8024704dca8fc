pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import TopWork

// The window the user lives in: the title bar, the sections with the bottom bar and "More".
Page {
    id: root

    // The greeting on desktop systems; tools that picture the window turn it off.
    property bool showWelcomeOnStart: true

    readonly property int selectedIndex: model.selectedIndex
    // Transient messages keep clear of the bottom bar.
    readonly property real snackbarInset: bottomBar.height

    // The back action: true when it was used here (returning to the first section).
    function handleBack(): bool {
        return model.back();
    }

    function showWelcome() {
        const texts = model.welcome;
        const dialog = Dialogs.showAskingDialog(root, texts.message, texts.negative,
                                                texts.positive, texts.title, "",
                                                answer => model.onWelcomeAnswered(answer));
        dialog.objectName = "welcome_dialog";
    }

    objectName: "screen_main"

    Component.onCompleted: {
        // Queued, so that the screen is in place under the dialog first.
        if (root.showWelcomeOnStart && model.welcome.title !== undefined)
            Qt.callLater(root.showWelcome);
    }

    MainScreenModel {
        id: model
    }

    header: TitleBar {
        title: model.title

        TitleBarButton {
            objectName: "day_forward"
            visible: model.changeTodayOn
            iconName: "arrow_upward"
            onClicked: DebugClock.dayForward()
        }
        TitleBarButton {
            objectName: "day_back"
            visible: model.changeTodayOn
            iconName: "arrow_downward"
            onClicked: DebugClock.dayBack()
        }
        TitleBarButton {
            objectName: "show_update"
            visible: model.changeTodayOn
            iconName: "file_download"
            onClicked: App.state.debugShowUpdateAvailable()
        }
        TitleBarButton {
            objectName: "night_mode"
            iconName: AppTheme.dark ? "wb_sunny" : "brightness_2"
            iconColor: AppTheme.dark ? "#FFEB3B" : AppTheme.onPrimary
            tooltip: L10n.pick("Dark theme", "Тёмная тема")
            onClicked: AppTheme.toggleDarkTheme()
        }
    }

    // Every section stays alive, so each keeps its scroll position and animations; only the
    // selected one is shown.
    StackLayout {
        id: body
        anchors.fill: parent
        // Lists scroll under the bars, never over them.
        clip: true
        currentIndex: model.selectedIndex

        ScreenActiveHabitsContent {
            objectName: "section_active_habits"
        }
        SectionPlaceholder {
            objectName: "section_plans"
            icon: "list"
            text: L10n.pick("Planned habits", "Планируемые привычки")
        }
        SectionPlaceholder {
            objectName: "section_statistic"
            icon: "show_chart"
            text: L10n.pick("Statistic", "Статистика")
        }
        Loader {
            objectName: "section_stories"
            active: model.storiesOn
            sourceComponent: SectionPlaceholder {
                icon: "menu_book"
                text: L10n.pick("Stories", "Истории")
            }
        }
    }

    NewHabitButton {
        visible: model.selectedIndex === 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        // Rises above a transient message rather than hiding under it.
        anchors.bottomMargin: 16 + (Snackbars.host && Snackbars.host.showing
                                    ? Theme.snackbarMinHeight : 0)

        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: Theme.snackbarAnimationDuration
            }
        }
    }

    InstallUpdateWidget {}

    footer: BottomBar {
        id: bottomBar
        sections: model.sections
        selectedIndex: model.selectedIndex
        moreLabel: model.moreLabel
        onTapped: index => {
            if (model.tap(index))
                moreMenu.openAt(root.width, root.height);
        }
    }

    MoreMenu {
        id: moreMenu
        objectName: "more_menu"
        parent: root
        entries: model.menuEntries
        flat: root.GraphicsInfo.api === GraphicsInfo.Software
        onChosen: key => model.choose(key)
    }
}
