import QtQuick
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
            animateOpenCurrentStepBackground: false
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Runs a card's list animation as the list does after each change.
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
        name: "StepCell"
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

        function cell(card, step) {
            const found = findChild(card, "StepWidget_7_" + step);
            verify(found, "no cell " + step);
            return found;
        }

        function part(card, step, name) {
            return findChild(cell(card, step), name);
        }

        // The face of the cell of `step` while it shows the cover with the hole, else null.
        function revealCover(card, step) {
            const face = findChild(card, "StepWidget_7_" + step);
            return face && face.revealShown ? face : null;
        }

        function anyRevealCover(card) {
            for (let step = 0; step < 120; ++step) {
                if (revealCover(card, step))
                    return true;
            }
            return false;
        }

        // The cell, whose painted face tells what it shows.
        function face(card, step) {
            return cell(card, step);
        }

        // What the face shows of the letter or the date, empty when not shown.
        function shownText(card, step, name) {
            return name === "letter" ? face(card, step).shownLetter : face(card, step).shownDate;
        }

        function coverShown(card, step) {
            return face(card, step).coverShown;
        }

        function coverHeight(card, step) {
            return face(card, step).coverHeight;
        }

        function pointerShown(card, step) {
            return face(card, step).pointerShown;
        }

        // A closed row has no cells, so a step there shows no date at all.
        function shownDate(card, step) {
            return findChild(card, "StepWidget_7_" + step) ? shownText(card, step, "date") : "";
        }

        function marked(card, step) {
            return face(card, step).marked;
        }

        // Moves the card to its next habit the way the list does after a change.
        function change(card, next) {
            card.listAnimation = 0;
            card.prevHabit = card.habit;
            card.habit = next;
        }

        function test_letters_data() {
            return [
                { tag: "TOPWORK step 9", letters: "TOPWORK", step: 9, letter: "P" },
                { tag: "combining accent", letters: "e\u0301XY", step: 3, letter: "e\u0301" },
                { tag: "after a combined letter", letters: "e\u0301XY", step: 1, letter: "X" },
                { tag: "emoji with a modifier", letters: "\u{1F44D}\u{1F3FD}OK", step: 3,
                  letter: "\u{1F44D}\u{1F3FD}" },
                { tag: "hidden phrase", letters: ".qE4m.YOUARETHEBEST", step: 13, letter: "Y" }
            ];
        }

        function test_letters(data) {
            const progress = new Array(21).fill(1);
            const card = makeCard({ letters: data.letters, progress: progress, startDaysAgo: 20 },
                                  { expanded: true });
            compare(shownText(card, data.step, "letter"), data.letter);
        }

        function test_closedStepShowsNoLetter() {
            const card = makeCard({ startDaysAgo: 2, progress: [1] });
            compare(shownText(card, 0, "letter"), "T");
            compare(shownText(card, 1, "letter"), "");
            verify(coverShown(card, 1));
            compare(coverHeight(card, 1), cell(card, 1).height);
        }

        function test_pointerAndFrame_data() {
            return [
                { tag: "today", fields: { startDaysAgo: 2 }, step: 2, pointer: true, marked: true },
                { tag: "a missed day", fields: { startDaysAgo: 2 }, step: 1, pointer: false, marked: false },
                { tag: "archived", fields: { startDaysAgo: 2, archived: true }, step: 2, pointer: false,
                  marked: false },
                { tag: "without dates, next", fields: { period: { kind: "nothing" },
                  progress: [1, 1, 1, 1, 1, 1] }, step: 6, pointer: true, marked: true },
                { tag: "without dates, last opened", fields: { period: { kind: "nothing" },
                  progress: [1, 1, 1, 1, 1, 1] }, step: 5, pointer: false, marked: true },
                { tag: "without dates, archived", fields: { period: { kind: "nothing" },
                  progress: [1, 1, 1, 1, 1, 1], archived: true }, step: 5, pointer: false, marked: false }
            ];
        }

        function test_pointerAndFrame(data) {
            const card = makeCard(data.fields, { expanded: true });
            compare(pointerShown(card, data.step), data.pointer);
            compare(marked(card, data.step), data.marked);
        }

        function test_openCurrentStepOnItsOwnGradient_data() {
            return [
                { tag: "open today", fields: { startDaysAgo: 2, progress: [1, 1, 1] }, on: true, step: 2,
                  gradient: true },
                { tag: "setting off", fields: { startDaysAgo: 2, progress: [1, 1, 1] }, on: false,
                  step: 2, gradient: false },
                { tag: "an earlier step", fields: { startDaysAgo: 2, progress: [1, 1, 1] }, on: true,
                  step: 1, gradient: false },
                { tag: "not open yet", fields: { startDaysAgo: 2, progress: [1, 1] }, on: true, step: 2,
                  gradient: false },
                { tag: "formed", fields: { startDaysAgo: 2, stepsCount: 3, progress: [1, 1, 1] },
                  on: true, step: 2, gradient: false },
                { tag: "archived", fields: { startDaysAgo: 2, progress: [1, 1, 1], archived: true },
                  on: true, step: 2, gradient: false }
            ];
        }

        function test_openCurrentStepOnItsOwnGradient(data) {
            const card = makeCard(data.fields, { animateOpenCurrentStepBackground: data.on });
            const gradient = part(card, data.step, "step_gradient");
            compare(gradient !== null, data.gradient);
            if (gradient) {
                verify(gradient.animated);
                compare(gradient.colors.length, 3);
                compare(shownText(card, data.step, "letter"), "P");
            }
        }

        function test_dateLabels_data() {
            return [
                { tag: "collapsed", showAllDates: false, expanded: false, dated: [false, true, false] },
                { tag: "expanded", showAllDates: false, expanded: true, dated: [false, true, false] },
                { tag: "all dates", showAllDates: true, expanded: true, dated: [true, true, true] }
            ];
        }

        function test_dateLabels(data) {
            // Started nine days ago: today's step 9 is in the second row.
            const card = makeCard({ startDaysAgo: 9, progress: [1, 1] },
                                  { showAllDates: data.showAllDates, expanded: data.expanded });
            for (let r = 0; r < 3; ++r)
                compare(shownDate(card, r * 7 + 3) !== "", data.dated[r], "row " + r);
            compare(shownDate(card, 8), "14.03");
            compare(shownDate(card, 1), data.showAllDates ? "07.03" : "");
        }

        function test_noDateLabelsWithoutDates() {
            const card = makeCard({ period: { kind: "nothing" }, progress: [1, 1] },
                                  { showAllDates: true, expanded: true });
            for (let s = 0; s < 21; ++s)
                compare(shownText(card, s, "date"), "", "step " + s);
        }

        function test_clickOnAnActiveStep() {
            const card = makeCard({ startDaysAgo: 2, progress: [1] });
            const order = [];
            card.changeReported.connect((h, type) => order.push(["changed", type, h.progress]));
            card.stepClicked.connect((step, h) => order.push(["clicked", step, h.progress]));
            mouseClick(findChild(card, "StepWidget_7_2"));
            compare(order, [["changed", HabitChangedType.UPDATE_PROGRESS, [1, 0, 1]],
                            ["clicked", 2, [1, 0, 1]]]);
        }

        function test_clickOnAnInactiveStepDoesNothing_data() {
            return [
                { tag: "tomorrow", fields: { startDaysAgo: 2 }, step: 3 },
                { tag: "archived", fields: { startDaysAgo: 2, archived: true }, step: 2 },
                { tag: "without dates, earlier", fields: { period: { kind: "nothing" }, progress: [1, 1] },
                  step: 0 }
            ];
        }

        function test_clickOnAnInactiveStepDoesNothing(data) {
            const card = makeCard(data.fields, { expanded: true });
            const changed = createTemporaryObject(spyComponent, root,
                                                  { target: card, signalName: "changeReported" });
            mouseClick(findChild(card, "StepWidget_7_" + data.step));
            compare(changed.count, 0);
        }

        // The pressed mark shows while the pointer holds an active cell; only a release on the
        // cell is a click, and the keys count only on an active one.
        function test_pressReleaseAndKeys_data() {
            return [
                { tag: "released on the cell", step: 2, offset: 0, key: 0, clicks: 1, pressed: true },
                { tag: "dragged off and released", step: 2, offset: 300, key: 0, clicks: 0,
                  pressed: true },
                { tag: "inactive cell", step: 3, offset: 0, key: 0, clicks: 0, pressed: false },
                { tag: "Enter on the active cell", step: 2, key: Qt.Key_Return, clicks: 1 },
                { tag: "Enter on an inactive cell", step: 3, key: Qt.Key_Return, clicks: 0 }
            ];
        }

        function test_pressReleaseAndKeys(data) {
            const card = makeCard({ startDaysAgo: 2, progress: [1] }, { expanded: true });
            const changed = createTemporaryObject(spyComponent, root,
                                                  { target: card, signalName: "changeReported" });
            const target = cell(card, data.step);
            if (data.key) {
                target.forceActiveFocus(Qt.TabFocusReason);
                keyClick(data.key);
            } else {
                mousePress(target);
                compare(target.pressed, data.pressed);
                mouseMove(target, target.width / 2 + data.offset, target.height / 2);
                mouseRelease(target, target.width / 2 + data.offset, target.height / 2);
                verify(!target.pressed);
            }
            compare(changed.count, data.clicks);
        }

        function test_stepOfThreeItems() {
            const three = { kind: "days", days: 1, times: 3 };
            const card = makeCard({ period: three, progress: [2] });
            const height = cell(card, 0).height;
            // Two of three: the lower two thirds uncovered, no letter.
            compare(shownText(card, 0, "letter"), "");
            compare(coverHeight(card, 0), height / 3);
            verify(pointerShown(card, 0));

            // The third click opens it; the letter shows once the cover has slid away.
            change(card, HabitCards.stepClicked(card.habit, 0));
            card.listAnimation = 0.5;
            compare(shownText(card, 0, "letter"), "");
            verify(coverHeight(card, 0) > 0 && coverHeight(card, 0) < height / 3);
            card.listAnimation = 1;
            compare(shownText(card, 0, "letter"), "T");
            verify(!coverShown(card, 0));

            // A fourth click wraps to no items: the cover slides back over the whole cell.
            change(card, HabitCards.stepClicked(card.habit, 0));
            compare(card.habit.progress, [0]);
            compare(shownText(card, 0, "letter"), "");
            card.listAnimation = 1;
            compare(coverHeight(card, 0), height);
        }

        function test_oneItemStepRevealsInACircle_data() {
            return [
                { tag: "opens", progress: [1, 1], low: 0, high: 0.5, after: 1 },
                { tag: "closes again", progress: [1, 1, 1], low: 0.5, high: 1, after: 0 }
            ];
        }

        function test_oneItemStepRevealsInACircle(data) {
            const card = makeCard({ startDaysAgo: 2, progress: data.progress });
            verify(!anyRevealCover(card));
            change(card, HabitCards.stepClicked(card.habit, 2));
            card.listAnimation = 0.2;
            const cover = revealCover(card, 2);
            verify(cover, "no reveal cover");
            // Eased in: a fifth of the time has moved the hole less than halfway.
            verify(cover.revealFraction > data.low && cover.revealFraction < data.high, "fraction " + cover.revealFraction);
            card.listAnimation = 1;
            compare(cover.revealFraction, data.after);
            // The letter lies under the cover the whole time.
            compare(shownText(card, 2, "letter"), "P");
            // Once the list has settled the cell is drawn plainly again.
            card.prevHabit = card.habit;
            verify(!anyRevealCover(card));
            compare(shownText(card, 2, "letter"), data.after === 1 ? "P" : "");
        }

        // Shown: visible and taller than nothing, up to the card (rows shrink to zero height).
        function shown(card, view) {
            for (let item = view; item && item !== card; item = item.parent) {
                if (!item.visible || item.height <= 0)
                    return false;
            }
            return true;
        }

        function test_aClickMovesTheCardAsTheListReplies() {
            const card = makeCard({ startDaysAgo: 2, progress: [1] });
            const animation = createTemporaryObject(listAnimationComponent, root, { target: card });
            // The list's part: keep the habit, restart the list animation.
            card.changeReported.connect((h, type) => {
                change(card, h);
                animation.restart();
            });
            const line = findChild(card, "habit_progress_7");
            compare(line.text, "Open <b>4.7 %</b>");
            const seen = [];
            line.textChanged.connect(() => seen.push(line.text));

            mouseClick(findChild(card, "StepWidget_7_2"));
            compare(card.habit.progress, [1, 0, 1]);
            const cover = revealCover(card, 2);
            verify(cover, "no reveal");
            verify(cover.revealFraction < 1);
            tryCompare(line, "text", "Open <b>9.5 %</b>", 2000);
            verify(seen.length > 2, "the figure jumped: " + seen);
            tryVerify(() => !animation.running, 2000);
            compare(cover.revealFraction, 1);
            compare(shownText(card, 2, "letter"), "P");
        }

        function test_aNewDayMovesTheCurrentCell_data() {
            return [ { tag: "collapsed", expanded: false }, { tag: "expanded", expanded: true } ];
        }

        function test_aNewDayMovesTheCurrentCell(data) {
            // Today's step 6 ends the first row; tomorrow's step 7 starts the second.
            const card = makeCard({ startDaysAgo: 6, progress: [1, 1, 1, 1, 1, 1] },
                                  { expanded: data.expanded });
            verify(pointerShown(card, 6));
            verify(marked(card, 6));
            verify(shown(card, findChild(card, "steps_animation_child_7_0")));
            compare(shown(card, findChild(card, "steps_animation_child_7_1")), data.expanded);

            TestClock.shiftDays(1);
            // The card reads the clock every 150 ms. Collapsed, it now shows the second row.
            tryVerify(() => shown(card, findChild(card, "steps_animation_child_7_1")), 1000);
            tryVerify(() => marked(card, 7), 1000, "the frame did not move");
            verify(pointerShown(card, 7));
            compare(shownText(card, 7, "date"), "16.03");
            if (data.expanded) {
                verify(!marked(card, 6));
                verify(!pointerShown(card, 6));
                compare(shownText(card, 6, "date"), "");
            } else {
                // The first row closes and lets its cells go.
                verify(!shown(card, findChild(card, "steps_animation_child_7_0")));
                tryVerify(() => !findChild(card, "StepWidget_7_6"), 1000);
            }
        }

        function test_onlyTheChangedCellMoves() {
            const card = makeCard({ startDaysAgo: 2, progress: [1] });
            change(card, HabitCards.stepClicked(card.habit, 1));
            card.listAnimation = 0.5;
            verify(revealCover(card, 1));
            verify(!revealCover(card, 0));
            verify(!revealCover(card, 2));
        }

        function test_screenReadersHearTheStepInTheWindowsLanguage() {
            const card = makeCard({ startDaysAgo: 2, progress: [1, 1] });
            compare(cell(card, 1).accessibleName, "Step 2, 14.03, 1 of 1 done");
            compare(cell(card, 2).accessibleName, "Step 3, 15.03, 0 of 1 done");
            L10n.setLocale("ru");
            compare(cell(card, 2).accessibleName, "Шаг 3, 15.03, 0 из 1 выполнено");
            L10n.setLocale("");
            card.habit = TestData.habit({ startDaysAgo: 2, progress: [1, 1, 1] });
            compare(cell(card, 2).accessibleName, "Step 3, 15.03, 1 of 1 done");
        }

        // A cell describes itself to assistive technology only while that is in use: cells made
        // before a screen reader starts are described once it does.
        function test_screenReadersFindTheCellsAsButtons() {
            const before = makeCard({ startDaysAgo: 2, progress: [1, 1], stepsCount: 10 },
                                    { expanded: true });
            TestPlatform.setAccessibilityActive(true);
            const after = makeCard({ startDaysAgo: 2, progress: [1, 1], stepsCount: 10 },
                                   { expanded: true });
            for (const card of [before, after]) {
                const today = cell(card, 2);
                compare(today.Accessible.role, Accessible.Button);
                compare(today.Accessible.name, "Step 3, 15.03, 0 of 1 done");
                verify(!today.Accessible.ignored);
                // Beyond the last step a blank cell is passed over.
                verify(cell(card, 12).Accessible.ignored);
                const changed = createTemporaryObject(spyComponent, root,
                                                      { target: card, signalName: "changeReported" });
                today.Accessible.pressAction();
                compare(changed.count, 1);
            }
            // The name follows the step.
            before.habit = TestData.habit({ startDaysAgo: 2, progress: [1, 1, 1], stepsCount: 10 });
            compare(cell(before, 2).Accessible.name, "Step 3, 15.03, 1 of 1 done");
            TestPlatform.setAccessibilityActive(false);
        }
    }
}
