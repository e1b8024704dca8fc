pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// A column of children, as wide as the widest of them, that grows in and shrinks away together.
AnimatedInsertRemove {
    id: root

    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight: places the children within the column and
    // the column within this item.
    property int horizontalAlignment: Qt.AlignLeft
    property alias spacing: column.spacing
    default property alias columnContent: column.data

    function alignedX(inner: real, outer: real): real {
        if (root.horizontalAlignment === Qt.AlignHCenter)
            return (outer - inner) / 2;
        return root.horizontalAlignment === Qt.AlignRight ? outer - inner : 0;
    }

    content: Item {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        height: implicitHeight

        Column {
            id: column
            x: root.alignedX(width, root.width)
            // Column places children vertically only; the horizontal place is bound here.
            onChildrenChanged: {
                for (let i = 0; i < column.children.length; ++i) {
                    const child = column.children[i];
                    child.x = Qt.binding(() => root.alignedX(child.width, column.width));
                }
            }
        }
    }
}
