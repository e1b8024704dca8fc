pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A one-line field of the habit form: its label above the text, the hint while it is empty, an
// optional icon before it and room at its end for a button laid over it.
TextField {
    id: root

    property string label
    // Ligature name of a Material icon shown before the field, e.g. "calendar_today".
    property string leadingIcon
    // Kept free at the end for a child button.
    property real trailingSpace: 0

    readonly property real iconSpace: root.leadingIcon.length > 0 ? 40 : 0

    topPadding: 28
    bottomPadding: 12
    leftPadding: root.iconSpace
    leftInset: root.iconSpace
    rightPadding: root.trailingSpace
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: 16

    // The field shows what the habit keeps of a paste: line breaks become blanks, tabs and other
    // control characters go, and so does the first half of an emoji that the length limit (in
    // UTF-16 units) cut through.
    onTextEdited: {
        const kept = FormText.withoutControls(root.text);
        if (kept === root.text)
            return;
        const cursor = root.cursorPosition - (root.text.length - kept.length);
        root.text = kept;
        root.cursorPosition = Math.max(0, Math.min(cursor, kept.length));
    }

    FieldLabel {
        x: root.leftPadding
        text: root.label
        focused: root.activeFocus
    }

    MaterialIcon {
        visible: root.iconSpace > 0
        x: 0
        y: root.topPadding + (root.height - root.topPadding - root.bottomPadding - height) / 2
        text: root.leadingIcon
        color: root.Material.hintTextColor
    }
}
