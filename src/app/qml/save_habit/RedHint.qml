pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import TopWork

// A warning in red under a field; it grows in and fades in when it becomes due and leaves the
// same way.
AnimatedInsertRemove {
    id: root

    property string text
    // The identifier of the warning's text.
    property string key

    duration: 300
    width: parent ? parent.width : 0

    Label {
        objectName: root.key
        width: root.width
        topPadding: 4
        bottomPadding: 4
        text: root.text
        wrapMode: Text.Wrap
        color: Theme.resetColor
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
