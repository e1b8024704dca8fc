pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import TopWork

// The first section of the main screen: the active habits with the what's-new and update panels
// above them, or the product description while there is no active habit.
Item {
    id: root

    // Moves every card from the habit's previous version to the current one after a change.
    property real listAnimation: 1
    readonly property HabitsList habitsList: list
    readonly property int panelDuration: 300
    readonly property int scrollDuration: 300
    readonly property real footerHeight: 90
    // A scroll to the top is waiting for its new card or under way.
    readonly property bool scrolling: scroller.running

    // Brings the top of the list into view, once a card just added there has been built.
    function scrollToTop() {
        scroller.start();
    }

    // Opens the editor for a new habit, optionally named; what it answers is applied.
    function openNewHabit(name) {
        NewHabitFlow.start(name ?? "");
    }

    // A notice about unreadable data is due or on screen until the user has read it.
    readonly property bool noticePending: section.hasUnreadableDataNotice

    // The notice's dialog is built the first time it is needed: most starts never show it.
    // Typed by its template: naming the style's Dialog would load it with this section.
    property T.Dialog unreadableDataDialog: null

    function showUnreadableDataNotice() {
        if (!section.hasUnreadableDataNotice
                || (root.unreadableDataDialog && root.unreadableDataDialog.visible))
            return;
        if (!root.unreadableDataDialog) {
            const component = Qt.createComponent("UnreadableDataDialog.qml");
            root.unreadableDataDialog = component.createObject(root, { section: section });
        }
        root.unreadableDataDialog.open();
    }

    ActiveHabitsSection {
        id: section
        onHabitCreated: (habitId, message) => {
            root.scrollToTop();
            Snackbars.show(message, "", null, 0, "new_habit");
            list.highlight(habitId);
        }
        onNewHabitRequested: name => root.openNewHabit(name)
        onUnreadableDataNoticeChanged: root.showUnreadableDataNotice()
    }

    // Once the section is in place; goes with the section if it is gone first.
    Timer {
        interval: 0
        running: true
        onTriggered: root.showUnreadableDataNotice()
    }

    Connections {
        target: App.state
        function onChanged() {
            listRun.restart();
        }
    }

    NumberAnimation {
        id: listRun
        target: root
        property: "listAnimation"
        from: 0
        to: 1
        duration: Theme.listAnimationDuration
    }

    ScrollToTop {
        id: scroller
        list: list
        duration: root.scrollDuration
    }

    CrossFade {
        anchors.fill: parent
        showSecond: list.hasHabits

        // On the first frame only when there are no habits to show; otherwise made right after
        // it, ready for when the last habit goes.
        first: ComponentHost {
            active: !list.hasHabits || list.firstFrameShown

            // Scrolled as the habit list is, with its scroll bar made after the first frame: a
            // scroll view would load files of its own with every start without habits.
            Flickable {
                id: descriptionView
                objectName: "description_scroll_view"

                function makeScrollBar() {
                    if (list.firstFrameShown && !descriptionView.ScrollBar.vertical)
                        descriptionView.ScrollBar.vertical =
                                descriptionScrollBar.createObject(descriptionView);
                }

                contentWidth: descriptionView.width
                contentHeight: descriptionContent.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Component.onCompleted: descriptionView.makeScrollBar()

                Connections {
                    target: list
                    function onFirstFrameShownChanged() {
                        descriptionView.makeScrollBar();
                    }
                }
                Component {
                    id: descriptionScrollBar

                    ScrollBar {}
                }

                Item {
                    id: descriptionContent
                    width: descriptionView.width
                    implicitHeight: description.implicitHeight + 20 + root.footerHeight

                    DescriptionWidget {
                        id: description
                        pictureAllowed: list.firstFrameShown
                        x: 20
                        y: 20
                        width: parent.width - 2 * 20
                    }
                }
            }
        }

        second: HabitsList {
            id: list
            objectName: "habits_list"
            filter: HabitsListModel.Active
            listAnimation: root.listAnimation

            topContent: Column {
                width: list.width

                AnimatedInsertRemove {
                    id: whatsNewTransition
                    objectName: "whats_new_transition"
                    width: parent.width
                    shown: section.showWhatsNew
                    duration: root.panelDuration

                    // Built while shown or on its way in or out: a hidden panel costs nothing.
                    // Named by its file, as a component bound to this file cannot be made in
                    // the transition's context.
                    Loader {
                        id: whatsNew
                        width: parent.width
                        active: whatsNewTransition.shown || whatsNewTransition.value > 0
                        source: "WhatsNewWidget.qml"
                    }

                    Connections {
                        target: whatsNew.item

                        function onOpenNewsClicked() {
                            App.state.onWhatsNewClosed();
                            Navigation.open("/news");
                        }
                        function onCloseClicked() {
                            App.state.onWhatsNewClosed();
                        }
                    }
                }

                AnimatedInsertRemove {
                    id: downloadUpdateTransition
                    objectName: "download_update_transition"
                    width: parent.width
                    shown: section.showUpdateAvailable
                    duration: root.panelDuration

                    Loader {
                        id: downloadUpdate
                        width: parent.width
                        active: downloadUpdateTransition.shown || downloadUpdateTransition.value > 0
                        source: "DownloadUpdateWidget.qml"
                    }

                    Connections {
                        target: downloadUpdate.item

                        function onDownloadClicked() {
                            App.state.onDownloadUpdateClicked();
                        }
                        function onCloseClicked() {
                            App.state.onDownloadUpdateClosed();
                        }
                    }
                }
            }

            // Lets the last card scroll clear of the floating new-habit button.
            footerHeight: root.footerHeight
        }
    }
}
