pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TopWork

// The body of a dialog: at most 400 wide, scrolling vertically with a scroll bar when the window
// is too low for it. Children are laid out in a column; give them Layout.fillWidth to wrap.
Flickable {
    id: root
    objectName: "dialog_scroll_view"

    property real maxWidth: Theme.dialogBodyMaxWidth
    default property alias content: body.data

    implicitWidth: Math.min(root.maxWidth, body.implicitWidth)
    implicitHeight: body.implicitHeight
    contentWidth: root.width
    contentHeight: body.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {
        objectName: "dialog_scroll_bar"
        // Shown whenever there is more to see, not only while scrolling; a fraction of a pixel
        // from rounding is not more.
        policy: root.contentHeight > root.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    ColumnLayout {
        id: body
        width: Math.min(root.width, root.maxWidth)
        spacing: 8
    }
}
