pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// One paragraph that starts with an icon: the icon, a gap, then the text, which wraps under the
// icon. The icon stands on the bottom of the first line's glyph box.
Item {
    id: root

    property string text
    // Text.PlainText, or Text.StyledText for text with <b> and similar tags.
    property int textFormat: Text.PlainText
    // Ligature name of a Material icon, e.g. "calendar_today".
    property string icon
    property real size: 16
    property color color: "black"
    property real gap: 0.4 * root.size
    property string fontFamily: Theme.fontFamily
    // Whether the line measures its natural width, the one that holds it on one line, as its
    // implicit width. That is a second layout of the whole text: a line always given its width
    // (a card's) does without it, and its implicit width is 0.
    property bool naturalWidth: true

    readonly property real indent: root.icon.length > 0 ? root.size + root.gap : 0
    readonly property alias lineCount: label.lineCount

    implicitWidth: measure.item ? Math.ceil(measure.item.implicitWidth + root.indent) : 0
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "text_with_icon_text"
        width: root.width
        text: root.text
        textFormat: root.textFormat
        color: root.color
        font.family: root.fontFamily
        font.pixelSize: root.size
        wrapMode: Text.Wrap
        // The icon sits in the first line, so only that line starts after it.
        onLineLaidOut: line => {
            if (line.number === 0) {
                line.x += root.indent;
                line.width -= root.indent;
            }
        }
    }

    // The unwrapped width, read apart from the shown text: that one's natural width depends on its
    // own width once the first line is indented.
    ComponentHost {
        id: measure
        active: root.naturalWidth
        visible: false

        Text {
            text: root.text
            textFormat: root.textFormat
            font: label.font
        }
    }

    FontMetrics {
        id: metrics
        font: label.font
    }

    Text {
        id: glyph
        objectName: "text_with_icon_icon"
        visible: root.icon.length > 0
        text: root.icon
        color: root.color
        font.family: Theme.iconFontFamily
        font.pixelSize: root.size
        // The glyph's bottom goes to the bottom of the first line's glyph box.
        y: label.baselineOffset + metrics.descent - glyph.baselineOffset
    }
}
