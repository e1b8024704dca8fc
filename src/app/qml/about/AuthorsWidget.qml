import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// Where the program runs and comes from, its version and its authors, with their links.
Label {
    id: root

    // Off: no text is built (a delegate that shows an announcement instead).
    property bool active: true

    objectName: "authors"
    text: root.active ? AboutInfo.authorsText(L10n.ru, windows.on) : ""
    textFormat: Text.StyledText
    linkColor: root.Material.accent
    wrapMode: Text.Wrap
    font.family: Theme.fontFamily
    font.pixelSize: 12
    onLinkActivated: link => AboutInfo.openLink(link)

    FeatureFlag {
        id: windows
        name: "DESKTOP_WINDOWS"
    }

    HoverHandler {
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
