import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T

// The shade the style lays over a button while it is hovered or has the keyboard's focus, and a
// second one while it is pressed, in the button's `radius`. Each is rounded only while shown: the
// software renderer draws a rounded rectangle into a picture of its own, hidden or not, and
// buttons are rarely hovered or pressed at start.
Item {
    id: root

    required property T.AbstractButton button
    property real radius: 0
    // The name of the pressed shade, for a test to find it.
    property string pressedName

    Rectangle {
        anchors.fill: parent
        visible: root.button.enabled && (root.button.hovered || root.button.visualFocus)
        radius: visible ? root.radius : 0
        color: root.button.Material.rippleColor
    }
    Rectangle {
        objectName: root.pressedName
        anchors.fill: parent
        visible: root.button.down
        radius: visible ? root.radius : 0
        color: root.button.Material.rippleColor
    }
}
