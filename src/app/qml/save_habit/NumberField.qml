pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// A field for a small whole number. Only digits can be typed, at most `maxLength` of them. The
// text is filled in once, when the field is made, and is the user's from then on: a form that
// redraws never overwrites what is being typed, not even an unfinished or out-of-range number.
FormTextField {
    id: root

    property int value: 0
    property string hint
    // The field's identifier.
    property string key
    property int maxLength: 2

    // The number after every change the user makes; 0 while the field is empty.
    signal valueEdited(int value)

    // Puts a number chosen elsewhere (a menu) into the field.
    function show(number: int) {
        root.text = String(number);
    }

    objectName: root.key
    placeholderText: root.hint
    maximumLength: root.maxLength
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator {
        regularExpression: /[0-9]*/
    }

    Component.onCompleted: root.text = root.value < 1 ? "" : String(root.value)
    onTextEdited: root.valueEdited(FormText.parseNumber(root.text))
}
