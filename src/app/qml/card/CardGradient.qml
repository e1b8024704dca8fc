pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// A habit gradient from the top-left to the bottom-right corner, still or with its inner colours
// sweeping back and forth. Drawn as a turned rectangle with a plain gradient, which both the
// hardware and the software renderer draw as geometry rather than as a picture; the stops are
// coloured and moved from C++, so a gradient costs no binding per stop and a running one no script
// per frame.
Item {
    id: root

    // Two to six colours; an animated gradient needs three or more.
    property list<color> colors
    property bool animated: false
    // The sweep's current value, 0..1, while animated.
    readonly property alias t: sweep.t

    readonly property real diagonal: Math.sqrt(root.width * root.width + root.height * root.height)

    clip: true

    Rectangle {
        anchors.centerIn: parent
        width: root.diagonal
        height: root.diagonal
        rotation: Math.atan2(root.height, root.width) * 180 / Math.PI
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { id: stop0 }
            GradientStop { id: stop1 }
            GradientStop { id: stop2 }
            GradientStop { id: stop3 }
            GradientStop { id: stop4 }
            GradientStop { id: stop5 }
        }
    }

    GradientSweep {
        id: sweep
        stops: [stop0, stop1, stop2, stop3, stop4, stop5]
        colors: root.colors
        animated: root.animated
        running: root.animated && root.visible
    }
}
