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

    readonly property real indent: root.icon.length > 0 ? root.size + root.gap : 0
    readonly property alias lineCount: label.lineCount

    implicitWidth: Math.ceil(measure.implicitWidth + root.indent)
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
    Text {
        id: measure
        visible: false
        text: root.text
        textFormat: root.textFormat
        font: label.font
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
