import QtQuick
import QtQuick.Controls
import TopWork

// An icon button of a title bar, with its tooltip on hover.
ToolButton {
    id: root

    property string iconName
    property color iconColor: AppTheme.onPrimary
    property string tooltip

    implicitWidth: Theme.iconButtonSize
    implicitHeight: Theme.iconButtonSize

    contentItem: MaterialIcon {
        text: root.iconName
        color: root.iconColor
    }

    ToolTip.visible: root.hovered && root.tooltip.length > 0
    ToolTip.delay: 500
    ToolTip.text: root.tooltip
}
