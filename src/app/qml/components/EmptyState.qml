import QtQuick
import QtQuick.Controls
import TopWork

// What a list shows while it has nothing to list: a large green icon over a line of large text,
// centred.
Item {
    id: root

    property string icon
    property string text
    property real padding: 16

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * root.padding
        spacing: 8

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.icon
            size: 72
            color: Theme.formedColor
        }

        Label {
            objectName: "empty_state_text"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.text
            font.family: Theme.fontFamily
            font.pixelSize: 28
        }
    }
}
