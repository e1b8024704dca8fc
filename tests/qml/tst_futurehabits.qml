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

    // Every plan of the state, deleted ones included until they are cleared.
    FutureHabitsListModel {
        id: everyPlan
        state: App.state
    }
    FutureHabitsController {
        id: planCleaner
    }
    HabitsListModel {
        id: everyActive
        state: App.state
    }
    HabitsListController {
        id: habitCleaner
    }

    TextMetrics {
        id: metrics
    }

    TestCase {
        id: test
        name: "FutureHabits"
        when: windowShown

        property AppShell shell: null

        function screen() {
            return test.shell.stack.currentItem;
        }
        function mainScreen() {
            tryVerify(() => test.shell.stack.depth === 1 && !test.shell.stack.busy
                      && screen().objectName === "screen_main"
                      && screen().sectionsReady, 3000);
            return screen();
        }
        function section() {
            return findChild(mainScreen(), "section_plans");
        }
        function list() {
            return section().list;
        }
        function row(planId) {
            return findChild(list(), "futureHabit_" + planId);
        }
        function dialog() {
            return findChild(Overlay.overlay, "future_habit_dialog");
        }
        function field() {
            return findChild(dialog(), "future_habit_name");
        }
        function saveButton() {
            return findChild(dialog(), "future_habit_save");
        }
        function host() {
            return Snackbars.host;
        }
        function plan(rowIndex) {
            return everyPlan.data(everyPlan.index(rowIndex, 0), FutureHabitsListModel.FutureHabitRole);
        }
        // The plans in list order, deleted ones too until they are cleared.
        function planIds() {
            const ids = [];
            for (let i = 0; i < everyPlan.count; ++i)
                ids.push(plan(i).id);
            return ids;
        }
        function planActions() {
            return TestPlatform.events("futureHabit").map(e => e.action);
        }
        function waitForSettledList() {
            tryCompare(section(), "listAnimation", 1, 2000);
            wait(50);
        }
        function openNewPlanDialog() {
            mouseClick(findChild(section(), "new_future_habit"));
            tryVerify(() => dialog() !== null && dialog().opened, 2000, "dialog open");
            tryVerify(() => field().activeFocus, 2000, "field focused");
        }
        // Adds a plan through the dialog, as the user does; answers its id.
        function addPlan(name) {
            openNewPlanDialog();
            field().text = name;
            mouseClick(saveButton());
            tryVerify(() => dialog() === null, 2000, "dialog closed");
            const id = plan(0).id;
            tryVerify(() => row(id) !== null, 2000, "row of " + id);
            return id;
        }
        function removeEveryPlan() {
            everyPlan.clearPrevFutureHabits();
            for (let i = everyPlan.count - 1; i >= 0; --i)
                planCleaner.removePlan(plan(i));
            everyPlan.clearPrevFutureHabits();
        }

        function init() {
            removeEveryPlan();
            L10n.setLocale("en");
            test.shell = createTemporaryObject(shellComponent, root);
            mainScreen();
            mouseClick(findChild(mainScreen(), "bottom_item_1"));
            tryCompare(mainScreen(), "selectedIndex", 1);
            TestPlatform.clear();
        }
        function cleanup() {
            if (dialog())
                dialog().close();
            removeEveryPlan();
            L10n.setLocale("");
        }

        function test_emptyStateWithOnlyDeletedPlans() {
            const empty = findChild(section(), "emptyList");
            tryCompare(empty.parent, "opacity", 1, 2000);
            compare(findChild(empty, "empty_state_text").text, "Your planned habits will appear here");
            const id = addPlan("Read");
            tryCompare(empty.parent, "opacity", 0, 2000);
            mouseClick(findChild(row(id), "remove_future_habit_" + id));
            // The row is still there, shrinking away, but there is nothing to show.
            verify(plan(0).isDeleted);
            tryCompare(empty.parent, "opacity", 1, 2000);
            compare(planActions(), ["created", "removed"]);
        }

        function test_newPlanDialog_data() {
            return [
                { tag: "English", locale: "en", title: "New planned habit", label: "Habit",
                  hint: "e.g., brushing teeth", save: "Save" },
                { tag: "Russian", locale: "ru", title: "Новая планируемая привычка",
                  label: "Привычка", hint: "например, чистить зубы", save: "Сохранить" }
            ];
        }
        function test_newPlanDialog(data) {
            L10n.setLocale(data.locale);
            openNewPlanDialog();
            compare(findChild(dialog(), "future_habit_dialog_title").text, data.title);
            compare(findChild(dialog(), "future_habit_name_label").text, data.label);
            compare(field().placeholderText, data.hint);
            compare(saveButton().text, data.save);
            verify(!saveButton().enabled);
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Space);
            verify(!saveButton().enabled, "blanks are not a name");
            // Enter does nothing while there is nothing to save.
            keyClick(Qt.Key_Return);
            verify(dialog().opened);
            keyClick(Qt.Key_R);
            keyClick(Qt.Key_U);
            keyClick(Qt.Key_N);
            verify(saveButton().enabled);
            // The keyboard's done action saves, trimmed.
            keyClick(Qt.Key_Return);
            tryVerify(() => dialog() === null, 2000);
            compare(plan(0).name, "run");
            const id = plan(0).id;
            // Built once it starts growing in.
            tryVerify(() => row(id) !== null && findChild(row(id), "future_habit_name_" + id) !== null,
                      2000);
            compare(findChild(row(id), "future_habit_name_" + id).text, "run");
            compare(planActions(), ["created"]);
            // A new plan is highlighted.
            compare(section().highlightedId, id);
        }

        function test_nameLimit() {
            openNewPlanDialog();
            const longest = "a".repeat(128);
            field().text = longest;
            compare(field().text, longest);
            compare(findChild(dialog(), "future_habit_name_counter").text, "128/128");
            field().cursorPosition = 128;
            keyClick(Qt.Key_B);
            compare(field().text, longest, "the 129th character is refused");
            field().text = "Read\nbooks";
            compare(field().text, "Read books", "one line");
            field().text = longest;
            mouseClick(saveButton());
            tryVerify(() => dialog() === null, 2000);
            compare(plan(0).name, longest);
        }

        function test_nameSizes_data() {
            return [
                { tag: "63", length: 63, size: 27 },
                { tag: "64", length: 64, size: 24 },
                { tag: "127", length: 127, size: 24 },
                { tag: "128", length: 128, size: 22 }
            ];
        }
        function test_nameSizes(data) {
            const id = addPlan("a".repeat(data.length));
            compare(findChild(row(id), "future_habit_name_" + id).font.pixelSize, data.size);
        }

        // A name is drawn as the text it is: markup in it is not followed, so it takes the room
        // of its own characters.
        function test_nameShownAsTyped_data() {
            return [
                { tag: "bold", name: "<b>x</b>" },
                { tag: "entity", name: "&lt;3 &amp;" },
                { tag: "image", name: "<img src=a.png>" }
            ];
        }
        function test_nameShownAsTyped(data) {
            const id = addPlan(data.name);
            const label = findChild(row(id), "future_habit_name_" + id);
            compare(label.text, data.name);
            metrics.font = label.font;
            metrics.text = data.name;
            verify(label.lineCount === 1, "fits one line");
            fuzzyCompare(label.contentWidth, metrics.advanceWidth, 2);
        }

        // Ids beyond 2^53, as a damaged store may hold, which a JavaScript number rounds: the
        // row's buttons and the dialog still act on the plan itself.
        function test_idsBeyondNumbers() {
            App.state.addFutureHabit(TestData.futureHabitWithIdText("9007199254740993", "Big"));
            everyPlan.clearPrevFutureHabits();
            const shown = plan(0).id;
            tryVerify(() => row(shown) !== null, 2000);
            waitForSettledList();
            // Renamed through its dialog.
            mouseClick(findChild(row(shown), "edit_future_habit_" + shown));
            tryVerify(() => dialog() !== null && dialog().opened, 2000);
            field().text = "Bigger";
            mouseClick(saveButton());
            tryVerify(() => dialog() === null, 2000);
            compare(everyPlan.count, 1);
            compare(plan(0).name, "Bigger");
            // Deleted by its button.
            waitForSettledList();
            mouseClick(findChild(row(shown), "remove_future_habit_" + shown));
            compare(plan(0).isDeleted, true);
            compare(planActions(), ["edited", "removed"]);
            removeEveryPlan();

            // New plans from a counter beyond 2^53 keep their own ids.
            TestFiles.storeInt("next_future_habit_id", "9007199254740992");
            addPlan("First");
            addPlan("Second");
            tryCompare(everyPlan, "count", 2);
            compare(plan(0).name, "Second");
            compare(plan(1).name, "First");
            // The later tests count on ids a number holds.
            removeEveryPlan();
            TestFiles.storeInt("next_future_habit_id", "1000");
        }

        // A paste puts only what fits into the field: a long clipboard text is never laid out
        // whole, which for a text without blanks takes minutes.
        function test_pasteInsertsWhatFits() {
            openNewPlanDialog();
            field().text = "Read ";
            field().cursorPosition = 5;
            // The field's own paste took over ten seconds here for this text.
            TestData.setClipboardText("b".repeat(600000) + "\n" + "c".repeat(10));
            const started = Date.now();
            keySequence(StandardKey.Paste);
            verify(Date.now() - started < 3000, "pasted in " + (Date.now() - started) + " ms");
            compare(field().text, "Read " + "b".repeat(123));
            // Over a selection, the selection's room counts too.
            field().select(0, 5);
            TestData.setClipboardText("Write\nbooks");
            keySequence(StandardKey.Paste);
            compare(field().text, "Write" + "b".repeat(123));
            field().selectAll();
            keySequence(StandardKey.Paste);
            compare(field().text, "Write books");
            keyClick(Qt.Key_Escape);
            tryVerify(() => dialog() === null, 2000, "dialog closed");
        }

        function test_closedDialogGivesNothing() {
            openNewPlanDialog();
            field().text = "Read";
            keyClick(Qt.Key_Escape);
            tryVerify(() => dialog() === null, 2000);
            compare(planIds(), []);
            compare(planActions(), []);
        }

        function test_editPlan() {
            const id = addPlan("Read");
            waitForSettledList();
            TestPlatform.clear();
            mouseClick(findChild(row(id), "edit_future_habit_" + id));
            tryVerify(() => dialog() !== null && dialog().opened, 2000);
            compare(findChild(dialog(), "future_habit_dialog_title").text, "Edit planned habit");
            compare(field().text, "Read");
            field().text = "Read books";
            mouseClick(saveButton());
            tryVerify(() => dialog() === null, 2000);
            compare(plan(0).name, "Read books");
            compare(plan(0).id, id);
            compare(planActions(), ["edited"]);
            compare(section().highlightedId, id);
        }

        function test_undoPutsThePlanBack_data() {
            return [
                { tag: "first", index: 0 },
                { tag: "third", index: 2 }
            ];
        }
        function test_undoPutsThePlanBack(data) {
            addPlan("C");
            addPlan("B");
            addPlan("A");
            waitForSettledList();
            const before = planIds();
            const id = before[data.index];
            TestPlatform.clear();
            mouseClick(findChild(row(id), "remove_future_habit_" + id));
            tryCompare(host(), "text", "Planned habit deleted");
            compare(host().messageName, "undo_remove_future_habit");
            compare(host().actionText, "Undo");
            // Shrunk away and gone before the undo.
            waitForSettledList();
            tryVerify(() => planIds().length === 2, 2000);
            tryCompare(findChild(host(), "snackbar"), "hiddenShare", 0, 2000);
            mouseClick(findChild(host(), "snackbar_action"));
            compare(planIds(), before);
            compare(planActions(), ["removed", "restored"]);
            compare(section().highlightedId, id);
        }

        function test_makeHabit_data() {
            return [
                { tag: "left without saving", save: false },
                { tag: "saved", save: true }
            ];
        }
        function test_makeHabit(data) {
            const id = addPlan("Read books");
            waitForSettledList();
            TestPlatform.clear();
            mouseClick(findChild(row(id), "make_habit_" + id));
            tryVerify(() => !test.shell.stack.busy && test.shell.stack.depth === 2, 3000);
            compare(Navigation.currentRoute, "/save_habit");
            compare(findChild(screen(), "name").text, "Read books");
            verify(!screen().arguments.canPlanForFuture);
            if (data.save) {
                Navigation.closeWith(TestData.savedResult(
                    TestData.habit({ id: 4001, name: "Read books" })));
            } else {
                Navigation.back();
            }
            mainScreen();
            if (data.save) {
                compare(planActions(), ["made_habit"]);
                compare(TestPlatform.events("habit").map(e => e.action), ["created"]);
                verify(plan(0).isDeleted);
                const habitRow = everyActive.rowOf(4001);
                verify(habitRow >= 0);
                habitCleaner.answerDelete(everyActive.data(everyActive.index(habitRow, 0),
                                                           HabitsListModel.HabitRole), true);
                App.state.clearPrevHabits();
            } else {
                compare(planActions(), []);
                compare(TestPlatform.events("habit"), []);
                compare(planIds(), [id]);
                verify(!plan(0).isDeleted);
            }
        }

        // A long press picks the row up; dropped below the footer it goes last.
        function test_dragBelowTheFooter() {
            const c = addPlan("C");
            const b = addPlan("B");
            const a = addPlan("A");
            waitForSettledList();
            TestPlatform.clear();
            const source = findChild(row(a), "future_habit_press_" + a);
            const footer = findChild(list(), "footer");
            verify(footer);
            mousePress(source, 40, 10);
            tryCompare(section().drag, "active", true, 2000);
            verify(findChild(row(a), "reorder_proxy_background").visible);
            const target = footer.mapToItem(source, 40, footer.height - 5);
            for (let step = 1; step <= 10; ++step)
                mouseMove(source, 40, 10 + (target.y - 10) * step / 10);
            mouseRelease(source, 40, target.y);
            verify(!section().drag.active);
            compare(planIds(), [b, c, a]);
            compare(planActions(), ["reordered"]);
        }

        function test_tapOnlyRipples() {
            const id = addPlan("A");
            addPlan("B");
            waitForSettledList();
            TestPlatform.clear();
            mouseClick(findChild(row(id), "future_habit_press_" + id));
            verify(!section().drag.active);
            compare(planActions(), []);
        }

        function test_keyboardMoves() {
            const c = addPlan("C");
            const b = addPlan("B");
            const a = addPlan("A");
            waitForSettledList();
            TestPlatform.clear();
            row(a).forceActiveFocus();
            keyClick(Qt.Key_Down, Qt.ControlModifier);
            compare(planIds(), [b, a, c]);
            verify(row(a).activeFocus, "the moved row keeps the focus");
            keyClick(Qt.Key_Down, Qt.ControlModifier);
            compare(planIds(), [b, c, a]);
            verify(row(a).activeFocus);
            keyClick(Qt.Key_Down, Qt.ControlModifier);
            compare(planIds(), [b, c, a], "the last stays last");
            keyClick(Qt.Key_Up, Qt.ControlModifier);
            compare(planIds(), [b, a, c]);
            compare(planActions(), ["reordered", "reordered", "reordered"]);
        }

        // A plan made from the editor while the active habits are shown is highlighted in the
        // plans section, which lives on.
        function test_planFromElsewhereIsHighlighted() {
            mouseClick(findChild(mainScreen(), "bottom_item_0"));
            tryCompare(mainScreen(), "selectedIndex", 0);
            App.state.addFutureHabit(TestData.futureHabit(77, "Swim"));
            compare(section().highlightedId, 77);
            compare(planIds(), [77]);
        }
    }
}
