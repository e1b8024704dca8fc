pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import TopWork

// A modal question with up to three answers. `finished` carries true (positive), false
// (negative) or undefined (neutral button, Escape, a press outside).
Dialog {
    id: root

    property string message
    property string negativeText
    property string positiveText
    // The neutral button is shown only when this is not empty.
    property string neutralText
    // The answer given so far; stays undefined unless an answering button is pressed.
    property var answer: undefined
    // Set once the dialog starts to close, by a button, Escape or a press outside. The buttons
    // can still be pressed while it fades out: the first answer is the one that counts.
    property bool closing: false

    signal finished(var answer)

    function answerWith(value: var) {
        if (root.closing)
            return;
        root.answer = value;
        root.close();
    }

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
    // The style's surface with a shadow drawn by hand: the style would render the dialog through a
    // layer, which costs each frame of its opening a render to a texture (the welcome dialog opens
    // right after the first frame). Where shadows are not drawn (the software renderer) the
    // surface stays flat, as before.
    Material.elevation: 0
    background: Item {
        Repeater {
            model: Shadows.drawn ? 5 : 0

            Rectangle {
                required property int index

                readonly property real spread: 2 + index * 3

                x: -spread
                y: -spread + 6
                // A repeated item has no parent yet while it is being made.
                width: (parent ? parent.width : 0) + 2 * spread
                height: (parent ? parent.height : 0) + 2 * spread
                radius: 2 + spread
                color: Qt.rgba(0, 0, 0, 0.045)
            }
        }
        Rectangle {
            objectName: "dialog_surface"
            anchors.fill: parent
            radius: 2
            color: root.Material.dialogColor
        }
    }

    onAboutToShow: root.closing = false
    onAboutToHide: root.closing = true
    onClosed: root.finished(root.answer)

    // A child, not a replaced contentItem: replacing it sets off a binding loop in Dialog.
    DialogContent {
        anchors.fill: parent

        Label {
            objectName: "dialog_message"
            visible: root.message.length > 0
            Layout.fillWidth: true
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
            color: Material.secondaryTextColor
        }
    }

    footer: Item {
        id: footerBox
        implicitWidth: buttons.implicitWidth + 16
        implicitHeight: buttons.implicitHeight + 16

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            AskingDialogButton {
                objectName: "neutralButton"
                visible: root.neutralText.length > 0
                text: root.neutralText
                onClicked: root.answerWith(undefined)
            }
            AskingDialogButton {
                objectName: "negativeButton"
                text: root.negativeText
                onClicked: root.answerWith(false)
            }
            AskingDialogButton {
                objectName: "positiveButton"
                text: root.positiveText
                onClicked: root.answerWith(true)
            }
        }
    }
}
