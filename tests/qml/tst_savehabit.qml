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
        id: screenComponent
        ScreenSaveHabit {
            anchors.fill: parent
        }
    }

    Component {
        id: shellComponent
        AppShell {
            anchors.fill: parent
            showWelcomeOnStart: false
        }
    }

    // Puts a text on the clipboard, as another program's copy would.
    TextEdit {
        id: clipboardSource
        visible: false

        function copyText(text) {
            clipboardSource.text = text;
            clipboardSource.selectAll();
            clipboardSource.copy();
        }
    }

    SignalSpy {
        id: finishedSpy
        signalName: "finished"
    }

    TestCase {
        id: test
        name: "ScreenSaveHabit"
        when: windowShown

        property ScreenSaveHabit screen: null
        property var routeResults: []

        function open(properties) {
            test.screen = createTemporaryObject(screenComponent, root, properties);
            verify(test.screen.form.built, "the form is built with the screen");
            // The form's column is laid out on the first frame; clicks before it land wrong.
            waitForRendering(test.screen, 5000);
            finishedSpy.target = test.screen;
            finishedSpy.clear();
            return test.screen;
        }

        function openNew() {
            return open({ arguments: Navigation.newHabitArgs() });
        }

        // A daily habit with eleven steps open.
        function sampleHabit() {
            return DemoHabits.habits()[0];
        }

        function openEdit(habit) {
            return open({ arguments: Navigation.editHabitArgs(habit ?? sampleHabit()) });
        }

        function item(name) {
            const found = findChild(test.screen, name);
            verify(found, "no view named " + name);
            return found;
        }

        function shown(name) {
            const found = findChild(test.screen, name);
            return found !== null && found.visible;
        }

        function type(text) {
            for (const c of text)
                keyClick(c);
        }

        function typeInto(name, text) {
            mouseClick(item(name));
            type(text);
        }

        function choosePeriod(index) {
            const combo = item("periodType");
            mouseClick(combo);
            tryCompare(combo.popup, "opened", true);
            const entry = findChild(combo.popup.contentItem, "periodTypeItem_" + index);
            verify(entry, "no period entry " + index);
            mouseClick(entry);
            tryCompare(combo.popup, "visible", false);
            compare(test.screen.form.periodTypeIndex, index);
        }

        function chooseFromMenu(buttonName, entryName) {
            const button = item(buttonName);
            mouseClick(button);
            tryCompare(button.menu, "opened", true);
            const entry = findChild(button.menu.contentItem, entryName);
            verify(entry, "no menu entry " + entryName);
            mouseClick(entry);
            tryCompare(button.menu, "visible", false);
        }

        // The question on screen, once it is open.
        function question() {
            tryVerify(() => test.screen.askingDialog && test.screen.askingDialog.opened,
                      1000, "a question is asked");
            return test.screen.askingDialog;
        }

        function questionButtons() {
            const dialog = question();
            return ["neutralButton", "negativeButton", "positiveButton"]
                .map(name => findChild(dialog.footer, name))
                .filter(button => button.visible)
                .map(button => button.text);
        }

        function answer(buttonName) {
            const dialog = question();
            mouseClick(findChild(dialog.footer, buttonName));
            tryVerify(() => test.screen.askingDialog === null);
        }

        function result() {
            compare(finishedSpy.count, 1, "the screen closed once");
            return finishedSpy.signalArguments[0][0];
        }

        function init() {
            TestClock.freezeAt(2023, 3, 15);
            L10n.setLocale("en");
            TestPlatform.clear();
        }

        function cleanup() {
            if (test.screen && test.screen.askingDialog)
                test.screen.askingDialog.close();
            test.screen = null;
            root.width = 480;
            L10n.setLocale("en");
            TestClock.release();
        }

        function test_nameEnablesTheThreeButtons_data() {
            return [
                { tag: "empty", text: "", enabled: false },
                { tag: "blank", text: "   ", enabled: false },
                { tag: "named", text: " Run", enabled: true }
            ];
        }

        function test_nameEnablesTheThreeButtons(data) {
            openNew();
            typeInto("name", data.text);
            compare(item("save").enabled, data.enabled);
            compare(item("save_flat_button").enabled, data.enabled);
            compare(item("plan_for_future").enabled, data.enabled);
        }

        function test_planForFutureOffered_data() {
            return [
                { tag: "new habit", canPlanForFuture: true },
                { tag: "from a planned habit", canPlanForFuture: false }
            ];
        }

        function test_planForFutureOffered(data) {
            open({ arguments: Navigation.newHabitArgs("Learn Spanish", "", data.canPlanForFuture) });
            compare(shown("plan_for_future"), data.canPlanForFuture);
            verify(shown("save_flat_button"));
        }

        function test_planForFutureClosesWithTheName() {
            open({ arguments: Navigation.newHabitArgs("Learn Spanish ") });
            typeInto("motivation", "dropped");
            mouseClick(item("plan_for_future"));
            const planned = result();
            verify(planned.planned);
            compare(planned.futureHabit.name, "Learn Spanish");
            verify(planned.futureHabit.id > 0);
        }

        function test_backOnNewForm_data() {
            return [
                { tag: "unnamed", name: "", message: "Changes will not be saved",
                  buttons: ["Cancel", "Close without saving"] },
                { tag: "named", name: "Run", message: "Save changes?",
                  buttons: ["Cancel", "Close without saving", "Save"] }
            ];
        }

        // A new form always counts as changed; without a name it cannot be saved.
        function test_backOnNewForm(data) {
            openNew();
            typeInto("name", data.name);
            mouseClick(item("back_button"));
            compare(question().message, data.message);
            compare(question().title, "New habit");
            compare(questionButtons(), data.buttons);
            answer("negativeButton");
            compare(finishedSpy.count, data.name === "" ? 0 : 1);
        }

        function test_backDiscardingClosesWithoutResult() {
            openNew();
            test.screen.handleBack();
            answer("positiveButton");
            verify(!result().saved && !result().planned, "closed without an answer");
        }

        function test_backOnUnchangedEditClosesAtOnce() {
            openEdit();
            mouseClick(item("back_button"));
            verify(!result().saved && !result().planned, "closed without an answer");
            verify(!test.screen.askingDialog);
        }

        function test_backAfterRenamingSavesOnSave() {
            const habit = sampleHabit();
            openEdit(habit);
            typeInto("name", " daily");
            mouseClick(item("back_button"));
            compare(question().message, "Save changes?");
            compare(question().title, "Edit habit");
            compare(questionButtons(), ["Cancel", "Close without saving", "Save"]);
            answer("positiveButton");
            const saved = result();
            verify(saved.saved);
            compare(saved.habit.name, "Do sports in the morning daily");
            compare(saved.habit.id, habit.id);
            compare(saved.habit.progress.length, 11, "the progress is kept");
            compare(TestPlatform.events("saveHabit").length, 1);
        }

        function test_backAfterRenamingKeepsScreenOnCancel() {
            openEdit();
            typeInto("name", "!");
            test.screen.handleBack();
            answer("neutralButton");
            compare(finishedSpy.count, 0);
            compare(item("name").text, "Do sports in the morning!");
        }

        function test_periodChangeAsksToReset() {
            openEdit();
            typeInto("motivation", "Cake");
            verify(!shown("change_period_is_reset_progress"));
            choosePeriod(5);
            tryVerify(() => shown("change_period_is_reset_progress"));
            mouseClick(item("save_flat_button"));
            compare(question().message, "All open habit's progress will be reset!");
            compare(questionButtons(), ["Cancel", "Reset"]);
            answer("negativeButton");
            compare(finishedSpy.count, 0);
            compare(test.screen.form.periodTypeIndex, 5);
            compare(item("motivation").text, "Cake");
            verify(shown("change_period_is_reset_progress"));

            mouseClick(item("save"));
            answer("positiveButton");
            compare(result().habit.progress.length, 0, "the progress is cleared");
        }

        function test_fewerStepsAsksToTruncate() {
            openEdit();
            verify(!shown("truncateStepsCountHint"));
            mouseClick(item("steps_count"));
            keyClick(Qt.Key_Backspace);
            keyClick(Qt.Key_Backspace);
            type("7");
            tryVerify(() => shown("truncateStepsCountHint"));
            mouseClick(item("save_flat_button"));
            compare(question().message,
                    "By reducing the number of steps, part of the progress may be lost");
            compare(questionButtons(), ["Cancel", "Continue"]);
            answer("positiveButton");
            compare(result().habit.progress.length, 7);
        }

        function test_withoutPeriodHidesStartDate() {
            openNew();
            verify(shown("start_date"));
            choosePeriod(6);
            tryVerify(() => !shown("start_date"));
            verify(!shown("change_start_date_is_reset_progress_hint"));
            tryVerify(() => shown("period_nothing_hint"));
        }

        function test_startDateHintFollowsTheChosenStart() {
            openEdit(DemoHabits.habits()[4]);
            verify(!shown("change_start_date_is_reset_progress_hint"));
            test.screen.form.start = new Date(2023, 2, 1, 12);
            tryVerify(() => shown("change_start_date_is_reset_progress_hint"));
            choosePeriod(6);
            tryVerify(() => !shown("change_start_date_is_reset_progress_hint"));
        }

        function test_numberFieldKeepsWhatIsTyped_data() {
            return [
                { tag: "zero", typed: "0", days: 0, canSave: false },
                { tag: "out of range", typed: "43", days: 43, canSave: false },
                { tag: "in range", typed: "42", days: 42, canSave: true },
                { tag: "letters refused", typed: "4x2", days: 42, canSave: true },
                { tag: "two digits at most", typed: "123", days: 12, canSave: true }
            ];
        }

        function test_numberFieldKeepsWhatIsTyped(data) {
            open({ arguments: Navigation.newHabitArgs("Run") });
            choosePeriod(1);
            const field = item("OnceInDays_days");
            tryVerify(() => field.visible);
            compare(field.text, "", "nothing typed yet shows no number");
            typeInto("OnceInDays_days", data.typed);
            compare(test.screen.form.onceInDaysDays, data.days);
            compare(field.text, data.typed.replace(/[^0-9]/g, "").substring(0, 2));
            compare(item("save_flat_button").enabled, data.canSave);

            // Another kind and back: the typed text is still there.
            choosePeriod(4);
            choosePeriod(1);
            compare(field.text, data.typed.replace(/[^0-9]/g, "").substring(0, 2));
        }

        function test_numberFieldsOnlyWorkForTheirKind() {
            openNew();
            choosePeriod(7);
            verify(item("SeveralInDays_days").enabled);
            verify(!item("OnceInDays_days").enabled);
            typeInto("SeveralInDays_days", "3");
            typeInto("SeveralInDays_times", "2");
            compare(test.screen.form.severalInDaysDays, 3);
            compare(test.screen.form.severalInDaysTimes, 2);
        }

        function test_daysOfWeekTicks() {
            openNew();
            choosePeriod(3);
            compare(item("start_date").text, "Choose days of week");
            tryVerify(() => item("DaysOfWeek_1").visible);
            compare(item("DaysOfWeek_1").text, "Monday");
            mouseClick(item("DaysOfWeek_1"));
            mouseClick(item("DaysOfWeek_4"));
            compare(test.screen.form.daysOfWeek, [1, 4]);
            compare(item("start_date").text, "13 March 2023 (Monday)");
            mouseClick(item("DaysOfWeek_1"));
            compare(test.screen.form.daysOfWeek, [4]);
        }

        // A stored habit may hold more steps than the editor offers: the field shows them all,
        // and saving waits for a count the editor takes.
        function test_moreStepsThanTheEditorOffers() {
            openEdit(TestData.habit({ stepsCount: 1000, progress: Array(120).fill(1),
                                      startDaysAgo: 119 }));
            const field = item("steps_count");
            compare(field.text, "1000");
            compare(test.screen.form.stepsCount, 1000);
            verify(!item("save_flat_button").enabled);
            field.forceActiveFocus();
            field.cursorPosition = field.text.length;
            keyClick(Qt.Key_Backspace);
            compare(field.text, "100");
            compare(test.screen.form.stepsCount, 100);
            verify(item("save_flat_button").enabled);
            tryVerify(() => shown("truncateStepsCountHint"));
            type("0");
            compare(field.text, "100", "three digits from now on");
        }

        function test_stepsMenuFillsTheField() {
            openNew();
            chooseFromMenu("steps_count_popup", "steps_count_popup_98");
            compare(item("steps_count").text, "98");
            compare(test.screen.form.stepsCount, 98);
        }

        function test_lettersMenuAndHiddenPhrase() {
            openNew();
            chooseFromMenu("letters_popup", "letters_popup_AWESOME");
            compare(item("letters").text, "AWESOME");
            mouseClick(item("hidden_letters"));
            verify(test.screen.form.lettersHidden);
            tryVerify(() => !shown("letters"));
            mouseClick(item("hidden_letters"));
            verify(!test.screen.form.lettersHidden);
            tryVerify(() => shown("letters"));
            compare(item("letters").text, "AWESOME");
            compare(test.screen.form.letters, "AWESOME");
        }

        function test_paragraphFieldsTakeNoLineBreaks() {
            openNew();
            typeInto("penalty", "run");
            keyClick(Qt.Key_Return);
            type("far");
            compare(test.screen.form.penalty, "runfar");
        }

        // Tab and Shift+Tab leave every text field for the next and the previous control; none
        // of them types a tab.
        function test_tabMovesFocusOnFromEveryTextField_data() {
            return [
                { tag: "name", field: "name", backtab: Qt.Key_Backtab, modifiers: Qt.NoModifier },
                { tag: "motivation", field: "motivation", backtab: Qt.Key_Backtab,
                  modifiers: Qt.NoModifier },
                { tag: "penalty", field: "penalty", backtab: Qt.Key_Backtab, modifiers: Qt.NoModifier },
                { tag: "letters", field: "letters", backtab: Qt.Key_Backtab, modifiers: Qt.NoModifier },
                { tag: "penalty, shift held", field: "penalty", backtab: Qt.Key_Tab,
                  modifiers: Qt.ShiftModifier },
                { tag: "letters, shift held", field: "letters", backtab: Qt.Key_Tab,
                  modifiers: Qt.ShiftModifier }
            ];
        }

        function test_tabMovesFocusOnFromEveryTextField(data) {
            openNew();
            const field = item(data.field);
            field.forceActiveFocus();
            verify(field.activeFocus);
            field.cursorPosition = field.length;
            type("ab");
            keyClick(Qt.Key_Tab);
            verify(!field.activeFocus, "Tab left the field");
            verify(test.screen.Window.activeFocusItem !== null);
            keyClick(data.backtab, data.modifiers);
            verify(field.activeFocus, "Shift+Tab came back");
            compare(field.text, data.field === "letters" ? "TOPWORKab" : "ab");
            verify(field.text.indexOf("\t") < 0);
        }

        // Pasted text reaches the form through the field: its control characters do not, and
        // the field shows what the form keeps.
        function test_pastedControlCharactersAreDropped_data() {
            return [
                { tag: "name", field: "name" },
                { tag: "motivation", field: "motivation" },
                { tag: "penalty", field: "penalty" }
            ];
        }

        function test_pastedControlCharactersAreDropped(data) {
            openNew();
            const field = item(data.field);
            field.forceActiveFocus();
            clipboardSource.copyText("run\tfar\u0007 away\nnow");
            keySequence(StandardKey.Paste);
            compare(test.screen.form[data.field], "runfar away now");
            compare(field.text, "runfar away now");
            compare(field.cursorPosition, field.text.length);
        }

        // A paste that reaches a one-line field's limit can cut an emoji in two: the half goes,
        // so neither the field nor the saved habit ends in a broken character.
        function test_pasteAtTheLengthLimitKeepsWholeCharacters_data() {
            return [
                { tag: "name", field: "name", limit: 128 },
                { tag: "motivation", field: "motivation", limit: 256 }
            ];
        }

        function test_pasteAtTheLengthLimitKeepsWholeCharacters(data) {
            open({ arguments: Navigation.newHabitArgs("Run") });
            const field = item(data.field);
            field.forceActiveFocus();
            field.selectAll();
            clipboardSource.copyText("a" + "\u{1F600}".repeat(data.limit));
            keySequence(StandardKey.Paste);
            const whole = "a" + "\u{1F600}".repeat((data.limit - 2) / 2);
            compare(field.text, whole);
            compare(test.screen.form[data.field], whole);
            mouseClick(item("save_flat_button"));
            compare(result().habit[data.field], whole);
        }

        // A long paste into a wrapping field is cut before the field lays it out (laid out whole,
        // a megabyte holds the window for most of a minute), and it is the paste that is cut,
        // never the text already there.
        function test_longPasteIsCutBeforeTheFieldTakesIt_data() {
            return [
                { tag: "penalty", field: "penalty", limit: 256, kept: "" },
                { tag: "letters", field: "letters", limit: 100, kept: "TOPWORK" }
            ];
        }

        function test_longPasteIsCutBeforeTheFieldTakesIt(data) {
            openNew();
            const field = item(data.field);
            field.forceActiveFocus();
            field.cursorPosition = field.text.length;
            const longText = "x".repeat(500000);
            clipboardSource.copyText("one\ntwo " + longText);
            const started = Date.now();
            keySequence(StandardKey.Paste);
            const took = Date.now() - started;
            verify(took < 2000, "the paste took " + took + " ms");
            const kept = (data.kept + "one two " + longText).substring(0, data.limit);
            compare(field.text, kept);
            compare(field.cursorPosition, data.limit);
            const stored = data.field === "letters" ? test.screen.form.letters
                                                    : test.screen.form.penalty;
            compare(stored, kept);

            // A paste over a selection has the selection's room.
            field.select(0, 10);
            clipboardSource.copyText("z".repeat(50));
            keySequence(StandardKey.Paste);
            compare(field.text, "z".repeat(10) + kept.substring(10));
        }

        function test_gradientChoice() {
            openNew();
            const combo = item("gradient");
            mouseClick(combo);
            tryCompare(combo.popup, "opened", true);
            // The list opens at the chosen gradient; bring the wanted one into view first.
            const list = combo.popup.contentItem;
            list.positionViewAtIndex(1, ListView.Contain);
            waitForItemPolished(list);
            const entry = findChild(list, "gradient_1");
            verify(entry);
            mouseClick(entry);
            compare(test.screen.form.gradientIndex, 1);
            tryCompare(combo.popup, "visible", false);
            compare(combo.currentIndex, 1);
        }

        function test_texts_data() {
            return [
                { tag: "en", locale: "en", title: "New habit", steps: "Steps count" },
                { tag: "ru", locale: "ru", title: "Новая привычка", steps: "Количество шагов" }
            ];
        }

        function test_texts(data) {
            L10n.setLocale(data.locale);
            openNew();
            compare(test.screen.form.title, data.title);
            compare(item("steps_count").label, data.steps);
        }

        // In a narrow window the hidden-phrase switch's title wraps instead of losing its end.
        function test_hiddenPhraseTitleIsWholeInANarrowWindow() {
            L10n.setLocale("ru");
            root.width = 360;
            openNew();
            const title = item("hidden_letters").contentItem;
            compare(title.text, "Скрытая мотивирующая фраза");
            // Whole on one line, or wrapped onto more.
            verify(title.implicitWidth <= title.width || (title.lineCount > 1 && !title.truncated),
                   "the title needs " + title.implicitWidth + " of " + title.width);
            verify(item("hidden_letters").height >= title.implicitHeight);
            root.width = 320;
            waitForItemPolished(title);
            verify(title.implicitWidth <= title.width || (title.lineCount > 1 && !title.truncated),
                   "the title needs " + title.implicitWidth + " of " + title.width);
            verify(item("hidden_letters").height >= title.implicitHeight);
            root.width = 480;
        }

        function test_theRoute() {
            const shell = createTemporaryObject(shellComponent, root);
            tryVerify(() => shell.stack.depth === 1 && !shell.stack.busy);
            test.routeResults = [];
            Navigation.openSaveHabit(Navigation.newHabitArgs("Read"),
                                     result => test.routeResults.push(result));
            tryVerify(() => shell.stack.depth === 2 && !shell.stack.busy);
            test.screen = shell.stack.currentItem;
            compare(item("name").text, "Read");

            // The title bar's back button asks; the screen stays.
            typeInto("motivation", "Tea");
            mouseClick(item("back_button"));
            answer("neutralButton");
            compare(shell.stack.depth, 2);
            // So does the window's back key, also right after a question.
            keyClick(Qt.Key_Escape);
            compare(question().message, "Save changes?");
            answer("neutralButton");
            compare(shell.stack.depth, 2);

            mouseClick(item("save_flat_button"));
            tryVerify(() => shell.stack.depth === 1 && !shell.stack.busy);
            compare(test.routeResults.length, 1);
            verify(test.routeResults[0].saved);
            compare(test.routeResults[0].habit.name, "Read");
            compare(test.routeResults[0].habit.motivation, "Tea");
            test.screen = null;
        }
    }
}
