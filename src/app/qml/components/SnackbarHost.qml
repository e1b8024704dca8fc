pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import TopWork

// Shows one transient message at a time in a bar along the bottom edge of the area it covers,
// with an optional action. A new message replaces the one on screen at once. Place it over the
// area whose bottom the bar should sit on; it takes no input outside the bar. The bar is not on
// the first frame: it is made right after it, or by the first message that comes sooner.
Item {
    id: root

    // Makes this host the one `Snackbars.show` reaches.
    property bool isDefault: true

    readonly property bool showing: barHost.item !== null && barHost.item.visible
    readonly property string text: root.shownText
    readonly property string actionText: root.shownActionText

    // The identifier of the message on screen, given by its sender; the message's view carries it
    // as its objectName.
    readonly property string messageName: root.shownName

    // The action of the message on screen; dropped when the message goes.
    property var pendingAction: null

    property string shownText
    property string shownActionText
    property string shownName
    // Set once the window has shown a frame, or a message came first.
    property bool barWanted: false

    // Shows `message`, with a button `actionText` that runs `onAction` when given. The message
    // stays `durationMs`, or the usual time for its kind when that is not given. `name`, when
    // given, identifies the message ("new_habit").
    function show(message, actionText, onAction, durationMs, name) {
        root.barWanted = true;
        const bar = barHost.item;
        if (!bar)
            return;
        // The bar on screen goes without its closing animation.
        exitAnimation.stop();
        enterAnimation.stop();
        root.shownText = message ?? "";
        root.shownName = name ?? "";
        root.shownActionText = actionText ?? "";
        root.pendingAction = onAction ?? null;
        timer.interval = durationMs > 0 ? durationMs
                       : root.shownActionText.length > 0 ? Theme.snackbarActionDuration
                                                         : Theme.snackbarDuration;
        bar.visible = true;
        enterAnimation.restart();
        timer.restart();
    }

    // Closes the message on screen with its closing animation.
    function dismiss() {
        if (!root.showing || exitAnimation.running)
            return;
        timer.stop();
        enterAnimation.stop();
        exitAnimation.restart();
    }

    // The message's action, as if its button were pressed (the keyboard's undo). Answers whether
    // there was one to run.
    function runAction(): bool {
        if (!root.showing || exitAnimation.running || root.pendingAction === null)
            return false;
        root.takeAction();
        return true;
    }

    function takeAction() {
        const action = root.pendingAction;
        root.pendingAction = null;
        root.dismiss();
        if (action)
            action();
    }

    function hideBar() {
        if (barHost.item)
            barHost.item.visible = false;
        root.pendingAction = null;
    }

    Component.onCompleted: {
        if (root.isDefault)
            Snackbars.host = root;
    }
    Component.onDestruction: {
        if (Snackbars.host === root)
            Snackbars.host = null;
    }

    Connections {
        target: root.Window.window
        enabled: !root.barWanted

        function onFrameSwapped() {
            barTimer.start();
        }
    }
    // Out of the frame's own signal, so that the bar is made after what waits on the frame.
    Timer {
        id: barTimer
        interval: 0
        onTriggered: root.barWanted = true
    }

    Timer {
        id: timer
        onTriggered: root.dismiss()
    }

    Item {
        // Cuts the bar while it slides in from below the bottom edge.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: barHost.height
        clip: true
        z: 1

        ComponentHost {
            id: barHost
            width: parent.width
            active: root.barWanted

            // The templates with the style's looks drawn here: the style's own pane and button
            // would load their shadow effect's module with every start.
            T.Pane {
                id: bar
                objectName: "snackbar"

                property real hiddenShare: 1

                readonly property bool dark: Material.theme === Material.Dark

                implicitWidth: Math.max(bar.implicitBackgroundWidth + bar.leftInset + bar.rightInset,
                                        bar.contentWidth + bar.leftPadding + bar.rightPadding)
                implicitHeight: Math.max(bar.implicitBackgroundHeight + bar.topInset + bar.bottomInset,
                                         bar.contentHeight + bar.topPadding + bar.bottomPadding)
                visible: false
                padding: 0
                leftPadding: 16
                rightPadding: actionButton.visible ? 8 : 16
                y: bar.height * bar.hiddenShare
                // The style's raised surface without its shadow: the item above clips to the bar,
                // so the shadow would never show, and the style would still draw the bar through
                // a layer, with OpenGL a render to a texture for each frame of its slide.
                background: Rectangle {
                    color: bar.Material.backgroundColor
                    radius: Shadows.drawn ? 2 : 0
                }
                Material.background: bar.dark ? "#D0D0D0" : "#333333"

                Item {
                    objectName: root.shownName
                    anchors.fill: parent
                    implicitHeight: Math.max(Theme.snackbarMinHeight,
                                             label.implicitHeight + 28, actionButton.implicitHeight)

                    Label {
                        id: label
                        objectName: "snackbar_text"
                        anchors.left: parent.left
                        anchors.right: actionButton.visible ? actionButton.left : parent.right
                        anchors.rightMargin: actionButton.visible ? 8 : 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.shownText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyTextSize
                        color: bar.dark ? "#DE000000" : "#FFFFFF"
                    }

                    TextButton {
                        id: actionButton
                        objectName: "snackbar_action"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.shownActionText
                        visible: actionButton.text.length > 0
                        flat: true
                        font.family: Theme.fontFamily
                        font.capitalization: Font.MixedCase
                        Material.foreground: Material.primary
                        onClicked: root.takeAction()
                        // The style's flat button: a shade while hovered or pressed.
                        background: Rectangle {
                            implicitWidth: 64
                            implicitHeight: actionButton.Material.buttonHeight
                            radius: 2
                            color: actionButton.down || actionButton.hovered
                                   || actionButton.visualFocus ? actionButton.Material.rippleColor
                                                               : "transparent"
                        }
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: enterAnimation
        target: barHost.item
        property: "hiddenShare"
        from: 1
        to: 0
        duration: Theme.snackbarAnimationDuration
        easing.type: Easing.OutCubic
    }

    SequentialAnimation {
        id: exitAnimation
        NumberAnimation {
            target: barHost.item
            property: "hiddenShare"
            to: 1
            duration: Theme.snackbarAnimationDuration
            easing.type: Easing.InCubic
        }
        ScriptAction {
            script: root.hideBar()
        }
    }
}
