import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T

// A text button with the measures of the style's button (its insets, paddings and text colours),
// built on the template: the style's own button would load its shadow effect's module with the
// first screen. The background is the user's.
T.Button {
    id: root

    topInset: 6
    bottomInset: 6
    padding: 12
    horizontalPadding: 8
    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    contentItem: Text {
        text: root.text
        font: root.font
        color: root.enabled ? root.Material.foreground : root.Material.hintTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
