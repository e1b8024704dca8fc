import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A text button of a dialog's action row.
Button {
    flat: true
    font.family: Theme.fontFamily
    font.capitalization: Font.MixedCase
    Material.foreground: Material.accent
}
