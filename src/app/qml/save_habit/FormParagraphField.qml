pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A field of the habit form that wraps onto as many lines as its text needs but holds one
// paragraph: Enter adds no line break and pasted ones become blanks. Tab and Shift+Tab move to
// the next and the previous field, as in every other field, rather than type a tab.
TextArea {
    id: root

    property string label
    property int maximumLength: 256
    property real trailingSpace: 0

    // The text after every change, already fitted; typed or pasted, never set from outside.
    signal edited(string text)

    topPadding: 28
    bottomPadding: 12
    leftPadding: 0
    rightPadding: root.trailingSpace
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: 16

    function moveFocus(forward: bool) {
        const next = root.nextItemInFocusChain(forward);
        if (next && next !== root)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    // A paste inserts only what fits: the field's own paste would lay out the whole clipboard
    // before the limit below cuts it, and a long text holds the window that long.
    Keys.onPressed: event => {
        if (event.matches(StandardKey.Paste)) {
            event.accepted = true;
            FormText.paste(root, root.maximumLength);
        }
    }
    Keys.onReturnPressed: event => event.accepted = true
    Keys.onEnterPressed: event => event.accepted = true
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
            return;
        }
        if (root.activeFocus)
            root.edited(root.text);
    }

    FieldLabel {
        x: root.leftPadding
        text: root.label
        focused: root.activeFocus
    }
}
