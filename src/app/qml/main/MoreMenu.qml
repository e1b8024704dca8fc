pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The "More" menu of the main screen, opened with its corner at the bottom right.
Menu {
    id: root

    // {key, title, icon, accent} per entry.
    property var entries: []

    // The entries are built once this is true, or at the latest when the menu opens: a menu
    // nobody has opened yet costs little at start.
    property bool entriesWanted: true

    // The entry with this key was chosen; dismissing the menu chooses nothing.
    signal chosen(string key)

    // Set once the menu starts to close. Its entries can still be pressed while it fades out (the
    // second click of a double click): only the first choice counts, or the screen would open
    // twice.
    property bool closing: false
    onAboutToHide: root.closing = true

    // Opens with the bottom-right corner at (right, bottom) of the parent.
    function openAt(right: real, bottom: real) {
        root.buildEntries();
        root.popup(right - root.width, bottom - root.height);
    }

    // Beside a rail: the menu's left edge at `left`, its bottom at `bottom`.
    function openBeside(left: real, bottom: real) {
        root.buildEntries();
        root.popup(left, Math.max(0, bottom - root.height));
    }

    function buildEntries() {
        if (!root.entriesWanted) {
            root.entriesWanted = true;
            // The menu's height must count the entries just built.
            (root.contentItem as ListView)?.forceLayout();
        }
    }

    Material.elevation: Shadows.elevation(8)
    // A flat menu needs an edge on a page of its own colour.
    onAboutToShow: {
        root.closing = false;
        Shadows.flatten(root.background, Qt.rgba(0.5, 0.5, 0.5, 0.4));
    }

    Instantiator {
        active: root.entriesWanted
        model: root.entries
        onObjectAdded: (index, object) => root.insertItem(index, object)
        onObjectRemoved: (index, object) => root.removeItem(object)

        MoreMenuEntry {
            required property var modelData

            objectName: modelData.key
            text: modelData.title
            iconName: modelData.icon
            accent: modelData.accent
            onTriggered: {
                if (!root.closing)
                    root.chosen(modelData.key);
            }
        }
    }
}
