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
        id: cardComponent
        HabitCard {
            width: root.width
            expandDuration: 0
        }
    }

    // Notes the height the card claims once it is complete, before any frame.
    Component {
        id: measuredCardComponent
        HabitCard {
            property real heightOnCompleted: -1

            width: root.width
            expandDuration: 0
            Component.onCompleted: heightOnCompleted = implicitHeight
        }
    }

    Component {
        id: sliderComponent
        HabitsDensitySlider {
            width: root.width
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Animates a card's list animation as the list does after each change.
    Component {
        id: listAnimationComponent
        NumberAnimation {
            property: "listAnimation"
            from: 0
            to: 1
            duration: Theme.listAnimationDuration
        }
    }

    TestCase {
        id: test
        name: "HabitCard"
        when: windowShown

        function init() {
            TestClock.freezeAt(2023, 3, 15);
        }

        function cleanup() {
            TestClock.release();
        }

        function habit(fields) {
            return TestData.habit(fields ?? {});
        }

        function makeCard(fields, properties) {
            const card = createTemporaryObject(cardComponent, root,
                                               Object.assign({ habit: habit(fields) }, properties ?? {}));
            verify(card);
            settle();
            return card;
        }

        // Lets columns and rows lay out the latest change, as they do before each frame.
        function settle() {
            wait(20);
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName });
        }

        function child(card, name) {
            const found = findChild(card, name);
            verify(found, "no view named " + name);
            return found;
        }

        // Shown: built, visible and taller than nothing (transitions shrink views to zero height).
        function shown(view) {
            settle();
            let item = view;
            while (item) {
                if (!item.visible || item.height <= 0 || item.opacity <= 0)
                    return false;
                item = item.parent;
            }
            return true;
        }

        function test_nameSizeByLength_data() {
            return [
                { tag: "31", length: 31, size: 27 },
                { tag: "32", length: 32, size: 24 },
                { tag: "63", length: 63, size: 24 },
                { tag: "64", length: 64, size: 22 }
            ];
        }

        function test_nameSizeByLength(data) {
            const card = makeCard({ name: "n".repeat(data.length) });
            compare(child(card, "habitName_7").font.pixelSize, data.size);
        }

        function test_densityHalfway() {
            const card = makeCard({}, { sizes: HabitCards.sizes(0.5) });
            compare(card.sizes.stepHeight, 49);
            compare(card.sizes.nameSizes, [23.5, 21, 19]);
            compare(child(card, "steps_animation_child_7_0").height, 49);
            // Type sizes are whole pixels.
            compare(child(card, "habitName_7").font.pixelSize, 24);
        }

        function test_densitySliderKeepsTheValueAndRedrawsThePreview() {
            const kept = App.state.habitsDensityFraction;
            const control = createTemporaryObject(sliderComponent, root);
            const slider = child(control, "habits_density_slider");
            const preview = child(control, "demo_habit");
            verify(preview.expanded);
            verify(!preview.interactive);
            compare(preview.habit.name, DemoHabits.habits()[1].name);
            // The far left of the groove is the densest card.
            mouseClick(slider, 1, slider.height / 2);
            tryCompare(App.state, "habitsDensityFraction", 0, 2000);
            compare(control.value, 0);
            compare(preview.sizes.stepHeight, 40);
            mouseClick(slider, slider.width - 1, slider.height / 2);
            tryCompare(App.state, "habitsDensityFraction", 1, 2000);
            compare(preview.sizes.stepHeight, 58);
            App.state.setHabitsDensityFraction(kept);
        }

        // Once the user has moved the slider, it and the preview still follow the setting.
        function test_densityPreviewKeepsFollowingTheSetting() {
            const kept = App.state.habitsDensityFraction;
            const control = createTemporaryObject(sliderComponent, root);
            const slider = child(control, "habits_density_slider");
            const preview = child(control, "demo_habit");
            mouseClick(slider, 1, slider.height / 2);
            tryCompare(App.state, "habitsDensityFraction", 0, 2000);
            compare(control.value, 0);

            App.state.setHabitsDensityFraction(0.5);
            App.state.applyHabitsDensityFraction();
            compare(slider.value, 0.5);
            compare(control.value, 0.5);
            compare(preview.sizes.stepHeight, 49);
            App.state.setHabitsDensityFraction(kept);
            App.state.applyHabitsDensityFraction();
        }

        // A card narrower than the grid's side padding has cells of no width, never a negative one.
        function test_stepGridOnANarrowCard() {
            const card = makeCard({ startDaysAgo: 2, progress: [1] });
            card.width = 10;
            settle();
            const cell = child(card, "StepWidget_7_0");
            compare(cell.parent.width, 0);
            compare(cell.width, 0);
            card.width = 31;
            settle();
            compare(cell.parent.width, 7);
        }

        // The seven cells of a row tile it on whole pixels, without gaps or overlaps, whatever
        // its width.
        function test_cellsTileTheRowOnWholePixels_data() {
            return [
                { tag: "roomy", width: 480 },
                { tag: "odd", width: 333 },
                { tag: "narrow", width: 100 },
                { tag: "wide column", width: 601 }
            ];
        }

        function test_cellsTileTheRowOnWholePixels(data) {
            const card = makeCard({ startDaysAgo: 2, progress: [1] });
            card.width = data.width;
            settle();
            const row = child(card, "steps_animation_child_7_0");
            let right = 0;
            for (let s = 0; s < 7; ++s) {
                const cell = child(card, "StepWidget_7_" + s);
                compare(cell.parent, row);
                compare(cell.x, right, "left of " + s);
                compare(cell.width, Math.round(cell.width), "width of " + s);
                compare(cell.height, row.height);
                right = cell.x + cell.width;
            }
            compare(right, row.width);
        }

        function test_rowsShown_data() {
            return [
                { tag: "8 steps, first week", steps: 8, daysAgo: 0, expanded: false, rows: [true, false] },
                { tag: "8 steps, step 7", steps: 8, daysAgo: 7, expanded: false, rows: [false, true] },
                { tag: "8 steps, past the last", steps: 8, daysAgo: 30, expanded: false, rows: [false, true] },
                { tag: "8 steps, expanded", steps: 8, daysAgo: 0, expanded: true, rows: [true, true] },
                { tag: "21 steps, collapsed", steps: 21, daysAgo: 9, expanded: false, rows: [false, true, false] }
            ];
        }

        function test_rowsShown(data) {
            const card = makeCard({ stepsCount: data.steps, startDaysAgo: data.daysAgo },
                                  { expanded: data.expanded });
            for (let r = 0; r < data.rows.length; ++r)
                compare(shown(child(card, "steps_animation_child_7_" + r)), data.rows[r], "row " + r);
            verify(!findChild(card, "steps_animation_7_" + data.rows.length));
        }

        // A list lays out its rows from the height a card has when it is complete; a card that
        // grew only with its first layout made a list build every card to fill its view.
        function test_heightKnownOnCompletion_data() {
            const longName = "Walk the dog around the park twice before breakfast every day";
            return [
                { tag: "collapsed, roomy", fields: {}, properties: {} },
                { tag: "expanded, roomy", fields: {}, properties: { expanded: true } },
                { tag: "collapsed, dense", fields: {}, properties: { sizes: HabitCards.sizes(0) } },
                { tag: "expanded, halfway", fields: {},
                  properties: { expanded: true, sizes: HabitCards.sizes(0.5) } },
                { tag: "long name", fields: { name: longName }, properties: { expanded: true } },
                { tag: "100 steps", fields: { stepsCount: 100, startDaysAgo: 40 },
                  properties: { expanded: true } },
                { tag: "reset and motivation",
                  fields: { startDaysAgo: 6, progress: [1, 1], motivation: "Cinema", penalty: "Pay" },
                  properties: { expanded: true } },
                { tag: "formed", fields: { stepsCount: 8, startDaysAgo: 10, progress: [1, 1, 1, 1, 1, 1, 1, 1] },
                  properties: { expanded: true } },
                { tag: "archived", fields: { archived: true }, properties: { expanded: true } }
            ];
        }

        function test_heightKnownOnCompletion(data) {
            const card = createTemporaryObject(measuredCardComponent, root,
                                               Object.assign({ habit: habit(data.fields) }, data.properties));
            verify(card);
            verify(card.heightOnCompleted > 0, "height on completion " + card.heightOnCompleted);
            settle();
            compare(card.heightOnCompleted, card.implicitHeight);
            compare(card.height, card.implicitHeight);
        }

        // Cells are the bulk of a card: a closed row makes none, so a collapsed card of many
        // steps is as quick to make as a short one.
        function test_closedRowsHaveNoCells() {
            const card = makeCard({ stepsCount: 100, startDaysAgo: 8 });
            verify(findChild(card, "StepWidget_7_7"));
            verify(findChild(card, "StepWidget_7_13"));
            verify(!findChild(card, "StepWidget_7_0"));
            verify(!findChild(card, "StepWidget_7_14"));
            card.expanded = true;
            tryVerify(() => findChild(card, "StepWidget_7_104") !== null, 2000);
            verify(findChild(card, "StepWidget_7_0"));
            card.expanded = false;
            tryVerify(() => findChild(card, "StepWidget_7_104") === null, 2000);
            verify(findChild(card, "StepWidget_7_7"));
        }

        function test_rowsOpenOverTheExpandDuration() {
            const card = makeCard({ stepsCount: 14 }, { expandDuration: 300 });
            const second = child(card, "steps_animation_7_1");
            compare(second.height, 0);
            card.expanded = true;
            wait(100);
            verify(second.height > 0 && second.height < card.sizes.stepHeight, "height " + second.height);
            tryCompare(second, "height", card.sizes.stepHeight, 1000);
        }

        function test_expandThenCollapse() {
            // Today's step 9 is in the middle row.
            const card = makeCard({ startDaysAgo: 9, motivation: "Cinema" }, { expandDuration: 200 });
            const parts = ["edit_habit_7", "delete_habit_7", "habit_period_7", "archive_habit_7",
                           "habitMotivation_7", "show_all_dates_7", "steps_animation_child_7_0",
                           "steps_animation_child_7_2"];
            const allShown = want => parts.every(name => {
                const view = findChild(card, name);
                return (view !== null && shown(view)) === want;
            });
            verify(allShown(false));
            const collapsedHeight = card.height;
            card.expanded = true;
            tryVerify(() => allShown(true), 2000);
            verify(card.height > collapsedHeight);
            card.expanded = false;
            tryVerify(() => allShown(false), 2000);
            verify(shown(child(card, "steps_animation_child_7_1")));
            verify(shown(child(card, "habit_progress_7")));
            tryCompare(card, "height", collapsedHeight, 2000);
        }

        function test_lastRowOfTenSteps() {
            const card = makeCard({ stepsCount: 10, startDaysAgo: 8 });
            for (let s = 7; s < 14; ++s) {
                const face = child(card, "StepWidget_7_" + s);
                compare(face.framed, s < 10, "frame of " + s);
                // Unframed, a cell paints the card's background all over.
                verify(Qt.colorEqual(face.look.background, card.background), "background of " + s);
                // A blank cell is only background: no cover, no date, though it stands in
                // today's row.
                compare(face.coverShown, s < 10, "cover of " + s);
                compare(face.shownDate !== "", s < 10, "date of " + s);
            }
            verify(!findChild(card, "StepWidget_7_14"));
        }

        function test_progressCountsFromTheOldToTheNewWithin350ms() {
            const before = habit({ startDaysAgo: 1, progress: [1] });
            const after = HabitCards.stepClicked(before, 1);
            const card = makeCard({}, { listAnimation: 1 });
            const line = child(card, "habit_progress_7");
            card.prevHabit = before;
            card.habit = after;
            card.listAnimation = 0;
            compare(line.text, "Open <b>4.7 %</b>");
            const seen = [];
            line.textChanged.connect(() => seen.push(line.text));
            const animation = createTemporaryObject(listAnimationComponent, root, { target: card });
            animation.start();
            tryCompare(line, "text", "Open <b>9.5 %</b>", 500);
            verify(seen.length > 2, "only saw " + seen);
        }

        function test_maxAfterAReset() {
            const before = habit({ startDaysAgo: 4, progress: [1, 1, 0, 1] });
            const card = makeCard({}, { listAnimation: 0 });
            card.prevHabit = before;
            card.habit = HabitCards.reset(before);
            const line = child(card, "habit_progress_7");
            compare(line.text, "Open <b>14.2 %</b>");
            card.listAnimation = 1;
            compare(line.text, "Open <b>4.7 %</b> (max <b>14.2 %</b>)");
        }

        function test_expandedParts_data() {
            return [
                { tag: "collapsed", expanded: false, archived: false, period: {},
                  views: { edit: false, delete: false, start: false, period: false, archive: false,
                           dates: false } },
                { tag: "expanded", expanded: true, archived: false, period: {},
                  views: { edit: true, delete: true, start: true, period: true, archive: true,
                           dates: true } },
                { tag: "archived", expanded: true, archived: true, period: {},
                  views: { edit: false, delete: true, start: true, period: true, unarchive: true } },
                { tag: "without dates", expanded: true, archived: false, period: { kind: "nothing" },
                  views: { edit: true, start: false, period: true, archive: true, dates: false } }
            ];
        }

        function test_expandedParts(data) {
            const card = makeCard({ archived: data.archived, period: data.period },
                                  { expanded: data.expanded });
            const names = { edit: "edit_habit_7", delete: "delete_habit_7", start: "habit_start_date_7",
                            period: "habit_period_7", archive: "archive_habit_7",
                            unarchive: "unarchive_habit_7", dates: "show_all_dates_7" };
            for (const key in data.views) {
                const view = findChild(card, names[key]);
                compare(view !== null && shown(view), data.views[key], key);
                // Short facts take one line of the card's width.
                if (data.views[key] && view.lineCount !== undefined)
                    compare(view.lineCount, 1, key + " lines");
            }
            // The archive control never shows both buttons.
            verify(!(findChild(card, "archive_habit_7") && findChild(card, "unarchive_habit_7")));
            verify(shown(child(card, "habit_progress_7")));
        }

        function test_formedLineComesWithTheListAnimation() {
            const before = habit({ startDaysAgo: 1, stepsCount: 2, progress: [1] });
            const card = makeCard({}, { expanded: true, listAnimation: 0 });
            verify(!findChild(card, "habit_formed_7"));
            card.prevHabit = before;
            card.habit = HabitCards.stepClicked(before, 1);
            card.listAnimation = 0.5;
            const formed = child(card, "habit_formed_7");
            compare(formed.text, "Habit formed");
            card.listAnimation = 1;
            verify(shown(formed));
        }

        function test_actionsReport_data() {
            return [
                { tag: "archive", button: "archive_habit_7", archived: false,
                  type: HabitChangedType.ARCHIVED, archivedAfter: true },
                { tag: "unarchive", button: "unarchive_habit_7", archived: true,
                  type: HabitChangedType.UNARCHIVED, archivedAfter: false }
            ];
        }

        function test_actionsReport(data) {
            const card = makeCard({ archived: data.archived }, { expanded: true });
            const changed = spy(card, "changeReported");
            mouseClick(child(card, data.button));
            compare(changed.count, 1);
            compare(changed.signalArguments[0][1], data.type);
            compare(changed.signalArguments[0][0].archived, data.archivedAfter);
            // The card does not change its habit itself.
            compare(card.habit.archived, data.archived);
        }

        function test_buttonsAskTheList_data() {
            return [
                { tag: "edit", button: "edit_habit_7", signal: "editClicked" },
                { tag: "delete", button: "delete_habit_7", signal: "deleteClicked" },
                { tag: "expand", button: "expand_habit_7", signal: "toggleExpanded" },
                { tag: "all dates", button: "show_all_dates_7", signal: "toggleShowAllDates" }
            ];
        }

        function test_buttonsAskTheList(data) {
            const card = makeCard({}, { expanded: true });
            const asked = spy(card, data.signal);
            mouseClick(child(card, data.button));
            compare(asked.count, 1);
        }

        function test_resetReportsAtOnce_data() {
            return [
                { tag: "with a penalty", penalty: "Ten push-ups" },
                { tag: "without a penalty", penalty: null }
            ];
        }

        function test_resetReportsAtOnce(data) {
            const card = makeCard({ startDaysAgo: 4, progress: [1, 1, 0, 1], penalty: data.penalty },
                                  { expanded: true });
            const changed = spy(card, "changeReported");
            mouseClick(child(card, "habit_reset_7"));
            compare(changed.count, 1);
            compare(changed.signalArguments[0][1], HabitChangedType.RESET);
            compare(changed.signalArguments[0][0].progress, [1]);
            // The card only reports: naming the penalty is its list's business.
            verify(!findChild(card.Overlay.overlay, "reset_penalty_dialog"));
        }

        function test_resetButtonOnlyWhileOffered() {
            const card = makeCard({ startDaysAgo: 3, progress: [1, 1, 1] }, { expanded: true });
            verify(!findChild(card, "habit_reset_7"));
        }

        function test_showAllDatesButtonColour() {
            const card = makeCard({}, { expanded: true, showAllDates: false });
            const button = child(card, "show_all_dates_7");
            verify(Qt.colorEqual(button.color, card.grey));
            card.showAllDates = true;
            verify(Qt.colorEqual(button.color, HabitCards.startColor(card.habit)));
        }

        function test_cardShrinksAwayWhenItLeavesTheList() {
            const before = habit({});
            // The active list's filter: an archived habit leaves it.
            const card = makeCard({}, { itemAnimation: 0, isVisible: h => !h.archived });
            card.prevHabit = before;
            card.habit = HabitCards.archived(before);
            settle();
            verify(card.height > 0);
            card.itemAnimation = 1;
            tryCompare(card, "height", 0);
        }

        function test_readOnlyCardStandsAtTheEnd() {
            const before = habit({ startDaysAgo: 1, progress: [1] });
            const card = makeCard({ startDaysAgo: 1, progress: [1, 1], motivation: "Cinema" },
                                  { interactive: false, expanded: true, listAnimation: 0,
                                    itemAnimation: 0, prevHabit: before, expandDuration: 500 });
            compare(child(card, "habit_progress_7").text, "Open <b>9.5 %</b>");
            verify(shown(child(card, "habitMotivation_7")));
            verify(!child(card, "edit_habit_7").enabled);
            verify(!child(card, "StepWidget_7_1").clickable);
            for (let step = 0; step < 14; ++step)
                verify(!child(card, "StepWidget_7_" + step).revealShown, "reveal " + step);
            const changed = spy(card, "changeReported");
            mouseClick(child(card, "StepWidget_7_1"));
            compare(changed.count, 0);
        }

        function test_backgroundHintOnceForAFormedHabit() {
            HabitCards.backgroundHintShown = false;
            const card = makeCard({ startDaysAgo: 1, stepsCount: 2, progress: [1, 1] });
            // The tooltip itself is made only when it shows.
            verify(!findChild(card, "tooltip"));
            tryVerify(() => findChild(card, "tooltip") && findChild(card, "tooltip").visible, 3000);
            const tip = findChild(card, "tooltip");
            compare(tip.text, "Background animation can be disabled in settings");
            verify(HabitCards.backgroundHintShown);
            const second = makeCard({ id: 8, startDaysAgo: 1, stepsCount: 2, progress: [1, 1] });
            verify(!findChild(second, "tooltip"));
        }

        // The hint is made as well for a habit that a click forms, and the card stays still.
        function test_backgroundHintForAHabitFormedByAClick() {
            HabitCards.backgroundHintShown = false;
            failOnWarning(/Binding loop/);
            const card = makeCard({ startDaysAgo: 1, stepsCount: 2, progress: [1] });
            verify(!findChild(card, "tooltip"));
            card.habit = habit({ startDaysAgo: 1, stepsCount: 2, progress: [1, 1] });
            settle();
            tryVerify(() => findChild(card, "tooltip") && findChild(card, "tooltip").visible, 3000);
            const tip = findChild(card, "tooltip");
            verify(HabitCards.backgroundHintShown);
            // Kept while it shows, though the hint is no longer due.
            wait(100);
            verify(tip.visible);
        }
    }
}
