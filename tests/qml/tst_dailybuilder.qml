import QtQuick
import QtTest
import TopWork
import TopWork.Testing

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: builderComponent
        DailyBuilder {
            width: 200
            Rectangle {
                objectName: "daily_content"
                implicitWidth: 100
                implicitHeight: 30
                Component.onCompleted: ++test.builds
            }
        }
    }

    TestCase {
        id: test
        name: "DailyBuilder"
        when: windowShown

        property int builds: 0
        // Two polls and a margin: "within a fraction of a second".
        readonly property int reactionMs: 400

        function init() {
            test.builds = 0;
            TestClock.freezeAt(2024, 3, 10, 12, 0);
        }

        function cleanup() {
            TestClock.release();
        }

        function test_builtOnceWhileTheClockStands() {
            const builder = createTemporaryObject(builderComponent, root);
            compare(test.builds, 1);
            verify(findChild(builder, "daily_content"));
            compare(builder.implicitHeight, 30);
            wait(600);
            compare(test.builds, 1);
        }

        function test_clockMoves_data() {
            return [
                { tag: "a day forward", days: 1, seconds: 0, rebuilt: true },
                { tag: "a day back", days: -1, seconds: 0, rebuilt: true },
                { tag: "past midnight", days: 0, seconds: 12 * 3600, rebuilt: true },
                { tag: "later the same day", days: 0, seconds: 11 * 3600, rebuilt: false },
                { tag: "a minute later", days: 0, seconds: 60, rebuilt: false }
            ];
        }

        function test_clockMoves(data) {
            const builder = createTemporaryObject(builderComponent, root);
            wait(300);
            const before = builder.item;
            if (data.days !== 0)
                TestClock.shiftDays(data.days);
            if (data.seconds !== 0)
                TestClock.shiftSeconds(data.seconds);
            if (data.rebuilt) {
                tryCompare(test, "builds", 2, test.reactionMs);
                verify(builder.item !== before, "the content was not made anew");
                compare(builder.moment.getTime(), TestClock.now().getTime());
            }
            wait(test.reactionMs);
            compare(test.builds, data.rebuilt ? 2 : 1);
        }

        function test_eachNewDayRebuildsOnce() {
            createTemporaryObject(builderComponent, root);
            for (let day = 1; day <= 3; ++day) {
                TestClock.shiftDays(1);
                tryCompare(test, "builds", 1 + day, test.reactionMs);
            }
            wait(test.reactionMs);
            compare(test.builds, 4);
        }

        function test_runningClockRebuildsAtTheFirstReading() {
            TestClock.release();
            createTemporaryObject(builderComponent, root);
            tryCompare(test, "builds", 2, test.reactionMs);
            wait(600);
            compare(test.builds, 2);
        }

        function test_goneBuilderNoLongerBuilds() {
            const builder = createTemporaryObject(builderComponent, root);
            builder.destroy();
            wait(0);
            TestClock.shiftDays(1);
            wait(test.reactionMs);
            compare(test.builds, 1);
        }
    }
}
