import QtQuick
import QtTest
import TopWork

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: hostComponent
        SnackbarHost {
            anchors.fill: parent
        }
    }

    TestCase {
        id: test
        name: "SnackbarHost"
        when: windowShown

        property SnackbarHost host: null

        function init() {
            test.host = createTemporaryObject(hostComponent, root);
        }

        function bar() {
            return findChild(test.host, "snackbar");
        }

        // The bar has slid in completely.
        function waitSettled() {
            tryCompare(bar(), "hiddenShare", 0);
        }

        // The bar is made after the window's next frame, hidden, or at once by a message that
        // comes first.
        function test_barMadeAfterTheFrameOrByTheFirstMessage_data() {
            return [
                { tag: "after the frame", messageFirst: false },
                { tag: "message first", messageFirst: true }
            ];
        }
        function test_barMadeAfterTheFrameOrByTheFirstMessage(data) {
            const host = createTemporaryObject(hostComponent, root, { isDefault: false });
            compare(findChild(host, "snackbar"), null);
            if (data.messageFirst) {
                host.show("Saved");
                verify(host.showing);
                compare(findChild(host, "snackbar_text").text, "Saved");
                return;
            }
            tryVerify(() => findChild(host, "snackbar") !== null, 2000);
            verify(!host.showing);
            verify(!findChild(host, "snackbar").visible);
        }

        function test_showsAtTheBottomAcrossTheWidth() {
            test.host.show("Saved");
            tryCompare(test.host, "showing", true);
            const b = bar();
            waitSettled();
            verify(Math.abs(b.mapToItem(root, 0, b.height).y - root.height) < 0.5);
            compare(b.width, root.width);
            compare(findChild(test.host, "snackbar_text").text, "Saved");
            compare(findChild(test.host, "snackbar_action").visible, false);
        }

        function test_newMessageReplacesTheOldAtOnce() {
            let firstActions = 0;
            test.host.show("First", "Undo", () => ++firstActions, 300);
            wait(200);
            test.host.show("Second", "", null, 2000);
            // Replaced in the same frame, not queued behind the first one's closing.
            compare(findChild(test.host, "snackbar_text").text, "Second");
            compare(findChild(test.host, "snackbar_action").visible, false);
            verify(test.host.showing);
            // The first message's time no longer counts.
            wait(400);
            verify(test.host.showing);
            compare(test.host.text, "Second");
            compare(firstActions, 0);
        }

        function test_replacedActionIsNotRun() {
            let first = 0;
            let second = 0;
            test.host.show("Deleted A", "Undo", () => ++first);
            test.host.show("Deleted B", "Undo", () => ++second);
            waitSettled();
            mouseClick(findChild(test.host, "snackbar_action"));
            compare(first, 0);
            compare(second, 1);
            tryCompare(test.host, "showing", false);
        }

        function test_actionRunsOnceAndCloses() {
            let runs = 0;
            test.host.show("Habit archived", "Undo", () => ++runs, 10000);
            waitSettled();
            const action = findChild(test.host, "snackbar_action");
            compare(action.text, "Undo");
            mouseClick(action);
            compare(runs, 1);
            tryCompare(test.host, "showing", false);
        }

        function test_goesAfterItsTime() {
            test.host.show("Saved", "", null, 500);
            wait(350);
            verify(test.host.showing);
            tryCompare(test.host, "showing", false, 1000);
        }

        function test_singletonReachesTheDefaultHost() {
            Snackbars.show("From a deep view");
            compare(test.host.text, "From a deep view");
            verify(test.host.showing);
        }
    }
}
