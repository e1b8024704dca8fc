// Not bound: the ListView of Qt 6.4 builds no header or footer from a component bound to the
// file that declares it. These refer to nothing outside themselves; the list sizes and fills them.
import QtQuick

// Empty items for the header and the footer of a ListView.
QtObject {
    readonly property Component spacer: Item {}
}
