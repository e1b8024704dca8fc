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
        id: shellComponent
        AppShell {
            anchors.fill: parent
            showWelcomeOnStart: false
        }
    }

    // Every stored habit in stored order, and the active ones as the main list shows them.
    HabitsListModel {
        id: everyHabit
        state: App.state
        filter: HabitsListModel.All
    }
    HabitsListModel {
        id: activeHabits
        state: App.state
    }
    HabitsListController {
        id: cleaner
    }

    TestCase {
        id: test
        name: "ArchiveAndSorting"
        when: windowShown

        property AppShell shell: null

        function screen() {
            return test.shell.stack.currentItem;
        }
        function open(route) {
            verify(Navigation.open(route));
            tryVerify(() => !test.shell.stack.busy && test.shell.stack.depth === 2, 3000);
            TestPlatform.clear();
            return screen();
        }
        function ids(model) {
            const result = [];
            for (let i = 0; i < model.count; ++i)
                result.push(model.data(model.index(i, 0), HabitsListModel.HabitIdRole));
            return result;
        }
        function habitActions() {
            return TestPlatform.events("habit").map(e => e.action);
        }
        function removeEveryHabit() {
            App.state.clearPrevHabits();
            for (let i = 0; i < everyHabit.count; ++i)
                cleaner.answerDelete(everyHabit.data(everyHabit.index(i, 0), HabitsListModel.HabitRole),
                                     true);
            App.state.clearPrevHabits();
        }
        // Stores habits in the order given: "3a" is habit 3, archived.
        function store(words) {
            for (let i = words.length - 1; i >= 0; --i) {
                const archived = words[i].endsWith("a");
                const id = parseInt(words[i]);
                App.state.addHabit(TestData.habit({ id: id, name: "Habit " + id,
                                                    archived: archived, gradientIndex: id }));
            }
            App.state.clearPrevHabits();
        }

        function init() {
            removeEveryHabit();
            L10n.setLocale("en");
            test.shell = createTemporaryObject(shellComponent, root);
            tryVerify(() => test.shell.stack.depth === 1 && !test.shell.stack.busy, 3000);
        }
        function cleanup() {
            removeEveryHabit();
            L10n.setLocale("");
        }

        // The archive: the archived habits' cards, without the edit button.
        function test_archiveListsArchivedHabits() {
            store(["1", "2a", "3a"]);
            const archive = open("/archive");
            compare(archive.objectName, "screen_archive");
            const list = archive.habitsList;
            tryVerify(() => list.hasHabits && list.parent.opacity === 1, 2000);
            compare(ids(list.habitsModel), [2, 3]);
            const card = findChild(list, "habit_widget_2");
            verify(card);
            verify(findChild(list, "habit_widget_1") === null);
            const edit = findChild(card, "edit_habit_2");
            verify(!edit || !edit.visible, "an archived habit is not edited");
        }

        function test_unarchivingTheLastShowsTheEmptyState() {
            store(["1", "2a"]);
            const archive = open("/archive");
            const list = archive.habitsList;
            tryVerify(() => list.hasHabits, 2000);
            const unarchive = findChild(list, "unarchive_habit_2");
            verify(unarchive);
            tryVerify(() => unarchive.visible && unarchive.enabled, 2000);
            mouseClick(unarchive);
            tryCompare(list, "hasHabits", false, 2000);
            const empty = findChild(archive, "emptyList");
            tryCompare(empty.parent, "opacity", 1, 2000);
            compare(findChild(empty, "empty_state_text").text, "Your archived habits will appear here");
            // The habit is back in the active list.
            compare(ids(activeHabits), [1, 2]);
        }

        function test_sortingEmptyWithEveryHabitArchived_data() {
            return [
                { tag: "English", locale: "en", text: "Active habits list is empty" },
                { tag: "Russian", locale: "ru", text: "Список активных привычек пуст" }
            ];
        }
        function test_sortingEmptyWithEveryHabitArchived(data) {
            L10n.setLocale(data.locale);
            store(["1a", "2a"]);
            const sorting = open("/reordering");
            compare(sorting.objectName, "screen_reordering");
            const empty = findChild(sorting, "emptyList");
            verify(empty.visible);
            compare(findChild(empty, "empty_state_text").text, data.text);
            verify(!sorting.list.visible);
            // The archive lists them all.
            Navigation.back();
            const archive = open("/archive");
            tryVerify(() => archive.habitsList.hasHabits, 2000);
            compare(ids(archive.habitsList.habitsModel), [1, 2]);
        }

        function test_sortingEntries() {
            store(["1", "2a", "3"]);
            const sorting = open("/reordering");
            const list = sorting.list;
            compare(list.count, 3, "an entry for every habit");
            const archived = findChild(list, "reorder_habit_2");
            compare(archived.height, 0);
            verify(!archived.visible);
            const name = findChild(list, "reorder_habit_name_3");
            compare(name.text, "Habit 3");
            compare(name.color, HabitCards.startColor(everyHabit.data(everyHabit.index(2, 0),
                                                                      HabitsListModel.HabitRole)));
        }

        // A name that looks like markup is shown as it is written, not drawn as markup.
        function test_markupInANameIsShownAsTyped() {
            const markup = "Run <img width=\"300\" height=\"300\" src=\"missing.png\"> <b>fast</b>";
            App.state.addHabit(TestData.habit({ id: 4, name: markup }));
            App.state.clearPrevHabits();
            const sorting = open("/reordering");
            const name = findChild(sorting.list, "reorder_habit_name_4");
            verify(name);
            compare(name.text, markup);
            verify(name.contentHeight < 150, "drawn as markup: " + name.contentHeight);
        }

        // The handle picks the entry up at once; the first of three dropped at the end goes last.
        function test_dragByTheHandle_data() {
            return [
                { tag: "first to the end", stored: ["1", "2", "3"], drag: 1, to: 3, after: [2, 3, 1] },
                { tag: "archived ones keep their places", stored: ["1", "2a", "3", "4a", "5"],
                  drag: 5, to: 1, after: [5, 1, 2, 3, 4] },
                { tag: "last to the middle", stored: ["1", "2", "3"], drag: 3, to: 2, after: [1, 3, 2] }
            ];
        }
        function test_dragByTheHandle(data) {
            store(data.stored);
            const sorting = open("/reordering");
            const list = sorting.list;
            const handle = findChild(list, "reorder_handle_" + data.drag);
            const target = findChild(list, "reorder_habit_" + data.to);
            verify(handle && target);
            mousePress(handle, handle.width / 2, handle.height / 2);
            verify(sorting.drag.active, "a press on the handle starts the drag");
            // Past the middle of the target entry, in the direction of the move.
            const down = data.after.indexOf(data.drag) > data.stored.indexOf(String(data.drag));
            const point = target.mapToItem(handle, 0, down ? target.height * 0.8 : target.height * 0.2);
            for (let step = 1; step <= 10; ++step)
                mouseMove(handle, handle.width / 2,
                          handle.height / 2 + (point.y - handle.height / 2) * step / 10);
            mouseRelease(handle, handle.width / 2, point.y);
            verify(!sorting.drag.active);
            compare(ids(everyHabit), data.after);
            compare(habitActions(), ["reordered"]);
            // The main list shows the new order at once.
            compare(ids(activeHabits), data.after.filter(id => data.stored.indexOf(String(id)) >= 0));
        }

        function test_keyboardMoves() {
            store(["1", "2a", "3", "4"]);
            const sorting = open("/reordering");
            const entry = findChild(sorting.list, "reorder_habit_1");
            entry.forceActiveFocus();
            keyClick(Qt.Key_Down, Qt.ControlModifier);
            compare(ids(everyHabit), [2, 3, 1, 4]);
            verify(entry.activeFocus);
            // Up past the active habit above it; the archived one stays first.
            keyClick(Qt.Key_Up, Qt.ControlModifier);
            compare(ids(everyHabit), [2, 1, 3, 4]);
            keyClick(Qt.Key_Up, Qt.ControlModifier);
            compare(ids(everyHabit), [2, 1, 3, 4], "no active habit above");
            verify(entry.activeFocus);
            compare(habitActions(), ["reordered", "reordered"]);
        }
    }
}
