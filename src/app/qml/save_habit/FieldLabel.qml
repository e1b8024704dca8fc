import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The small caption over a form field, in the accent colour while the field has the focus.
Label {
    property bool focused: false

    y: 6
    font.family: Theme.fontFamily
    font.pixelSize: 12
    color: focused ? Material.accentColor : Material.hintTextColor
}
