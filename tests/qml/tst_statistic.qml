import QtQuick
import QtQuick.Controls
import QtTest
import TopWork
import TopWork.Testing

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: sectionComponent
        ScreenStatisticContent {
            anchors.fill: parent
        }
    }

    // Every habit of the state, archived ones included, to start each test from none.
    HabitsListModel {
        id: everyActive
        state: App.state
    }
    HabitsListModel {
        id: everyArchived
        state: App.state
        filter: HabitsListModel.Archived
    }
    HabitsListController {
        id: cleaner
    }

    TestCase {
        id: test
        name: "Statistic"
        when: windowShown

        property ScreenStatisticContent section: null

        function removeEveryHabit() {
            for (const model of [everyActive, everyArchived]) {
                for (let round = 0; round < 3 && model.hasHabits; ++round) {
                    for (let row = 0; row < model.count; ++row) {
                        const habit = model.data(model.index(row, 0), HabitsListModel.HabitRole);
                        if (!habit.isDeleted)
                            cleaner.answerDelete(habit, true);
                    }
                    App.state.clearPrevHabits();
                }
            }
            App.state.clearPrevHabits();
        }

        function entryNames() {
            const names = [];
            const list = test.section.list;
            for (let row = 0; row < list.count; ++row) {
                list.positionViewAtIndex(row, ListView.Contain);
                const entry = list.itemAtIndex(row);
                names.push(findChild(entry, "name").text);
            }
            return names;
        }

        function initTestCase() {
            TestClock.freezeAt(2023, 3, 15);
        }
        function cleanupTestCase() {
            TestClock.release();
            L10n.setLocale("");
        }
        function init() {
            removeEveryHabit();
            test.section = createTemporaryObject(sectionComponent, root);
            verify(test.section);
        }

        function test_placeholderOnlyWithoutHabits_data() {
            return [
                { tag: "English", locale: "en", text: "Here will be statistic of your habits" },
                { tag: "Russian", locale: "ru", text: "Тут появится статистика ваших привычкек" }
            ];
        }
        function test_placeholderOnlyWithoutHabits(data) {
            L10n.setLocale(data.locale);
            const placeholder = findChild(test.section, "placeholder");
            verify(placeholder.visible);
            verify(!test.section.list.visible);
            compare(findChild(placeholder, "placeholder_text").text, data.text);

            App.state.addHabit(TestData.habit({ id: 41, name: "Run", progress: [1, 1] }));
            verify(!placeholder.visible, "one habit is enough for a strip");
            verify(test.section.list.visible);
            compare(test.section.list.count, 1);
        }

        function test_archivedHabitsComeLast() {
            App.state.addHabit(TestData.habit({ id: 51, name: "Archived", archived: true }));
            App.state.addHabit(TestData.habit({ id: 52, name: "Second" }));
            App.state.addHabit(TestData.habit({ id: 53, name: "First" }));
            compare(entryNames(), ["First", "Second", "Archived"]);
        }

        // A name that looks like markup is shown as it is written, not drawn as markup.
        function test_markupInANameIsShownAsTyped() {
            const markup = "Run <img width=\"300\" height=\"300\" src=\"missing.png\"> <b>fast</b>";
            App.state.addHabit(TestData.habit({ id: 71, name: markup, progress: [1] }));
            const name = findChild(test.section.list.itemAtIndex(0), "name");
            compare(name.text, markup);
            verify(name.contentHeight < 150, "drawn as markup: " + name.contentHeight);
        }

        function test_entryShowsShareAndFollowsSteps() {
            App.state.addHabit(TestData.habit({ id: 61, name: "Read", stepsCount: 4,
                                                 startDaysAgo: 1, progress: [1, 1, 1, 1] }));
            const entry = test.section.list.itemAtIndex(0);
            compare(findChild(entry, "percent").text, "100 %");
            const strip = findChild(entry, "strip");
            compare(strip.height, 40);
            compare(strip.width + 60, entry.width - 32);
            compare(strip.stepTextAt(3 + 2.5 * (strip.width - 6) / 4), "16.03 · 1 of 1");

            App.state.addHabit(TestData.habit({ id: 62, name: "Walk", stepsCount: 3,
                                                 progress: [1] }));
            compare(findChild(test.section.list.itemAtIndex(0), "percent").text, "33.3 %");
        }
    }
}
