pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The backup section: save all data as a backup file, or restore one after a question. On the
// settings screen with its heading and the way to the instruction; compact (the two buttons
// only) on the instruction screen.
Column {
    id: root

    property bool isCompact: false
    readonly property DumpActions actions: actions

    objectName: root.isCompact ? "dump_widget_compact" : "dump_widget"
    spacing: 4

    DumpActions {
        id: actions

        onAskToConfirm: {
            Dialogs.showAskingDialog(root, L10n.t.dumpRestoreMessage, L10n.t.cancel,
                                     L10n.t.continueWord, L10n.t.dumpRestoreTitle, "",
                                     answer => actions.answer(answer === true));
        }
        onMessage: text => Snackbars.show(text)
    }

    Label {
        objectName: "dump_heading"
        visible: !root.isCompact
        x: 16
        topPadding: 8
        text: L10n.t.dump
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }

    Row {
        x: 8
        spacing: 8

        IconTextButton {
            objectName: "dump_save"
            glyph: "save"
            text: L10n.t.dumpSave
            onClicked: actions.save()
        }
        IconTextButton {
            objectName: "dump_restore"
            glyph: "restore"
            text: L10n.t.dumpRestore
            enabled: !actions.busy
            onClicked: actions.restore()
        }
    }

    IconTextButton {
        objectName: "dump_instruction"
        visible: !root.isCompact
        x: 8
        glyph: "info"
        text: L10n.t.dumpInstruction
        onClicked: Navigation.open("/dump_instruction")
    }

    // A flat button with a leading icon, drawn in the colour of text on the surface.
    component IconTextButton: Button {
        id: button

        property string glyph

        flat: true
        font.family: Theme.fontFamily
        font.capitalization: Font.MixedCase
        leftPadding: 12
        rightPadding: 12

        contentItem: Row {
            spacing: 8

            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                text: button.glyph
                color: button.Material.foreground
                opacity: button.enabled ? 1 : 0.38
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: button.Material.foreground
                opacity: button.enabled ? 1 : 0.38
            }
        }
    }
}
