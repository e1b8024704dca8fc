pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A framed announcement above the habit list: an icon, a heading and a text, one action button
// and a close button in the top right corner.
Item {
    id: root

    // Ligature name of a Material icon.
    property string icon
    property string heading
    property string text
    property string actionText
    property string actionObjectName

    signal actionClicked()
    signal closeClicked()

    implicitHeight: frame.height + 2 * 12

    Rectangle {
        id: frame
        x: 12
        y: 12
        width: root.width - 2 * 12
        height: content.implicitHeight + 2 * 8
        radius: 2
        color: "transparent"
        border.width: 1
        border.color: Theme.greyColor(root.Material.theme === Material.Dark)

        Column {
            id: content
            x: 8
            y: 8
            width: frame.width - 2 * 8

            Row {
                spacing: 12

                Text {
                    text: root.icon
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 48
                    color: root.Material.accent
                }

                Column {
                    // The heading keeps clear of the close button.
                    width: content.width - 48 - 12 - close.width / 2
                    spacing: 4

                    Label {
                        width: parent.width
                        text: root.heading
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 17
                        font.bold: true
                    }

                    Label {
                        width: parent.width
                        text: root.text
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 17
                    }
                }
            }

            Button {
                id: action
                objectName: root.actionObjectName
                x: 60
                text: root.actionText
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.capitalization: Font.MixedCase
                Material.foreground: "white"
                onClicked: root.actionClicked()

                // Drawn here rather than by the style: the style's raised button needs a layer
                // for its shadow, which the software renderer leaves blank.
                background: Rectangle {
                    implicitWidth: 64
                    implicitHeight: 36
                    radius: 2
                    color: action.down ? Qt.darker(root.Material.accent, 1.15) : root.Material.accent
                }
            }
        }

        RoundButton {
            id: close
            objectName: "close_button"
            anchors.top: parent.top
            anchors.right: parent.right
            padding: 20
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            flat: true
            text: "close"
            Accessible.name: L10n.ru ? "Закрыть" : "Close"
            font.family: Theme.iconFontFamily
            font.pixelSize: 16
            font.capitalization: Font.MixedCase
            onClicked: root.closeClicked()
        }
    }
}
