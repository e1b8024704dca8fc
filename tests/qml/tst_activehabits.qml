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

        Item {
            property alias section: section
            property alias host: host
            anchors.fill: parent

            ScreenActiveHabitsContent {
                id: section
                anchors.fill: parent
            }

            SnackbarHost {
                id: host
                anchors.fill: parent
            }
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
        name: "ActiveHabits"
        when: windowShown

        property Item screen: null

        function section() {
            return test.screen.section;
        }
        function host() {
            return test.screen.host;
        }
        function list() {
            return findChild(test.screen, "habits_list");
        }
        function description() {
            return findChild(test.screen, "description");
        }
        function card(habitId) {
            return findChild(list(), "habit_widget_" + habitId);
        }
        function rowHabit(model, row) {
            return model.data(model.index(row, 0), HabitsListModel.HabitRole);
        }
        function rowIds() {
            const model = list().habitsModel;
            const ids = [];
            for (let row = 0; row < model.count; ++row)
                ids.push(model.data(model.index(row, 0), HabitsListModel.HabitIdRole));
            return ids;
        }
        function habitOf(habitId) {
            const model = list().habitsModel;
            return rowHabit(model, model.rowOf(habitId));
        }
        // Adds sample habits, the first given ending up on top; their "Habit created" message is
        // taken off the screen so that each test starts without one.
        function addDemoHabits(indexes) {
            const samples = DemoHabits.habits();
            const added = [];
            for (let i = indexes.length - 1; i >= 0; --i) {
                App.state.addHabit(samples[indexes[i]]);
                added.unshift(samples[indexes[i]].id);
            }
            waitForSettledList();
            host().hideBar();
            return added;
        }
        // The list's animations have run out and the previous versions are gone.
        function waitForSettledList() {
            tryCompare(list(), "itemAnimation", 1, 2000);
            tryCompare(test.section(), "listAnimation", 1, 2000);
            tryCompare(test.section(), "scrolling", false, 2000);
            wait(50);
        }
        // The list is in front of the description, or the other way round.
        function waitForListShown(shown) {
            tryVerify(() => list().visible === shown && (list().parent.opacity === (shown ? 1 : 0)),
                      2000, "list shown " + shown);
            // Behind the list the description may not be made yet.
            tryVerify(() => description() ? description().visible === !shown : shown, 2000,
                      "description shown " + !shown);
        }
        function habitActions() {
            return TestPlatform.events("habit").map(e => e.action);
        }
        // Presses the card's own delete button.
        function askToDelete(habitId) {
            list().positionViewAtIndex(list().habitsModel.rowOf(habitId), ListView.Beginning);
            const button = findChild(card(habitId), "delete_habit_" + habitId);
            verify(button, "delete_habit_" + habitId);
            tryVerify(() => button.visible && button.enabled, 2000);
            mouseClick(button);
            tryVerify(() => findChild(Overlay.overlay, "positiveButton") !== null
                      && findChild(Overlay.overlay, "positiveButton").visible, 2000);
        }
        function waitForNoDialog() {
            tryVerify(() => !findChild(Overlay.overlay, "positiveButton"), 2000, "dialog gone");
        }
        // Deletes through the card's question, answered yes; the answer counts once the
        // question has closed.
        function confirmDelete(habitId) {
            askToDelete(habitId);
            answerDialog("positiveButton");
            waitForNoDialog();
            tryVerify(() => list().habitsModel.rowOf(habitId) < 0 || habitOf(habitId).isDeleted,
                      2000, "habit " + habitId + " deleted");
            compare(host().text, "Habit deleted");
            compare(host().messageName, "undo_delete_habit");
            compare(host().actionText, "Undo");
        }
        function answerDialog(button) {
            const target = findChild(Overlay.overlay, button);
            verify(target, button);
            mouseClick(target);
        }
        function clickUndo() {
            tryCompare(host(), "actionText", "Undo");
            // A message that replaced another slides in first.
            tryCompare(findChild(host(), "snackbar"), "hiddenShare", 0, 2000);
            mouseClick(findChild(host(), "snackbar_action"));
        }

        function removeEveryHabit() {
            for (const model of [everyActive, everyArchived]) {
                for (let round = 0; round < 3 && model.hasHabits; ++round) {
                    for (let row = 0; row < model.count; ++row) {
                        const habit = rowHabit(model, row);
                        if (!habit.isDeleted)
                            cleaner.answerDelete(habit, true);
                    }
                    App.state.clearPrevHabits();
                }
            }
            App.state.clearPrevHabits();
        }

        function initTestCase() {
            TestClock.freezeAt(2023, 3, 15, 12, 0);
        }
        function cleanupTestCase() {
            TestClock.release();
            L10n.setLocale("");
        }
        function init() {
            removeEveryHabit();
            App.state.onWhatsNewClosed();
            test.screen = createTemporaryObject(screenComponent, root);
            verify(test.screen);
        }
        function cleanup() {
            for (const name of ["negativeButton", "positiveButton"]) {
                const button = findChild(Overlay.overlay, name);
                if (button && button.visible)
                    mouseClick(button);
            }
            L10n.setLocale("");
        }

        // An empty list loads the files of its rows only after its first frame, and a list that
        // starts with habits at once; either way the first habit added gets its card.
        function test_rowsAreLoadedWhenNeeded() {
            compare(list().delegate, null);
            compare(list().firstFrameShown, false);
            tryVerify(() => list().firstFrameShown, 2000);
            verify(list().delegate !== null);

            const ids = addDemoHabits([1]);
            waitForListShown(true);
            verify(card(ids[0]));

            const other = createTemporaryObject(screenComponent, root);
            const otherList = findChild(other, "habits_list");
            compare(otherList.firstFrameShown, false);
            verify(otherList.delegate !== null);
            tryVerify(() => findChild(otherList, "habit_widget_" + ids[0]) !== null, 2000);
        }

        function test_emptySectionShowsTheDescription_data() {
            return [
                { tag: "English", locale: "en", start: "Top Work will help you" },
                { tag: "Russian", locale: "ru", start: "Top Work поможет Вам" }
            ];
        }
        function test_emptySectionShowsTheDescription(data) {
            L10n.setLocale(data.locale);
            waitForListShown(false);
            const text = findChild(description(), "description_text");
            verify(text.text.startsWith(data.start), text.text);
            const picture = findChild(description(), "description_picture");
            tryCompare(picture, "status", Image.Ready);
            verify(picture.height > 0);
            verify(picture.source.toString().endsWith("assets/demo.webp"), picture.source);
        }

        // The description scrolls to its end in a short window, with the scroll bar of a list,
        // made once the first frame is out.
        function test_descriptionScrollsWithItsScrollBar() {
            waitForListShown(false);
            const view = findChild(test.screen, "description_scroll_view");
            tryVerify(() => view.ScrollBar.vertical !== null, 2000);
            compare(view.ScrollBar.vertical.parent, view);
            tryCompare(findChild(description(), "description_picture"), "status", Image.Ready);
            verify(view.contentHeight > view.height, view.contentHeight + " in " + view.height);
            compare(view.contentWidth, view.width);
            view.ScrollBar.vertical.position = 1;
            tryVerify(() => view.atYEnd, 1000);
            verify(view.contentY > 0);
            view.contentY = 0;
        }

        function test_deletingTheOnlyHabitCrossFadesToTheDescriptionAndUndoBringsItBack() {
            const [only] = addDemoHabits([0]);
            waitForListShown(true);
            confirmDelete(only);
            waitForListShown(false);

            clickUndo();
            waitForListShown(true);
            compare(rowIds(), [only]);
            compare(list().highlightedId, only);
            tryVerify(() => card(only) && card(only).highlightAnimation > 0, 1000);
        }

        function test_anUndoneDeleteComesBackAtItsPlace() {
            const ids = addDemoHabits([0, 1, 2]);
            TestPlatform.clear();
            confirmDelete(ids[1]);
            waitForSettledList();
            compare(rowIds(), [ids[0], ids[2]]);
            clickUndo();
            compare(rowIds(), ids);
            verify(!habitOf(ids[1]).isDeleted);
            compare(list().highlightedId, ids[1]);
            tryVerify(() => card(ids[1]) && card(ids[1]).highlightAnimation > 0, 1000);
            compare(habitActions(), ["removed", "restored"]);
        }

        function test_onlyTheSecondOfTwoQuickDeletesCanBeUndone() {
            const ids = addDemoHabits([0, 1, 2]);
            confirmDelete(ids[0]);
            confirmDelete(ids[2]);
            clickUndo();
            waitForSettledList();
            compare(rowIds(), [ids[1], ids[2]]);
            // The first message went with its undo: nothing on screen brings the first back.
            tryVerify(() => !host().showing, 2000);
            compare(rowIds(), [ids[1], ids[2]]);
        }

        function test_aDeleteNotConfirmedChangesNothing_data() {
            return [
                { tag: "cancel", act: "negativeButton" },
                { tag: "Escape", act: "escape" }
            ];
        }
        function test_aDeleteNotConfirmedChangesNothing(data) {
            const ids = addDemoHabits([0, 1]);
            const before = habitOf(ids[1]);
            TestPlatform.clear();
            askToDelete(ids[1]);
            compare(findChild(Overlay.overlay, "dialog_message").text, before.name);
            if (data.act === "escape")
                keyClick(Qt.Key_Escape);
            else
                answerDialog(data.act);
            waitForNoDialog();
            waitForSettledList();
            compare(rowIds(), ids);
            verify(!habitOf(ids[1]).isDeleted);
            verify(!host().showing);
            compare(habitActions(), []);
        }

        function test_anArchivedCardShrinksAwayAndItsUndoBringsItBackHighlighted() {
            const ids = addDemoHabits([0, 1, 2]);
            TestPlatform.clear();
            const archived = card(ids[1]);
            const fullHeight = archived.height;
            verify(fullHeight > 0);

            archived.archive();
            compare(host().text, "Habit archived");
            compare(host().messageName, "");
            compare(host().actionText, "Undo");
            verify(habitOf(ids[1]).archived);
            // The card stays while it shrinks away, then leaves the list.
            tryVerify(() => archived.height > 0 && archived.height < fullHeight, 1000,
                      "shrinking");
            waitForSettledList();
            compare(rowIds(), [ids[0], ids[2]]);
            // Archiving highlights nothing; the highlight of the newest sample may still run.
            verify(list().highlightedId !== ids[1]);

            clickUndo();
            compare(rowIds(), ids);
            verify(!habitOf(ids[1]).archived);
            compare(list().highlightedId, ids[1]);
            tryVerify(() => card(ids[1]) && card(ids[1]).highlightAnimation > 0, 1000);
            waitForSettledList();
            tryVerify(() => Math.abs(card(ids[1]).height - fullHeight) < 1, 2000, "grown back");
            compare(habitActions(), ["archived", "undo_archived"]);
        }

        // A step clicked on the card while "Undo" is on offer: the message goes, and the step
        // stays clicked.
        function test_aResetNamesThePenalty_data() {
            return [
                { tag: "with a penalty", penalty: "Ten push-ups", dialog: true },
                { tag: "without a penalty", penalty: null, dialog: false }
            ];
        }
        function test_aResetNamesThePenalty(data) {
            App.state.addHabit(TestData.habit({ id: 902, startDaysAgo: 4, progress: [1, 1, 0, 1],
                                                penalty: data.penalty }));
            waitForSettledList();
            list().controller.toggleExpanded(902);
            tryVerify(() => findChild(card(902), "habit_reset_902") !== null, 2000);
            const reset = findChild(card(902), "habit_reset_902");
            tryVerify(() => reset.visible && reset.enabled, 2000);
            mouseClick(reset);
            tryVerify(() => JSON.stringify(habitOf(902).progress) === "[1]", 2000);
            const dialog = findChild(Overlay.overlay, "reset_penalty_dialog");
            compare(dialog !== null, data.dialog);
            if (!data.dialog)
                return;
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "Reset habit");
            compare(findChild(dialog, "dialog_message").text, L10n.resetMessage(data.penalty));
            compare(L10n.resetMessage(data.penalty),
                    "You reset the habit and your penalty is Ten push-ups. It will be on your conscience.");
            const ok = findChild(dialog.footer, "positiveButton");
            compare(ok.text, "Do penalty");
            mouseClick(ok);
            tryVerify(() => !findChild(Overlay.overlay, "reset_penalty_dialog"));
            compare(habitOf(902).progress, [1]);
        }

        // A name or penalty that looks like markup (typed, or from a restored backup) is shown
        // as it is written: drawn as markup, the image tag would take room of its own and load
        // whatever it names.
        function test_markupInAHabitIsShownAsTyped() {
            const markup = "Run <img width=\"300\" height=\"300\" src=\"missing.png\"> <b>fast</b>";
            App.state.addHabit(TestData.habit({ id: 903, name: markup, penalty: markup,
                                                startDaysAgo: 4, progress: [1, 1, 0, 1] }));
            waitForSettledList();
            host().hideBar();
            const shownAsTyped = (item, text) => {
                verify(item, "no item shows " + text);
                compare(item.text, text);
                verify(item.contentHeight < 150, "drawn as markup: " + item.contentHeight);
            };
            shownAsTyped(findChild(card(903), "habitName_903"), markup);

            askToDelete(903);
            shownAsTyped(findChild(Overlay.overlay, "dialog_message"), markup);
            answerDialog("negativeButton");
            waitForNoDialog();

            list().controller.toggleExpanded(903);
            tryVerify(() => findChild(card(903), "habit_reset_903") !== null, 2000);
            const reset = findChild(card(903), "habit_reset_903");
            tryVerify(() => reset.visible && reset.enabled, 2000);
            mouseClick(reset);
            const dialog = findChild(Overlay.overlay, "reset_penalty_dialog");
            verify(dialog);
            tryCompare(dialog, "opened", true);
            shownAsTyped(findChild(dialog, "dialog_message"), L10n.resetMessage(markup));
            mouseClick(findChild(dialog.footer, "positiveButton"));
            tryVerify(() => !findChild(Overlay.overlay, "reset_penalty_dialog"));
        }

        function test_anUndoGoesOnceItsHabitChangesAgain() {
            App.state.addHabit(TestData.habit({ id: 901, startDaysAgo: 3, progress: [1] }));
            waitForSettledList();
            host().hideBar();
            const edited = TestData.habit({ id: 901, name: "Read more", startDaysAgo: 3,
                                             progress: [1] });
            list().controller.changeHabit(habitOf(901), edited, HabitChangedType.EDITED);
            compare(host().text, "Habit edited");
            compare(host().actionText, "Undo");
            tryCompare(findChild(host(), "snackbar"), "hiddenShare", 0, 2000);
            const undo = host().pendingAction;
            verify(undo);

            card(901).clickStep(habitOf(901).todayStep());
            tryCompare(host(), "showing", false, 2000);
            // Even an action kept from before does nothing now.
            undo();
            compare(habitOf(901).name, "Read more");
            compare(habitOf(901).openSteps(), 2);
        }

        function test_aCreatedHabitStandsFirstExpandedAndHighlighted() {
            addDemoHabits([0, 1, 2, 3, 4, 5]);
            list().positionViewAtEnd();
            verify(list().contentY > list().originY);

            const created = DemoHabits.habits()[6];
            App.state.addHabit(created);
            compare(rowIds()[0], created.id);
            const model = list().habitsModel;
            verify(model.data(model.index(0, 0), HabitsListModel.ExpandedRole));
            compare(host().text, "Habit created");
            compare(host().messageName, "new_habit");
            compare(list().highlightedId, created.id);
            // The list waits for the new card, then scrolls up.
            wait(200);
            verify(list().contentY > list().originY);
            tryVerify(() => test.section().scrolling, 1000, "scroll started");
            tryCompare(test.section(), "scrolling", false, 2000);
            verify(list().atYBeginning, "at the top");
            // The new card is the first thing in view.
            verify(card(created.id));
            compare(card(created.id).mapToItem(list(), 0, 0).y, 0);
        }

        // Behind a list of habits the description is made only after the first frame, as is the
        // list's scroll bar; the description is there to show when the last habit goes.
        function test_descriptionBehindHabitsComesAfterTheFirstFrame() {
            App.state.addHabit(DemoHabits.habits()[0]);
            App.state.clearPrevHabits();
            test.screen.destroy();
            test.screen = createTemporaryObject(screenComponent, root);
            compare(description(), null);
            compare(list().ScrollBar.vertical, null);
            tryVerify(() => list().firstFrameShown, 2000);
            verify(description() !== null);
            verify(list().ScrollBar.vertical !== null);
            compare(list().ScrollBar.vertical.parent, list());
            waitForListShown(true);
            removeEveryHabit();
            waitForListShown(false);
        }

        function test_aLongListBuildsOnlyTheCardsInView() {
            for (let round = 0; round < 5; ++round)
                for (const habit of DemoHabits.habits())
                    App.state.addHabit(habit);
            App.state.clearPrevHabits();
            // A section that starts with the habits already there, as after a start-up.
            test.screen.destroy();
            test.screen = createTemporaryObject(screenComponent, root);
            waitForListShown(true);
            compare(list().count, 35);
            const built = () => {
                let count = 0;
                for (let row = 0; row < list().count; ++row)
                    if (list().itemAtIndex(row))
                        ++count;
                return count;
            };
            verify(built() < 10, "cards built: " + built());
            list().positionViewAtEnd();
            const last = rowIds()[34];
            tryVerify(() => card(last) && card(last).height > 0, 2000);
            verify(built() < 20, "cards built: " + built());
        }

        function test_headerPanels_data() {
            return [
                { tag: "what's new, closed", show: "debugShowWhatsNew", panel: "whats_new",
                  button: "close_button", route: "/" },
                { tag: "what's new, news opened", show: "debugShowWhatsNew",
                  panel: "whats_new", button: "open_news", route: "/news" },
                { tag: "update, closed", show: "debugShowUpdateAvailable",
                  panel: "download_update", button: "close_button", route: "/" },
                { tag: "update, downloaded", show: "debugShowUpdateAvailable",
                  panel: "download_update", button: "download_update_button", route: "/" }
            ];
        }
        function test_headerPanels(data) {
            Navigation.start();
            addDemoHabits([0]);
            App.state[data.show]();
            const panel = findChild(list(), data.panel);
            const transition = findChild(list(), data.panel + "_transition");
            tryCompare(transition, "value", 1, 1000);
            mouseClick(findChild(panel, data.button));
            compare(App.state.headerMessage, undefined);
            compare(Navigation.currentRoute, data.route);
            tryCompare(transition, "value", 0, 1000);
            Navigation.start();
        }

        function test_whatsNewSpeaksTheCatalogueLanguage_data() {
            return [
                { tag: "English", locale: "en", heading: "In the new version",
                  button: "Open news" },
                { tag: "Russian", locale: "ru", heading: "В новой версии",
                  button: "Открыть новости" }
            ];
        }
        function test_whatsNewSpeaksTheCatalogueLanguage(data) {
            L10n.setLocale(data.locale);
            addDemoHabits([0]);
            App.state.debugShowWhatsNew();
            const panel = findChild(list(), "whats_new");
            compare(panel.heading, data.heading);
            compare(findChild(panel, "open_news").text, data.button);
        }

        function test_newHabitButtonStartsTheFlow_data() {
            return [
                { tag: "saved", kind: "saved", created: true },
                { tag: "left without saving", kind: "", created: false }
            ];
        }
        // The button is drawn without a layer of the style's, which would cost the first frame
        // a render to a texture; it still shows hover and press as the style does.
        function test_newHabitButtonDrawsWithoutALayer() {
            const button = createTemporaryObject(newHabitButtonComponent, test.screen);
            verify(button.background);
            compare(button.background.layer.enabled, false);
            const surface = findChild(button, "new_habit_surface");
            compare(surface.color, button.Material.highlightedButtonColor);
            const pressed = findChild(button, "new_habit_pressed");
            verify(!pressed.visible);
            mousePress(button);
            verify(pressed.visible);
            mouseRelease(button);
            verify(!pressed.visible);
        }

        function test_newHabitButtonStartsTheFlow(data) {
            Navigation.start();
            const button = createTemporaryObject(newHabitButtonComponent, test.screen);
            compare(button.width, 56);
            compare(button.height, 56);
            compare(button.ToolTip.text, "New habit");
            mouseClick(button);
            compare(Navigation.currentRoute, "/save_habit");
            const habit = DemoHabits.habits()[0];
            if (data.kind === "saved")
                Navigation.closeWith(TestData.savedResult(habit));
            else
                Navigation.back();
            compare(Navigation.currentRoute, "/");
            if (data.created) {
                compare(rowIds(), [habit.id]);
                compare(host().text, "Habit created");
            } else {
                compare(list().habitsModel.count, 0);
            }
        }
    }

    Component {
        id: newHabitButtonComponent
        NewHabitButton {}
    }
}
