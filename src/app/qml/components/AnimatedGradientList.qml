pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import TopWork

// Paints a diagonal gradient (top-left to bottom-right) through `colors` behind one child, with
// the inner colour stops sweeping back and forth for as long as the view exists. Needs at least
// three colours.
Item {
    id: root

    property list<color> colors
    default property alias content: holder.data

    // The animation's value, 0..1.
    property real t: 0
    readonly property var stops: Motion.gradientStops(root.colors.length, root.t)
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    Shape {
        id: shape
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            startX: 0
            startY: 0
            fillGradient: LinearGradient {
                id: gradient
                x1: 0
                y1: 0
                x2: shape.width
                y2: shape.height
            }
            PathLine { x: shape.width; y: 0 }
            PathLine { x: shape.width; y: shape.height }
            PathLine { x: 0; y: shape.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // One stop per colour. A stop tells its gradient about a moved position only when the
    // gradient is its parent object, so the stops are made here rather than by an Instantiator.
    Component {
        id: stopComponent
        GradientStop {
            required property int index
            color: root.colors[index] ?? "transparent"
            position: root.stops[index] ?? 0
        }
    }

    function rebuildStops() {
        const old = [];
        for (let i = 0; i < gradient.stops.length; ++i)
            old.push(gradient.stops[i]);
        const made = [];
        for (let i = 0; i < root.colors.length; ++i)
            made.push(stopComponent.createObject(gradient, { index: i }));
        gradient.stops = made;
        for (const stop of old)
            stop.destroy();
    }

    onColorsChanged: root.rebuildStops()
    Component.onCompleted: root.rebuildStops()

    Item {
        id: holder
        anchors.fill: parent
    }

    SequentialAnimation {
        running: root.colors.length >= 3
        loops: Animation.Infinite
        NumberAnimation {
            target: root
            property: "t"
            from: 0
            to: 1
            duration: Motion.gradientLegMs(root.colors.length)
        }
        PauseAnimation { duration: Motion.gradientTurnWaitMs() }
        NumberAnimation {
            target: root
            property: "t"
            from: 1
            to: 0
            duration: Motion.gradientLegMs(root.colors.length)
        }
        PauseAnimation { duration: Motion.gradientTurnWaitMs() }
    }
}
