import QtQuick
import QtQuick.Controls.Material
import TopWork

// A text of a story that can be selected and copied, wrapping to its width.
TextEdit {
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    activeFocusOnPress: true
    color: Material.foreground
    selectionColor: Material.accentColor
    selectedTextColor: Material.primaryHighlightedTextColor
    font.family: Theme.fontFamily
    font.pixelSize: 16
}
