pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A field of the story form: one paragraph that wraps, its hint above it, a limit that never
// cuts a character in half. Enter (the keyboard's next or done action) is submitted rather than
// typed; pasted line breaks become blanks.
TextArea {
    id: root

    property string label
    property int maximumLength: 128
    property real trailingSpace: 0

    signal submitted()

    topPadding: 28
    bottomPadding: 12
    leftPadding: 0
    rightPadding: root.trailingSpace
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: 16
    EnterKey.type: Qt.EnterKeyNext

    function moveFocus(forward: bool) {
        const next = root.nextItemInFocusChain(forward);
        if (next && next !== root)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    Keys.onReturnPressed: event => {
        event.accepted = true;
        root.submitted();
    }
    Keys.onEnterPressed: event => {
        event.accepted = true;
        root.submitted();
    }
    Keys.onTabPressed: event => {
        event.accepted = true;
        root.moveFocus((event.modifiers & Qt.ShiftModifier) === 0);
    }
    Keys.onBacktabPressed: event => {
        event.accepted = true;
        root.moveFocus(false);
    }

    onTextChanged: {
        const fitted = FormText.fitParagraph(root.text, root.maximumLength);
        if (fitted !== root.text) {
            const cursor = Math.min(root.cursorPosition, fitted.length);
            root.text = fitted;
            root.cursorPosition = cursor;
        }
    }

    FieldLabel {
        x: root.leftPadding
        text: root.label
        focused: root.activeFocus
    }
}
