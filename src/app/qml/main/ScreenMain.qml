pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import TopWork

// The window the user lives in: the title bar, the sections with the bottom bar and "More".
AppScreen {
    id: root

    // The greeting on desktop systems; tools that picture the window turn it off.
    property bool showWelcomeOnStart: true

    // Set once the window has shown a frame with this screen. What is not on screen at start (the
    // greeting, the entries of "More") waits for it, so as not to hold up the first picture.
    property bool started: false
    // Every section and "More" is made; they are made right after the first frame.
    readonly property bool sectionsReady: plansHost.status === Loader.Ready
                                          && statisticHost.status === Loader.Ready
                                          && moreMenu.status === Loader.Ready

    readonly property int selectedIndex: model.selectedIndex
    // A wide window shows the sections on a rail at the side instead of the bottom bar.
    readonly property bool wide: WideLayout.rail(root.width)
    // Transient messages keep clear of the bottom bar.
    snackbarInset: bottomBar.height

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

    // Queued, so that the screen is in place under the dialog first; a timer of the screen, so
    // that nothing is left to run if the screen goes before it fires.
    Timer {
        id: welcomeTimer
        interval: 0
        onTriggered: root.showWelcome()
    }

    // The welcome waits for a notice about unreadable data, which is read first.
    readonly property bool welcomeDue: root.started && root.showWelcomeOnStart
                                       && !activeHabits.noticePending
    property bool welcomeAsked: false
    onWelcomeDueChanged: {
        if (root.welcomeDue && !root.welcomeAsked && model.welcome.shown) {
            root.welcomeAsked = true;
            welcomeTimer.start();
        }
    }

    Connections {
        target: root.Window.window
        enabled: !root.started

        function onFrameSwapped() {
            startTimer.start();
        }
    }

    // Out of the frame's own signal, so that the work does not hold up what waits on the frame.
    Timer {
        id: startTimer
        interval: 0
        onTriggered: root.started = true
    }

    MainScreenModel {
        id: model
    }

    // The keyboard's ways to what the bars and buttons offer, while this screen is on top.
    readonly property MainScreenModel screenModel: model
    readonly property bool onTop: root.StackView.status === StackView.Active
                                  || root.StackView.view === null
    Shortcut {
        sequence: "Ctrl+N"
        enabled: root.onTop
        onActivated: NewHabitFlow.start()
    }
    Shortcut {
        sequence: "Ctrl+,"
        enabled: root.onTop
        onActivated: model.choose("settings")
    }
    Instantiator {
        model: 4

        Shortcut {
            required property int index

            sequence: "Ctrl+" + (index + 1)
            enabled: root.onTop && index < root.screenModel.sectionCount
            onActivated: {
                if (root.screenModel.selectedIndex !== index)
                    root.screenModel.tap(index);
            }
        }
    }

    header: TitleBar {
        title: model.title

        // The developer's buttons, made only while their flag is on.
        ComponentHost {
            objectName: "change_today_buttons"
            active: model.changeTodayOn

            Row {
                TitleBarButton {
                    objectName: "day_forward"
                    iconName: "arrow_upward"
                    onClicked: DebugClock.dayForward()
                }
                TitleBarButton {
                    objectName: "day_back"
                    iconName: "arrow_downward"
                    onClicked: DebugClock.dayBack()
                }
                TitleBarButton {
                    objectName: "show_update"
                    iconName: "file_download"
                    onClicked: App.state.debugShowUpdateAvailable()
                }
            }
        }
        TitleBarButton {
            objectName: "night_mode"
            iconName: AppTheme.dark ? "wb_sunny" : "brightness_2"
            iconColor: AppTheme.dark ? "#FFEB3B" : AppTheme.onPrimary
            tooltip: (L10n.ru ? "Тёмная тема" : "Dark theme")
            onClicked: AppTheme.toggleDarkTheme()
        }
    }

    // Every section stays alive, so each keeps its scroll position and animations; only the
    // selected one is shown.
    ComponentHost {
        id: rail
        active: root.wide
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: rail.active ? WideLayout.railWidth : 0
        sourceComponent: navigation
    }

    // The sections, each over the whole space beside the rail.
    Item {
        id: body
        anchors.fill: parent
        anchors.leftMargin: rail.width
        // Lists scroll under the bars, never over them.
        clip: true

        ScreenActiveHabitsContent {
            id: activeHabits
            objectName: "section_active_habits"
            anchors.fill: parent
            visible: model.selectedIndex === 0
        }
        // The other sections are not on the first frame: each is made right after it, a piece
        // per frame, or at once when it is chosen first. From then on it stays alive.
        Loader {
            id: plansHost
            objectName: "host_plans"
            anchors.fill: parent
            visible: model.selectedIndex === 1
            active: root.started || model.selectedIndex === 1
            asynchronous: model.selectedIndex !== 1
            source: "../plans/ScreenFutureHabitsContent.qml"
            onLoaded: item.objectName = "section_plans"
        }
        Loader {
            id: statisticHost
            objectName: "host_statistic"
            anchors.fill: parent
            visible: model.selectedIndex === 2
            active: root.started || model.selectedIndex === 2
            asynchronous: model.selectedIndex !== 2
            source: "../statistic/ScreenStatisticContent.qml"
            onLoaded: item.objectName = "section_statistic"
        }
        Loader {
            objectName: "section_stories"
            anchors.fill: parent
            visible: model.selectedIndex === 3
            active: model.storiesOn && (root.started || model.selectedIndex === 3)
            asynchronous: model.selectedIndex !== 3
            source: "../stories/ScreenStoriesListContent.qml"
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

    Loader {
        active: model.storiesOn && root.started
        asynchronous: true
        source: "../stories/CreateStoryButton.qml"
        visible: model.storiesOn && model.selectedIndex === 3 && Stories.canCreateStory
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 16 + (Snackbars.host && Snackbars.host.showing
                                    ? Theme.snackbarMinHeight : 0)

        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: Theme.snackbarAnimationDuration
            }
        }
    }

    // Offers a downloaded update; nothing of it is on screen.
    Loader {
        active: root.started
        asynchronous: true
        source: "InstallUpdateWidget.qml"
    }

    footer: ComponentHost {
        id: bottomBar
        active: !root.wide
        sourceComponent: navigation
    }

    // The same entries as a bar or as a rail; only one exists at a time.
    Component {
        id: navigation

        BottomBar {
            id: bar
            vertical: root.wide
            sections: model.sections
            selectedIndex: model.selectedIndex
            moreLabel: model.moreLabel
            onTapped: index => {
                if (!model.tap(index))
                    return;
                if (bar.vertical) {
                    const more = bar.moreEntry;
                    const corner = more.mapToItem(root, more.width, more.height);
                    moreMenu.openWhenReady(menu => menu.openBeside(corner.x, corner.y));
                } else {
                    moreMenu.openWhenReady(menu => menu.openAt(root.width, root.height));
                }
            }
        }
    }

    // "More" is made after the first frame too; a tap that comes first opens it once it is made.
    Loader {
        id: moreMenu

        property var pendingOpen: null

        function openWhenReady(open: var) {
            if (moreMenu.item) {
                open(moreMenu.item);
                return;
            }
            moreMenu.pendingOpen = open;
            moreMenu.active = true;
        }

        active: root.started
        asynchronous: true
        source: "MoreMenu.qml"
        onLoaded: {
            // Untyped: naming the type here would load it with this screen.
            const menu = moreMenu.item;
            menu.objectName = "more_menu";
            menu.parent = root;
            menu.entries = Qt.binding(() => model.menuEntries);
            menu.chosen.connect(key => model.choose(key));
            if (moreMenu.pendingOpen) {
                const open = moreMenu.pendingOpen;
                moreMenu.pendingOpen = null;
                open(menu);
            }
        }
    }
}
