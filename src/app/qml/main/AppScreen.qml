import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T

// A screen of the window's stack, with what the shell asks of the screen on top. The template
// with the style's page drawn here: every start makes one.
T.Page {
    id: root

    // Room at the bottom that transient messages keep clear of.
    property real snackbarInset: 0

    // The back action (Escape, the Back key, the mouse's back button): true when the screen used
    // it itself; otherwise the shell closes the screen.
    function handleBack(): bool {
        return false;
    }

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.contentWidth + root.leftPadding + root.rightPadding,
                            root.implicitHeaderWidth, root.implicitFooterWidth)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.contentHeight + root.topPadding + root.bottomPadding
                             + (root.implicitHeaderHeight > 0 ? root.implicitHeaderHeight + root.spacing : 0)
                             + (root.implicitFooterHeight > 0 ? root.implicitFooterHeight + root.spacing : 0))

    background: Rectangle {
        color: root.Material.backgroundColor
    }
}
