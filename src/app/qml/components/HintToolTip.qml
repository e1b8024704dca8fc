import QtQuick
import QtQuick.Controls
import TopWork

// The popup of a one-time hint (TooltipWidget), in a file of its own: the style's tooltip is
// loaded when the first hint shows rather than with every view that may show one.
ToolTip {
    objectName: "tooltip"
    x: 0
    y: 0
    timeout: Theme.tooltipTimeout
    font.family: Theme.fontFamily
}
