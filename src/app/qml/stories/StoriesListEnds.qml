// Not bound: the ListView of Qt 6.4 builds no header or footer from a component bound to the
// file that declares it. These refer to nothing outside themselves; the list sizes them.
import QtQuick
import QtQuick.Controls
import TopWork

// The header of the stories list (a hint about the section, with a divider) and its footer (room
// for the floating button).
QtObject {
    readonly property Component hint: Item {
        id: hint
        objectName: "stories_hint"
        implicitHeight: hintRow.implicitHeight + 32 + 1

        Row {
            id: hintRow
            x: 16
            y: 16
            width: hint.width - 32
            spacing: 16

            MaterialIcon {
                size: 32
                text: "info"
                color: Theme.greyColor(AppTheme.dark)
            }
            Label {
                width: hintRow.width - 48
                wrapMode: Text.Wrap
                text: L10n.t.storiesScreenHint
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: Theme.greyColor(AppTheme.dark)
            }
        }

        MenuSeparator {
            anchors.bottom: hint.bottom
            width: hint.width
            padding: 0
            topPadding: 0
            bottomPadding: 0
        }
    }

    readonly property Component spacer: Item {
        implicitHeight: 90
    }
}
