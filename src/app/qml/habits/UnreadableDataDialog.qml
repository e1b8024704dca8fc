pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import TopWork

// Tells that the store could not be read as it was and what was kept of it. Built from its own
// file the first time it is needed: most starts never show it.
Dialog {
    id: root

    // The section whose notice this is: it learns when the notice has been read.
    required property ActiveHabitsSection section

    objectName: "unreadable_data_dialog"
    title: root.section.unreadableDataTitle
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    standardButtons: Dialog.Ok
    width: Math.min(parent ? parent.width - 2 * Theme.dialogHorizontalInset : 0,
                    Theme.dialogBodyMaxWidth + 48)
    font.family: Theme.fontFamily
    Material.elevation: Shadows.elevation(24)
    onClosed: root.section.unreadableDataNoticeShown()

    DialogContent {
        anchors.fill: parent

        Label {
            objectName: "unreadable_data_message"
            Layout.fillWidth: true
            text: root.section.unreadableDataMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }
    }
}
