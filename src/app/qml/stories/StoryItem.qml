pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// One story: its author with a person icon in the author's colour and a menu, the habit's name,
// its motivation and the comment. Every text can be selected and copied.
Item {
    id: root

    required property string storyId
    required property string habitName
    required property string habitMotivation
    required property string comment
    required property string userName
    required property string userContact
    required property color iconColor
    // Whether the menu offers "Delete".
    property bool deletable: false

    signal createHabitClicked()
    signal deleteClicked()

    objectName: "story_" + root.storyId
    implicitHeight: column.implicitHeight + 32 + 1

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        Item {
            width: column.width
            height: Math.max(48, author.implicitHeight)

            MaterialIcon {
                id: person
                objectName: "story_icon"
                anchors.verticalCenter: parent.verticalCenter
                size: 48
                text: "person"
                color: root.iconColor
            }

            Column {
                id: author
                anchors.left: person.right
                anchors.leftMargin: 12
                anchors.right: menuButton.left
                anchors.verticalCenter: parent.verticalCenter

                SelectableText {
                    objectName: "story_author"
                    width: author.width
                    text: root.userName.length > 0 ? root.userName
                                                   : L10n.t.storiesAnonymousUser
                }
                SelectableText {
                    objectName: "story_contact"
                    visible: root.userContact.length > 0
                    width: author.width
                    text: root.userContact
                    font.pixelSize: 14
                    color: root.Material.secondaryTextColor
                }
            }

            ToolButton {
                id: menuButton
                objectName: "story_menu_button"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 40
                implicitHeight: 40
                contentItem: MaterialIcon {
                    text: "more_vert"
                    color: root.Material.foreground
                }
                onClicked: menu.open()

                Menu {
                    id: menu
                    objectName: "story_menu"
                    x: menuButton.width - menu.width
                    y: menuButton.height
                    font.family: Theme.fontFamily
                    Material.elevation: Shadows.elevation(8)

                    MenuItem {
                        objectName: "story_make_habit"
                        text: L10n.t.storiesMakeHabit
                        onTriggered: root.createHabitClicked()
                    }
                    MenuItem {
                        objectName: "story_delete"
                        text: L10n.t.delete
                        visible: root.deletable
                        height: root.deletable ? implicitHeight : 0
                        onTriggered: root.deleteClicked()
                    }
                }
            }
        }

        SelectableText {
            objectName: "story_habit_name"
            width: column.width
            text: root.habitName
            font.pixelSize: 18
            font.bold: true
        }
        SelectableText {
            objectName: "story_motivation"
            visible: root.habitMotivation.length > 0
            width: column.width
            text: root.habitMotivation.length > 0 ? L10n.motivationIs(root.habitMotivation) : ""
        }
        SelectableText {
            objectName: "story_comment"
            visible: root.comment.length > 0
            width: column.width
            text: root.comment
        }
    }

    MenuSeparator {
        anchors.bottom: parent.bottom
        width: root.width
        padding: 0
        topPadding: 0
        bottomPadding: 0
    }
}
