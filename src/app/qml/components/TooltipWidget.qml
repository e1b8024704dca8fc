pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import TopWork

// Shows its child and, a while after it appears, a one-time hint over the child's top-left
// corner if `shouldShow` holds at that moment and the child is on screen.
Item {
    id: root

    property string message
    // Read once, when the delay is over.
    property bool shouldShow: false
    property int delay: Theme.tooltipDelay
    default property alias content: holder.data

    readonly property bool tipVisible: root.tip !== null && root.tip.visible
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    // Made when the hint first shows: most views never show theirs, and a tooltip costs each of
    // them a popup with its items from the moment the view is made.
    property T.ToolTip tip: null

    // The hint has just been shown; the owner records that it has been seen.
    signal tooltipShown()

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
    }

    Timer {
        interval: root.delay
        running: true
        onTriggered: {
            // A view not on screen (its section hidden, its screen covered by another, its list
            // not shown) shows nothing, and leaves the hint to a view that is.
            if (!root.shouldShow || !root.visible)
                return;
            if (!root.tip) {
                const component = Qt.createComponent("HintToolTip.qml");
                root.tip = component.createObject(root, {
                    text: Qt.binding(() => root.message)
                }) as T.ToolTip;
            }
            if (!root.tip)
                return;
            root.tip.open();
            root.tooltipShown();
        }
    }

    // The hint floats over the window: it goes with its view.
    onVisibleChanged: {
        if (!root.visible && root.tip)
            root.tip.close();
    }
}
