pragma ComponentBehavior: Bound
import QtQuick

// Keeps the keyboard's focus in sight: when Tab (or anything else) moves it to a control of
// `flickable` that lies out of view, the flickable scrolls just far enough to show it.
Item {
    id: root

    required property Flickable flickable
    property real margin: 8

    function isInside(item: Item): bool {
        for (let p = item; p; p = p.parent)
            if (p === root.flickable.contentItem)
                return true;
        return false;
    }

    function reveal(item: Item) {
        const list = root.flickable;
        const top = item.mapToItem(list.contentItem, 0, 0).y;
        const bottom = top + item.height;
        if (top - root.margin < list.contentY)
            list.contentY = Math.max(list.originY, top - root.margin);
        else if (bottom + root.margin > list.contentY + list.height)
            list.contentY = Math.max(list.originY,
                                     Math.min(bottom + root.margin - list.height,
                                              list.originY + list.contentHeight - list.height));
    }

    Connections {
        target: root.Window.window
        enabled: root.flickable.visible

        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem;
            if (item && item !== root.flickable && root.isInside(item))
                root.reveal(item);
        }
    }
}
