pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import TopWork

// The window's content: the named screens on their back stack, the back action and the
// transient messages over the screen on top.
Item {
    id: root

    // Passed to the main screen when the stack starts.
    property bool showWelcomeOnStart: true

    readonly property StackView stack: stack

    // Escape, the Back key and the mouse's back button: the screen on top may use the action
    // (the main screen returns to its first section); otherwise it closes, unless it is the
    // first one. Answers whether the action was used.
    function goBack(): bool {
        const top = stack.currentItem as AppScreen;
        if (top && top.handleBack())
            return true;
        return Navigation.back();
    }

    // While changes cannot be saved the user must not take them for saved: they are kept in
    // memory and the store catches up once it can be written again.
    Rectangle {
        id: saveErrorBanner
        objectName: "save_error_banner"

        readonly property string reason: App.state ? App.state.saveError : ""

        visible: reason.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? saveErrorText.implicitHeight + 16 : 0
        color: Theme.resetColor

        // A plain text, laid out only while shown: the banner is part of every start.
        Text {
            id: saveErrorText
            objectName: "save_error_text"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            wrapMode: Text.Wrap
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyTextSize
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            text: !saveErrorBanner.visible ? "" : L10n.ru
                  ? "Изменения не удаётся сохранить (" + saveErrorBanner.reason
                    + "). Они сохранятся, как только запись снова станет возможна; если закрыть "
                    + "Top Work раньше, они пропадут."
                  : "Your changes cannot be saved (" + saveErrorBanner.reason
                    + "). They will be saved as soon as writing works again; closing Top Work "
                    + "before that loses them."
        }
    }

    StackView {
        id: stack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: saveErrorBanner.bottom
        anchors.bottom: parent.bottom
        focus: true

        Keys.onEscapePressed: event => event.accepted = root.goBack()
        Keys.onBackPressed: event => event.accepted = root.goBack()
    }

    // Over the screens, which take every press they get: only the back button stops here, other
    // buttons pass through to what lies below.
    MouseArea {
        objectName: "back_button_area"
        anchors.fill: stack
        acceptedButtons: Qt.BackButton
        onClicked: root.goBack()
    }

    // Undo is the action of the message on screen, whichever screen showed it.
    Shortcut {
        sequence: "Ctrl+Z"
        context: Qt.WindowShortcut
        onActivated: Snackbars.host?.runAction()
    }

    SnackbarHost {
        isDefault: true
        anchors.fill: parent
        anchors.bottomMargin: (stack.currentItem as AppScreen)
                              ? (stack.currentItem as AppScreen).snackbarInset : 0
    }

    Connections {
        target: Navigation

        function onResetRequested(source: url, properties: var) {
            stack.clear(StackView.Immediate);
            stack.push(source, properties, StackView.Immediate);
        }
        function onPushRequested(source: url, properties: var) {
            stack.push(source, properties);
        }
        function onPopRequested() {
            stack.pop();
        }
    }

    Component.onCompleted: Navigation.start({ showWelcomeOnStart: root.showWelcomeOnStart })
}
