import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The body of a part of the window that is not built yet: a large icon over a line of text.
Item {
    id: root

    property string icon
    property string text

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 8

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.icon
            size: 72
            color: Theme.greyColor(AppTheme.dark)
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.text
            font.pixelSize: 20
            color: Theme.greyColor(AppTheme.dark)
        }
    }
}
