import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import TopWork

Item {
    id: root
    width: 480
    height: 800

    TestCase {
        id: test
        name: "AskingDialog"
        when: windowShown

        property var answers: []
        property var dialog: null

        function ask(message, neutralText) {
            test.answers = [];
            test.dialog = Dialogs.showAskingDialog(root, message, "No", "Yes", "Title", neutralText,
                                                   answer => test.answers.push(answer));
            tryCompare(test.dialog, "opened", true);
            return test.dialog;
        }

        function button(name) {
            return findChild(test.dialog.footer, name);
        }

        function cleanup() {
            if (test.dialog && test.dialog.visible)
                test.dialog.close();
            tryVerify(() => test.answers.length > 0 || !test.dialog);
            test.dialog = null;
        }

        function test_answer_data() {
            return [
                { tag: "positive button", act: "positiveButton", expected: true },
                { tag: "negative button", act: "negativeButton", expected: false },
                { tag: "neutral button", act: "neutralButton", expected: undefined },
                { tag: "Escape", act: "escape", expected: undefined },
                { tag: "press outside", act: "outside", expected: undefined }
            ];
        }

        function test_answer(data) {
            ask("Message", "Later");
            if (data.act === "escape")
                keyClick(Qt.Key_Escape);
            else if (data.act === "outside")
                mouseClick(root, 5, 5);
            else
                mouseClick(button(data.act));
            tryCompare(test.answers, "length", 1);
            verify(test.answers[0] === data.expected,
                   "answer " + test.answers[0] + ", expected " + data.expected);
            // One answer only, even once the closing transition has run.
            wait(300);
            compare(test.answers.length, 1);
        }

        // A second press while the dialog fades out (a double click that moved, a change of mind
        // too late) does not replace the first answer: "Cancel" then "Continue" stays "Cancel".
        function test_firstAnswerCounts_data() {
            return [
                { tag: "negative, then positive", first: "negativeButton",
                  second: "positiveButton", expected: false },
                { tag: "positive, then negative", first: "positiveButton",
                  second: "negativeButton", expected: true },
                { tag: "neutral, then positive", first: "neutralButton",
                  second: "positiveButton", expected: undefined },
                { tag: "Escape, then positive", first: "escape", second: "positiveButton",
                  expected: undefined },
                { tag: "press outside, then positive", first: "outside",
                  second: "positiveButton", expected: undefined }
            ];
        }

        function test_firstAnswerCounts(data) {
            ask("Message", "Later");
            const second = button(data.second);
            if (data.first === "escape")
                keyClick(Qt.Key_Escape);
            else if (data.first === "outside")
                mouseClick(root, 5, 5);
            else
                mouseClick(button(data.first));
            verify(test.dialog.visible, "still fading out");
            mouseClick(second);
            tryCompare(test.answers, "length", 1);
            verify(test.answers[0] === data.expected,
                   "answer " + test.answers[0] + ", expected " + data.expected);
            wait(300);
            compare(test.answers.length, 1);
        }

        function test_buttonsLeftToRight_data() {
            return [
                { tag: "with neutral", neutral: "Later",
                  order: ["neutralButton", "negativeButton", "positiveButton"],
                  texts: ["Later", "No", "Yes"] },
                { tag: "without neutral", neutral: "",
                  order: ["negativeButton", "positiveButton"], texts: ["No", "Yes"] },
                { tag: "neutral not given", neutral: undefined,
                  order: ["negativeButton", "positiveButton"], texts: ["No", "Yes"] }
            ];
        }

        function test_buttonsLeftToRight(data) {
            ask("Message", data.neutral);
            const shown = ["neutralButton", "negativeButton", "positiveButton"]
                .map(name => button(name))
                .filter(b => b.visible)
                .sort((a, b) => a.mapToItem(root, 0, 0).x - b.mapToItem(root, 0, 0).x);
            compare(shown.map(b => b.objectName), data.order);
            compare(shown.map(b => b.text), data.texts);
        }

        function test_titleAndMessage_data() {
            return [
                { tag: "with message", message: "Line one\nLine two", shown: true },
                { tag: "no message", message: undefined, shown: false }
            ];
        }

        function test_titleAndMessage(data) {
            const dialog = ask(data.message, "");
            compare(dialog.title, "Title");
            const message = findChild(dialog.contentItem, "dialog_message");
            compare(message.visible, data.shown);
            if (data.shown)
                compare(message.text, data.message);
        }

        // Drawn without a layer of the style's, which would render every frame of the opening
        // to a texture; the surface keeps the style's colour and corners.
        function test_surfaceWithoutALayer() {
            const dialog = ask("Message", "");
            compare(dialog.background.layer.enabled, false);
            const surface = findChild(dialog.background, "dialog_surface");
            verify(surface);
            compare(surface.color, dialog.Material.dialogColor);
            compare(surface.width, dialog.background.width);
            compare(surface.height, dialog.background.height);
            verify(surface.height > 0);
        }

        function test_bodyIsAtMost400Wide() {
            root.width = 1200;
            try {
                const dialog = ask("word ".repeat(200), "");
                const body = findChild(dialog.contentItem, "dialog_scroll_view");
                verify(body.width <= 400, "body " + body.width + " wide");
                verify(body.width > 300, "body " + body.width + " wide");
            } finally {
                root.width = 480;
            }
        }

        function test_longMessageScrolls() {
            const dialog = ask("word ".repeat(2000), "");
            const body = findChild(dialog.contentItem, "dialog_scroll_view");
            verify(dialog.y + dialog.height <= root.height, "dialog runs off the window");
            verify(body.contentHeight > body.height);
            verify(body.ScrollBar.vertical.visible);
            body.flick(0, -3000);
            tryVerify(() => body.contentY > 0);
            // Still answerable with the buttons.
            mouseClick(button("positiveButton"));
            tryCompare(test.answers, "length", 1);
            compare(test.answers[0], true);
        }
    }
}
