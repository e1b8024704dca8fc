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

    // The length limit counts UTF-16 units, so a paste that reaches it may end in the first half
    // of an emoji; that half goes, as the form drops it too.
    onTextEdited: {
        const last = root.text.charCodeAt(root.text.length - 1);
        if (last >= 0xD800 && last <= 0xDBFF)
            root.remove(root.text.length - 1, root.text.length);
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
