pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import TopWork

// Names the penalty after a reset. Nothing waits for it; its only button closes it.
Dialog {
    id: root

    property string penalty

    objectName: "reset_penalty_dialog"
    title: L10n.t.resetTitle
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    leftMargin: Theme.dialogHorizontalInset
    rightMargin: Theme.dialogHorizontalInset
    topMargin: Theme.dialogVerticalInset
    bottomMargin: Theme.dialogVerticalInset
    width: Math.min(Math.max(root.implicitWidth, Theme.dialogMinWidth),
                    Overlay.overlay ? Overlay.overlay.width - 2 * Theme.dialogHorizontalInset
                                    : root.implicitWidth)
    font.family: Theme.fontFamily
    Material.elevation: Shadows.elevation(24)

    onClosed: root.destroy()

    DialogContent {
        anchors.fill: parent

        Label {
            objectName: "dialog_message"
            Layout.fillWidth: true
            text: L10n.resetMessage(root.penalty)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
            color: Material.secondaryTextColor
        }
    }

    footer: Item {
        id: footerBox
        implicitWidth: ok.implicitWidth + 16
        implicitHeight: ok.implicitHeight + 16

        AskingDialogButton {
            id: ok
            objectName: "positiveButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.resetOk
            onClicked: root.close()
        }
    }
}
