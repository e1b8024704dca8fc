pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// One announcement: its text, its picture and the button that leads to the feature.
Item {
    id: root

    property string text
    // Styled text with a bold "P.S." and one link; used instead of `text` when set.
    property string richText
    property url picture
    // Ligature name of a Material icon.
    property string icon
    property string label
    property color buttonColor
    // Pictures animate only while their screen is shown.
    property bool playing: true

    signal buttonClicked()
    signal linkActivated(string link)

    implicitHeight: column.implicitHeight + 2 * 12

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 2 * 16
        spacing: 16

        Label {
            id: textLabel
            objectName: "news_text"
            width: column.width
            text: root.richText !== "" ? root.richText : root.text
            textFormat: root.richText !== "" ? Text.StyledText : Text.PlainText
            linkColor: root.Material.accent
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 22
            onLinkActivated: link => root.linkActivated(link)

            HoverHandler {
                enabled: root.richText !== ""
                cursorShape: textLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        AnimatedImage {
            id: picture
            objectName: "news_picture"
            anchors.horizontalCenter: parent.horizontalCenter
            // The picture's own size, smaller on a narrow window.
            width: Math.min(column.width, sourceSize.width)
            height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
            source: root.picture
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            playing: root.playing && root.visible
        }

        Button {
            id: button
            objectName: "news_button"
            anchors.horizontalCenter: parent.horizontalCenter
            // A fixed width keeps the buttons of all announcements in one column; a window
            // narrower than that must not cut the button off.
            width: Math.min(350, column.width)
            flat: true
            topInset: 0
            bottomInset: 0
            leftPadding: 8
            rightPadding: 8
            onClicked: root.buttonClicked()

            contentItem: Row {
                spacing: 8

                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 48
                    text: root.icon
                    color: "white"
                }

                Text {
                    objectName: "news_button_label"
                    anchors.verticalCenter: parent.verticalCenter
                    width: button.availableWidth - 48 - 8
                    text: root.label.toUpperCase()
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.weight: Font.Medium
                }
            }

            // Drawn here rather than by the style: each announcement has its own colour.
            background: Rectangle {
                implicitHeight: 64
                radius: 2
                color: button.down ? Qt.darker(root.buttonColor, 1.2) : root.buttonColor
            }
        }
    }
}
