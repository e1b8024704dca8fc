import QtQuick
import TopWork

// One glyph of the bundled Material Icons font, named by its ligature ("archive"), in a square
// of its size.
Item {
    id: root

    property alias text: glyph.text
    property alias color: glyph.color
    property real size: Theme.iconSize

    implicitWidth: root.size
    implicitHeight: root.size

    Text {
        id: glyph
        anchors.centerIn: parent
        font.family: Theme.iconFontFamily
        font.pixelSize: root.size
    }
}
