import QtQuick
import QtQuick.Controls
import QtTest
import TopWork
import TopWork.Testing

// The window without a mouse, and the window at desktop widths: every action by the keyboard,
// cards in columns and the sections on a rail once the window is wide.
Item {
    id: root
    width: 480
    height: 800

    Item {
        id: frame
        width: 480
        height: 800
    }

    Component {
        id: shellComponent
        AppShell {
            anchors.fill: parent
            showWelcomeOnStart: false
        }
    }

    HabitsListModel {
        id: everyHabit
        state: App.state
        filter: HabitsListModel.All
    }
    HabitsListController {
        id: cleaner
    }

    TestCase {
        id: test
        name: "Keyboard"
        when: windowShown

        property AppShell shell: null

        function screen() {
            return test.shell.stack.currentItem;
        }
        function settle() {
            tryVerify(() => !test.shell.stack.busy, 3000);
        }
        function item(name) {
            const found = findChild(screen(), name);
            verify(found, "no view named " + name);
            return found;
        }
        function focused() {
            return root.Window.activeFocusItem;
        }
        function focusedName() {
            const f = focused();
            return f ? f.objectName : "";
        }
        function removeEveryHabit() {
            App.state.clearPrevHabits();
            for (let i = 0; i < everyHabit.count; ++i)
                cleaner.answerDelete(everyHabit.data(everyHabit.index(i, 0),
                                                     HabitsListModel.HabitRole), true);
            App.state.clearPrevHabits();
        }
        function store(count, archived) {
            for (let id = count; id >= 1; --id)
                App.state.addHabit(TestData.habit({ id: id, name: "Habit " + id,
                                                    gradientIndex: id,
                                                    archived: archived ?? false }));
            App.state.clearPrevHabits();
        }
        function storedHabit(id) {
            for (let i = 0; i < everyHabit.count; ++i) {
                const h = everyHabit.data(everyHabit.index(i, 0), HabitsListModel.HabitRole);
                if (everyHabit.data(everyHabit.index(i, 0), HabitsListModel.HabitIdRole) === id)
                    return h;
            }
            return null;
        }
        function tabUntil(predicate, limit) {
            for (let i = 0; i < (limit ?? 60); ++i) {
                if (predicate(focused()))
                    return focused();
                keyClick(Qt.Key_Tab);
            }
            verify(predicate(focused()), "Tab never reached it; at " + focusedName());
            return focused();
        }
        function start(width, height, language) {
            L10n.setLocale(language ?? "en");
            frame.width = width;
            frame.height = height ?? 800;
            test.shell = createTemporaryObject(shellComponent, frame);
            tryVerify(() => test.shell.stack.depth === 1 && !test.shell.stack.busy, 3000);
            test.shell.stack.forceActiveFocus();
        }

        function init() {
            removeEveryHabit();
            L10n.setLocale("en");
            TestPlatform.clear();
        }
        function cleanup() {
            removeEveryHabit();
            TestClock.release();
            L10n.setLocale("");
            frame.width = 480;
            frame.height = 800;
        }

        // The cards flow into columns of a readable width; wide windows get the rail.
        function test_columns_data() {
            return [
                { tag: "360", width: 360, columns: 1, rail: false },
                { tag: "800", width: 800, columns: 1, rail: true },
                { tag: "1400", width: 1400, columns: 3, rail: true },
                { tag: "1920", width: 1920, columns: 3, rail: true }
            ];
        }
        function test_columns(data) {
            store(7);
            start(data.width, 560, "ru");
            const list = findChild(screen(), "habits_list");
            compare(list.columns, data.columns);
            tryVerify(() => findChild(list, "habit_widget_1") !== null);
            const xs = new Set();
            for (let id = 1; id <= 7; ++id) {
                const card = findChild(list, "habit_widget_" + id);
                if (!card || !card.visible)
                    continue;
                xs.add(Math.round(card.mapToItem(list, 0, 0).x));
                verify(card.width <= 600, "card " + id + " is " + card.width + " wide");
                if (data.columns > 1)
                    verify(card.width >= 360, "card " + id + " is " + card.width + " wide");
            }
            compare(xs.size, data.columns);
            compare(screen().wide, data.rail);
            // The same entries either way: along the bottom, or down the side.
            // Once laid out: the entries stand one under another on a rail.
            const y = name => item(name).mapToItem(frame, 0, 0).y;
            if (data.rail)
                tryVerify(() => y("bottom_item_2") > y("bottom_item_1"));
            const entry = item("bottom_item_1");
            const at = entry.mapToItem(frame, 0, 0);
            if (data.rail) {
                verify(at.x < WideLayout.railWidth);
                verify(at.y < frame.height / 2);
            } else {
                compare(at.y + entry.height, frame.height);
            }
            // Made with the screen, the bar or rail speaks the language from the start.
            compare(item("bottom_item_1").text, "Планы");
            compare(item("bottom_item_more").text, "Ещё");
            mouseClick(entry);
            compare(screen().selectedIndex, 1);
            compare(TestPlatform.events("bottom_menu")[0].index, "q_1");
        }

        // The window resized across the widths of one and of three columns, and back, with the
        // list scrolled down: the habit at the top of the view stays in view (the rows built
        // anew for the new columns started the list over at its top).
        function test_resizeKeepsTheListWhereItWas_data() {
            return [
                { tag: "narrow, wide, narrow", widths: [480, 1920, 480] },
                { tag: "two columns, then three", widths: [1000, 1400, 1000] },
                { tag: "smallest, largest, smallest", widths: [360, 1920, 360] }
            ];
        }
        function test_resizeKeepsTheListWhereItWas(data) {
            store(30);
            start(data.widths[0], 560);
            const list = findChild(screen(), "habits_list");
            tryVerify(() => findChild(list, "habit_widget_1") !== null);
            const inView = id => {
                const card = findChild(list, "habit_widget_" + id);
                if (!card || !card.visible)
                    return false;
                const y = card.mapToItem(list, 0, 0).y;
                return y + card.height > 0 && y < list.height;
            };
            list.positionViewAtIndex(Math.floor(18 / list.columns), ListView.Beginning);
            tryVerify(() => inView(19), 3000, "scrolled to habit 19");
            for (const width of data.widths.slice(1)) {
                frame.width = width;
                // A row of cards per row of the view.
                tryCompare(list, "count", Math.ceil(30 / list.columns));
                tryVerify(() => inView(19), 3000, "habit 19 in view at " + width);
                verify(!inView(1), "the list started over at " + width);
            }
        }

        // Ctrl+N opens the editor with the keyboard in the name; Ctrl+S saves.
        function test_newHabitWithoutMouse() {
            start(480);
            keyClick(Qt.Key_N, Qt.ControlModifier);
            tryVerify(() => test.shell.stack.depth === 2);
            settle();
            tryCompare(test, "nameFocused", true);
            for (const c of "Walk")
                keyClick(c);
            keyClick(Qt.Key_S, Qt.ControlModifier);
            tryVerify(() => test.shell.stack.depth === 1);
            tryVerify(() => everyHabit.count === 1);
            compare(everyHabit.data(everyHabit.index(0, 0), HabitsListModel.HabitRole).name, "Walk");
        }
        readonly property bool nameFocused: test.shell !== null && root.Window.activeFocusItem !== null
                                            && root.Window.activeFocusItem.parent !== null
                                            && (root.Window.activeFocusItem.objectName === "name"
                                                || root.Window.activeFocusItem.parent.objectName === "name")

        // Tab reaches today's step; Space opens it; the arrows move between cells.
        function test_stepWithoutMouse() {
            store(1);
            start(480);
            tryVerify(() => findChild(screen(), "habit_widget_1") !== null);
            const cell = tabUntil(f => f && f.objectName.startsWith("StepWidget_"));
            compare(cell.objectName, "StepWidget_1_0");
            verify(cell.focusRing);
            keyClick(Qt.Key_Space);
            tryVerify(() => storedHabit(1).progress.length === 1);
            // Today's is the first step: left stays, right moves to the next cell.
            keyClick(Qt.Key_Left);
            compare(focusedName(), "StepWidget_1_0");
            keyClick(Qt.Key_Right);
            compare(focusedName(), "StepWidget_1_1");
        }

        // Two expanded cards of five rows, today's step 9 in the second row of each.
        function storeTwoLongHabits() {
            for (let id = 2; id >= 1; --id)
                App.state.addHabit(TestData.habit({ id: id, name: "Habit " + id, stepsCount: 30,
                                                    startDaysAgo: 9, progress: [1, 0, 1] }));
            App.state.clearPrevHabits();
            start(480);
            tryVerify(() => findChild(screen(), "habit_widget_1") !== null);
            verify(App.state.isHabitExpanded(1));
            compare(tabUntil(f => f && f.objectName.startsWith("StepWidget_1_")).objectName,
                    "StepWidget_1_9");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            compare(focusedName(), "StepWidget_1_23");
            // Back to the top of the list, where the card's expand arrow is.
            item("habits_list").positionViewAtBeginning();
            wait(50);
        }

        // The arrows move the focus once: a card whose rows are made again later (collapsed and
        // expanded by the mouse, which leaves the focus where it is) does not take it back.
        function test_aCardExpandedAgainKeepsItsHandsOffTheFocus() {
            storeTwoLongHabits();
            compare(tabUntil(f => f && f.objectName.startsWith("StepWidget_2_")).objectName,
                    "StepWidget_2_9");
            item("habits_list").positionViewAtBeginning();
            wait(50);
            const expand = item("expand_habit_1");
            mouseClick(expand);
            tryCompare(findChild(screen(), "steps_animation_1_3"), "height", 0, 3000);
            mouseClick(expand);
            tryVerify(() => App.state.isHabitExpanded(1));
            tryVerify(() => findChild(screen(), "StepWidget_1_23") !== null, 3000);
            wait(600);
            compare(focusedName(), "StepWidget_2_9");
        }

        // A row that closes under the focused cell hands the focus to today's cell, so Tab goes
        // on from the card rather than from the top of the window.
        function test_aClosingRowHandsTheFocusToTodaysCell() {
            storeTwoLongHabits();
            mouseClick(item("expand_habit_1"));
            tryVerify(() => !App.state.isHabitExpanded(1));
            tryCompare(findChild(screen(), "steps_animation_1_3"), "height", 0, 3000);
            tryCompare(test, "focusedObjectName", "StepWidget_1_9", 3000);
            keyClick(Qt.Key_Tab);
            verify(focusedName().endsWith("_2"), "Tab went on to " + focusedName());
        }

        // The same when a new day moves today's step into the next row of a collapsed card.
        function test_aNewDayHandsTheFocusToTheNewTodaysCell() {
            TestClock.freezeAt(2023, 3, 15, 12, 0);
            App.state.addHabit(TestData.habit({ id: 1, name: "Habit 1", stepsCount: 30,
                                                startDaysAgo: 6, progress: [1, 0, 1] }));
            App.state.clearPrevHabits();
            App.state.toggleHabitExpanded(1);
            start(480);
            tryVerify(() => findChild(screen(), "habit_widget_1") !== null);
            compare(tabUntil(f => f && f.objectName.startsWith("StepWidget_1_")).objectName,
                    "StepWidget_1_6");
            TestClock.freezeAt(2023, 3, 16, 12, 0);
            tryCompare(findChild(screen(), "steps_animation_1_0"), "height", 0, 3000);
            tryCompare(test, "focusedObjectName", "StepWidget_1_7", 3000);
        }
        readonly property string focusedObjectName: root.Window.activeFocusItem
                                                    ? root.Window.activeFocusItem.objectName : ""

        // Delete by the keyboard, then Ctrl+Z brings the habit back.
        function test_deleteAndUndoWithoutMouse() {
            store(1);
            start(480);
            tryVerify(() => findChild(screen(), "habit_widget_1") !== null);
            tabUntil(f => f && f.objectName === "expand_habit_1");
            keyClick(Qt.Key_Space);
            tabUntil(f => f && f.objectName === "delete_habit_1");
            keyClick(Qt.Key_Space);
            tryVerify(() => root.Window.activeFocusItem !== null
                      && findChild(root.Window.window.contentItem, "positiveButton") !== null);
            tabUntil(f => f && f.objectName === "positiveButton", 10);
            keyClick(Qt.Key_Space);
            tryVerify(() => storedHabit(1) === null || storedHabit(1).isDeleted === true);
            tryVerify(() => Snackbars.host && Snackbars.host.showing);
            keyClick(Qt.Key_Z, Qt.ControlModifier);
            tryVerify(() => storedHabit(1) !== null && storedHabit(1).isDeleted !== true);
        }

        // A card button reached by Tab shows its tooltip, which is made only then.
        function test_focusedButtonShowsItsTooltip() {
            store(1);
            start(480);
            tryVerify(() => findChild(screen(), "habit_widget_1") !== null);
            const button = tabUntil(f => f && f.objectName === "expand_habit_1");
            tryVerify(() => button.ToolTip.toolTip !== null && button.ToolTip.toolTip.visible, 3000);
            compare(button.ToolTip.toolTip.text, button.Accessible.name);
            verify(button.ToolTip.toolTip.text.length > 0);
        }

        // Ctrl+1 … Ctrl+3 switch the sections; Ctrl+, opens the settings; Escape comes back.
        function test_sectionsWithoutMouse() {
            start(480);
            keyClick(Qt.Key_2, Qt.ControlModifier);
            compare(screen().selectedIndex, 1);
            keyClick(Qt.Key_3, Qt.ControlModifier);
            compare(screen().selectedIndex, 2);
            keyClick(Qt.Key_1, Qt.ControlModifier);
            compare(screen().selectedIndex, 0);
            keyClick(Qt.Key_Comma, Qt.ControlModifier);
            tryVerify(() => test.shell.stack.depth === 2);
            settle();
            compare(screen().objectName, "screen_settings");
            keyClick(Qt.Key_Escape);
            tryVerify(() => test.shell.stack.depth === 1);
        }

        // Every control of the editor and of the settings is reached by Tab, the switches and
        // the days of the week too, and Space works each switch.
        function test_tabReachesEveryControl_data() {
            return [
                { tag: "editor", route: "editor",
                  names: ["name", "motivation", "penalty", "periodType", "steps_count",
                          "steps_count_popup", "start_date", "gradient", "hidden_letters",
                          "letters", "letters_popup", "plan_for_future", "save_flat_button"],
                  toggle: "hidden_letters" },
                { tag: "editor, days of the week", route: "weekdays",
                  names: ["DaysOfWeek_1", "DaysOfWeek_4", "DaysOfWeek_7", "start_date"],
                  toggle: "DaysOfWeek_2" },
                { tag: "settings", route: "/settings",
                  names: ["toggle_theme", "color_scheme", "animate_finished_habit_background",
                          "animate_open_current_step_background"],
                  toggle: "animate_finished_habit_background" }
            ];
        }
        function test_tabReachesEveryControl(data) {
            start(480);
            if (data.route === "editor") {
                NewHabitFlow.start("Read");
            } else if (data.route === "weekdays") {
                verify(Navigation.openSaveHabit(Navigation.editHabitArgs(TestData.habit(
                    { period: { kind: "weekdays", dows: [1] } })), null));
            } else {
                verify(Navigation.open(data.route));
            }
            tryVerify(() => test.shell.stack.depth === 2);
            settle();
            const reached = [];
            for (let i = 0; i < 60; ++i) {
                keyClick(Qt.Key_Tab);
                reached.push(focusedName());
            }
            for (const name of data.names)
                verify(reached.includes(name), name + " is not reached; Tab went " + reached);

            const toggled = tabUntil(f => f && f.objectName === data.toggle);
            const before = toggled.checked;
            keyClick(Qt.Key_Space);
            compare(toggled.checked, !before);
            if (data.route === "/settings")
                App.state.saveAnimateFinishedHabitBackground(before);
        }

        // In a small window the form and the settings scroll to the control Tab reaches, so the
        // keyboard never works a control out of sight.
        function test_focusStaysInSight_data() {
            return [
                { tag: "editor", route: "editor", last: "save_flat_button" },
                { tag: "settings", route: "/settings", last: "habits_density_slider" }
            ];
        }
        function test_focusStaysInSight(data) {
            start(360, 560);
            if (data.route === "editor")
                NewHabitFlow.start("Read");
            else
                verify(Navigation.open(data.route));
            tryVerify(() => test.shell.stack.depth === 2);
            settle();
            const list = item("list");
            let reachedLast = false;
            for (let i = 0; i < 30; ++i) {
                keyClick(Qt.Key_Tab);
                const now = focused();
                let inList = false;
                for (let p = now; p; p = p.parent)
                    inList = inList || p === list.contentItem;
                if (!inList)
                    continue;
                const top = now.mapToItem(list, 0, 0).y;
                verify(top >= 0 && top + Math.min(now.height, list.height) <= list.height,
                       now.objectName + " is out of sight at " + top);
                reachedLast = reachedLast || now.objectName === data.last;
            }
            verify(reachedLast, data.last + " reached");
        }

        // Tab always moves on: no field keeps it, and the walk comes back round.
        function test_tabNeverSticks_data() {
            return [
                { tag: "main", route: "" },
                { tag: "editor", route: "editor" },
                { tag: "settings", route: "/settings" },
                { tag: "archive", route: "/archive", archived: true }
            ];
        }
        function test_tabNeverSticks(data) {
            store(2, data.archived ?? false);
            start(480);
            if (data.route === "editor") {
                NewHabitFlow.start();
                tryVerify(() => test.shell.stack.depth === 2);
                settle();
            } else if (data.route !== "") {
                verify(Navigation.open(data.route));
                tryVerify(() => test.shell.stack.depth === 2);
                settle();
            }
            const seen = [];
            let stuck = 0;
            let previous = focused();
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Tab);
                const now = focused();
                if (now === previous)
                    ++stuck;
                if (now && !seen.includes(now))
                    seen.push(now);
                previous = now;
            }
            compare(stuck, 0, "Tab stayed put " + stuck + " times, at " + focusedName());
            verify(seen.length >= 2, "Tab reached " + seen.length + " places");
        }
    }
}
