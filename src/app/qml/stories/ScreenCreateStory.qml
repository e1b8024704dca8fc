pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The form that publishes a story: what it is for, five fields of which only the habit's name is
// needed (it can be taken from the user's own habits), and "Publish".
AppScreen {
    id: root

    // Set when the story went out; the opener hears of it as the screen closes.
    property bool published: false

    function publish() {
        if (Stories.publish(userName.text, userContact.text, habitName.text,
                            habitMotivation.text, comment.text)) {
            root.published = true;
            Navigation.back();
            return;
        }
        Snackbars.show(L10n.t.storiesFillHabitName, "", null, 0, "fill_habit_name");
        scrollUp.from = flick.contentY;
        scrollUp.restart();
        habitName.forceActiveFocus();
    }

    objectName: "screen_create_story"
    font.family: Theme.fontFamily
    Component.onDestruction: Stories.createStoryClosed(root.published)

    header: TitleBar {
        title: L10n.t.storiesCreateStory
        showBack: true
    }

    NumberAnimation {
        id: scrollUp
        target: flick
        property: "contentY"
        to: 0
        duration: 300
        easing.type: Easing.OutCubic
    }

    Flickable {
        id: flick
        objectName: "create_story_scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 32 + 90
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            // A wide window keeps the form at a readable width, centred.
            x: Math.max(16, (flick.width - width) / 2)
            y: 16
            width: Math.min(flick.width - 32, WideLayout.maxColumnWidth)
            spacing: 8

            Label {
                objectName: "create_story_description"
                width: column.width
                wrapMode: Text.Wrap
                text: L10n.t.storiesCreateStoryDescription
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }

            StoryField {
                id: habitName
                objectName: "story_habit_name_field"
                width: column.width
                label: L10n.t.storiesHabitName
                maximumLength: 128
                trailingSpace: habitMenu.visible ? habitMenu.width : 0
                onSubmitted: habitMotivation.forceActiveFocus()

                FieldMenuButton {
                    id: habitMenu
                    objectName: "story_habit_menu"
                    visible: Stories.habitNames.length > 0
                    anchors.right: parent.right
                    y: habitName.topPadding - 8
                    entries: Stories.habitNames
                    entryPrefix: "story_habit_"
                    onChosen: entry => {
                        const index = Stories.habitNames.indexOf(String(entry));
                        habitName.text = String(entry);
                        habitMotivation.text = Stories.habitMotivationAt(index);
                    }
                }
            }
            StoryField {
                id: habitMotivation
                objectName: "story_motivation_field"
                width: column.width
                label: L10n.t.storiesHabitMotivation
                maximumLength: 256
                onSubmitted: comment.forceActiveFocus()
            }
            StoryField {
                id: comment
                objectName: "story_comment_field"
                width: column.width
                label: L10n.t.storiesComment
                maximumLength: 256
                onSubmitted: userName.forceActiveFocus()
            }
            StoryField {
                id: userName
                objectName: "story_user_name_field"
                width: column.width
                label: L10n.t.storiesYourName
                maximumLength: 128
                onSubmitted: userContact.forceActiveFocus()
            }
            StoryField {
                id: userContact
                objectName: "story_user_contact_field"
                width: column.width
                label: L10n.t.storiesYourContact
                maximumLength: 128
                EnterKey.type: Qt.EnterKeyDone
                onSubmitted: userContact.focus = false
            }
        }
    }

    RoundButton {
        id: publishButton
        objectName: "publish_story"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 16 + (Snackbars.host && Snackbars.host.showing
                                    ? Theme.snackbarMinHeight : 0)
        implicitHeight: 48
        leftPadding: 16
        rightPadding: 20
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        radius: height / 2
        highlighted: true
        Material.elevation: Shadows.elevation(6)
        onClicked: root.publish()

        contentItem: Row {
            spacing: 12

            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                text: "send"
                color: publishButton.Material.primaryHighlightedTextColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.t.storiesSendStory
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
                color: publishButton.Material.primaryHighlightedTextColor
            }
        }

        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: Theme.snackbarAnimationDuration
            }
        }
    }
}
