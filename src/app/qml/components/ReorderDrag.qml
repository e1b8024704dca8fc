import QtQuick

// Drags one row of a list to another place. The dragged row follows the pointer; the rows it
// passes make room for it; the drop names a slot (0 before the first row, count after the last)
// and the list's owner moves the row there. Rows read translationOf(index) for their offset.
QtObject {
    id: root

    required property ListView list
    // Rows are pushed aside this long while the dragged one passes them.
    property int shiftDuration: 150

    readonly property bool active: root.fromIndex >= 0
    // The row being dragged, or -1.
    property int fromIndex: -1
    // Where it would go if dropped now.
    property int slot: -1
    property Item row: null
    // Where the dragged row's top is now, in the list's content coordinates.
    property real rowY: 0
    // Between the pointer and the row's top when the drag began.
    property real grab: 0
    // The pointer's last place, in the list's own coordinates.
    property real pointerY: 0
    property int cacheBefore: 0

    signal dropped(int from, int slot)

    // `row` is the delegate of `index`; `y` the pointer in the list's own coordinates.
    function begin(index: int, row: Item, y: real) {
        if (root.active || index < 0)
            return;
        // Every row stays built while one is dragged: a row scrolled out of view would otherwise
        // be destroyed, the dragged one among them.
        root.cacheBefore = root.list.cacheBuffer;
        root.list.cacheBuffer = 1000000;
        root.row = row;
        root.pointerY = y;
        root.grab = root.list.contentItem.mapFromItem(root.list, 0, y).y - row.y;
        root.rowY = row.y;
        root.fromIndex = index;
        root.slot = index;
        root.list.interactive = false;
        edgeScroll.start();
    }

    // The pointer moved to `y` in the list's own coordinates.
    function moveTo(y: real) {
        if (!root.active || !root.row)
            return;
        root.pointerY = y;
        root.follow();
    }

    function follow() {
        const pointerInContent = root.list.contentItem.mapFromItem(root.list, 0, root.pointerY).y;
        root.rowY = pointerInContent - root.grab;
        root.slot = root.slotAt(root.rowY + root.row.height / 2);
    }

    // Drops the row where it is; `cancelled` puts it back instead.
    function end(cancelled: bool) {
        if (!root.active)
            return;
        const from = root.fromIndex;
        const slot = root.slot;
        edgeScroll.stop();
        root.fromIndex = -1;
        root.slot = -1;
        root.row = null;
        root.list.interactive = true;
        root.list.cacheBuffer = root.cacheBefore;
        if (!cancelled)
            root.dropped(from, slot);
    }

    // The slot whose place holds `center`, a y in the list's content coordinates.
    function slotAt(center: real): int {
        let above = 0;
        for (let i = 0; i < root.list.count; ++i) {
            if (i === root.fromIndex)
                continue;
            const item = root.list.itemAtIndex(i);
            const passed = item ? item.y + item.height / 2 < center : i < root.fromIndex;
            if (passed)
                ++above;
        }
        return above < root.fromIndex ? above : above + 1;
    }

    // How far the row of `index` is moved from its place while a row is dragged.
    function translationOf(index: int): real {
        if (!root.active || !root.row)
            return 0;
        if (index === root.fromIndex)
            return root.rowY - root.row.y;
        const room = root.row.height;
        if (index > root.fromIndex && index < root.slot)
            return -room;
        if (index < root.fromIndex && index >= root.slot)
            return room;
        return 0;
    }

    // Scrolls while the pointer is held near the top or the bottom edge of the list.
    property Timer edgeScroll: Timer {
        id: edgeScroll
        interval: 16
        repeat: true
        onTriggered: {
            const edge = 48;
            const list = root.list;
            let step = 0;
            if (root.pointerY < edge)
                step = -Math.min(12, (edge - root.pointerY) / 3);
            else if (root.pointerY > list.height - edge)
                step = Math.min(12, (root.pointerY - (list.height - edge)) / 3);
            if (step === 0)
                return;
            const top = list.originY;
            const bottom = Math.max(top, list.originY + list.contentHeight - list.height);
            const next = Math.max(top, Math.min(bottom, list.contentY + step));
            if (next !== list.contentY) {
                list.contentY = next;
                root.follow();
            }
        }
    }
}
