import QtQuick
import QtQuick.Controls
import QtTest
import TopWork
import TopWork.Testing

// The stories list and the story form, over the in-memory repository this runner shares (so the
// stories of one test stay for the next).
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

    HabitsListModel {
        id: everyActive
        state: App.state
    }
    HabitsListController {
        id: habitCleaner
    }

    SignalSpy {
        id: habitFinished
        target: Stories
        signalName: "createHabitFinished"
    }

    TestCase {
        id: test
        name: "Stories"
        when: windowShown

        property AppShell shell: null

        function screen() {
            return test.shell.stack.currentItem;
        }
        function settled(name) {
            tryVerify(() => !test.shell.stack.busy && screen().objectName === name, 3000,
                      "on " + name);
            return screen();
        }
        function openList() {
            verify(Navigation.open("/stories_list"));
            return settled("screen_stories_list");
        }
        function openForm() {
            const button = findChild(openList(), "create_story");
            verify(button.visible, "publishing is allowed on the desktop");
            mouseClick(button);
            return settled("screen_create_story");
        }
        function field(name) {
            return findChild(screen(), name);
        }
        // Publishes through the form, as the user does.
        function publish(fields) {
            openForm();
            for (const name in fields)
                field(name).text = fields[name];
            mouseClick(field("publish_story"));
            return settled("screen_stories_list");
        }
        function storyIds() {
            const ids = [];
            for (let i = 0; i < Stories.list.rowCount(); ++i)
                ids.push(Stories.list.data(Stories.list.index(i, 0), Qt.UserRole + 1));
            return ids;
        }
        function card(listScreen, id) {
            const list = findChild(listScreen, "stories_list");
            tryVerify(() => findChild(list, "story_" + id) !== null, 2000, "card " + id);
            return findChild(list, "story_" + id);
        }
        function removeEveryHabit() {
            for (let round = 0; round < 3 && everyActive.hasHabits; ++round) {
                for (let row = 0; row < everyActive.count; ++row) {
                    const habit = everyActive.data(everyActive.index(row, 0),
                                                   HabitsListModel.HabitRole);
                    if (!habit.isDeleted)
                        habitCleaner.answerDelete(habit, true);
                }
                App.state.clearPrevHabits();
            }
            App.state.clearPrevHabits();
        }

        function init() {
            L10n.setLocale("en");
            test.shell = createTemporaryObject(shellComponent, root);
            settled("screen_main");
        }
        function cleanup() {
            Snackbars.dismiss();
            removeEveryHabit();
            L10n.setLocale("");
        }

        // Runs first (tests run in the order of their names): the repository is still empty.
        function test_a_publishedStoriesGetNumberedIdsNewestFirst() {
            compare(storyIds(), []);
            const listScreen = openList();
            verify(!findChild(listScreen, "stories_loading").visible, "the local list is there");
            const list = findChild(listScreen, "stories_list");
            tryVerify(() => list.headerItem !== null && list.headerItem.height > 0, 2000,
                      "the hint above the stories");
            compare(list.headerItem.objectName, "stories_hint");

            publish({ story_habit_name_field: "  Read books ", story_user_name_field: "Ann" });
            compare(storyIds(), ["id_0"]);
            tryVerify(() => Snackbars.host.showing
                      && Snackbars.host.text === "Story published", 2000);
            publish({ story_habit_name_field: "Run" });
            compare(storyIds(), ["id_1", "id_0"]);

            const first = card(screen(), "id_0");
            compare(findChild(first, "story_habit_name").text, "Read books");
            compare(findChild(first, "story_author").text, "Ann");
            verify(!findChild(first, "story_contact").visible);
        }

        function test_blankNameKeepsTheForm() {
            openForm();
            const count = Stories.list.rowCount();
            field("story_motivation_field").text = "Health";
            field("story_habit_name_field").text = "   ";
            mouseClick(field("publish_story"));
            tryVerify(() => Snackbars.host.showing
                      && Snackbars.host.text === "Enter name of the habit", 2000);
            compare(screen().objectName, "screen_create_story");
            tryVerify(() => field("story_habit_name_field").activeFocus, 2000);
            tryCompare(field("create_story_scroll"), "contentY", 0, 2000);
            compare(Stories.list.rowCount(), count, "nothing published");
            // Closing the form without publishing says nothing.
            Snackbars.dismiss();
            Navigation.back();
            settled("screen_stories_list");
            wait(200);
            verify(!Snackbars.host.showing || Snackbars.host.text !== "Story published");
        }

        function test_formTextsAndKeys_data() {
            return [
                { tag: "English", locale: "en", title: "Tell about your habit",
                  labels: ["Habit", "Your motivation", "Comment", "Your name",
                           "VK, Telegram, etc."], publish: "Publish" },
                { tag: "Russian", locale: "ru", title: "Рассказать о своей привычке",
                  labels: ["Название привычки", "Ваша мотивация", "Комментарий", "Ваше имя",
                           "ВК, Telegram или что-то еще"], publish: "Опубликовать" }
            ];
        }
        function test_formTextsAndKeys(data) {
            L10n.setLocale(data.locale);
            openForm();
            compare(findChild(screen(), "title_bar_title").text, data.title);
            compare(field("create_story_description").text, L10n.t.storiesCreateStoryDescription);
            const names = ["story_habit_name_field", "story_motivation_field",
                           "story_comment_field", "story_user_name_field",
                           "story_user_contact_field"];
            for (let i = 0; i < names.length; ++i)
                compare(field(names[i]).label, data.labels[i]);
            // Enter moves on to the next field, up to the last one.
            field(names[0]).forceActiveFocus();
            for (let i = 1; i < names.length; ++i) {
                keyClick(Qt.Key_Return);
                verify(field(names[i]).activeFocus, names[i]);
            }
            keyClick(Qt.Key_Return);
            verify(!field(names[4]).activeFocus, "done leaves the last field");
            compare(field(names[4]).text, "", "no line break typed");
        }

        function test_fieldLimits_data() {
            return [
                { tag: "habit name", name: "story_habit_name_field", limit: 128 },
                { tag: "motivation", name: "story_motivation_field", limit: 256 },
                { tag: "comment", name: "story_comment_field", limit: 256 },
                { tag: "your name", name: "story_user_name_field", limit: 128 },
                { tag: "contact", name: "story_user_contact_field", limit: 128 }
            ];
        }
        function test_fieldLimits(data) {
            openForm();
            const f = field(data.name);
            f.text = "a".repeat(data.limit + 5);
            compare(f.text.length, data.limit);
            // A character of two UTF-16 units at the limit is dropped whole, never halved.
            f.text = "a".repeat(data.limit - 1) + "😀";
            compare(f.text, "a".repeat(data.limit - 1));
            f.text = "one\ntwo";
            compare(f.text, "one two");
        }

        function test_habitMenuFillsNameAndMotivation() {
            App.state.addHabit(TestData.habit({ id: 900, name: "Swim", motivation: "Strong back" }));
            App.state.addHabit(TestData.habit({ id: 901, name: "Walk" }));
            openForm();
            const menuButton = field("story_habit_menu");
            verify(menuButton.visible);
            field("story_motivation_field").text = "old";
            mouseClick(menuButton);
            tryVerify(() => menuButton.menu.opened, 2000);
            const swim = findChild(menuButton.menu.contentItem, "story_habit_Swim");
            verify(swim !== null);
            mouseClick(swim);
            compare(field("story_habit_name_field").text, "Swim");
            compare(field("story_motivation_field").text, "Strong back");
            mouseClick(menuButton);
            tryVerify(() => menuButton.menu.opened, 2000);
            mouseClick(findChild(menuButton.menu.contentItem, "story_habit_Walk"));
            compare(field("story_habit_name_field").text, "Walk");
            compare(field("story_motivation_field").text, "", "a habit without motivation");
        }

        function test_createHabitFromAStory() {
            publish({ story_habit_name_field: "Meditate", story_motivation_field: "Calm",
                      story_user_name_field: "Bob", story_user_contact_field: "@bob" });
            const id = storyIds()[0];
            const item = card(screen(), id);
            compare(findChild(item, "story_contact").text, "@bob");
            compare(findChild(item, "story_motivation").text, "Motivation is Calm");
            mouseClick(findChild(item, "story_menu_button"));
            const menu = findChild(item, "story_menu");
            tryVerify(() => menu.opened, 2000);
            verify(!findChild(item, "story_delete").visible, "no delete action given");
            const habits = everyActive.count;
            habitFinished.clear();
            mouseClick(findChild(item, "story_make_habit"));
            const editor = settled("screen_save_habit");
            compare(findChild(editor, "name").text, "Meditate");
            compare(findChild(editor, "motivation").text, "Calm");
            verify(findChild(editor, "plan_for_future").visible);
            mouseClick(findChild(editor, "save_flat_button"));
            settled("screen_stories_list");
            compare(everyActive.count, habits + 1);
            compare(habitFinished.count, 1);
            compare(habitFinished.signalArguments[0][0], true);
        }

        function test_planningFromAStoryIsNotASavedHabit() {
            publish({ story_habit_name_field: "Stretch" });
            const item = card(screen(), storyIds()[0]);
            habitFinished.clear();
            mouseClick(findChild(item, "story_menu_button"));
            tryVerify(() => findChild(item, "story_menu").opened, 2000);
            mouseClick(findChild(item, "story_make_habit"));
            const editor = settled("screen_save_habit");
            mouseClick(findChild(editor, "plan_for_future"));
            settled("screen_stories_list");
            compare(habitFinished.count, 1);
            compare(habitFinished.signalArguments[0][0], false);
        }

        function test_anonymousAuthorsAndSharedColours() {
            publish({ story_habit_name_field: "One", story_user_name_field: "Kim" });
            const kim1 = storyIds()[0];
            publish({ story_habit_name_field: "Two" });
            const anonymous = storyIds()[0];
            publish({ story_habit_name_field: "Three", story_user_name_field: "Kim" });
            const kim2 = storyIds()[0];
            const listScreen = screen();
            compare(findChild(card(listScreen, anonymous), "story_author").text, "Anonymous user");
            compare(findChild(card(listScreen, kim1), "story_icon").color,
                    findChild(card(listScreen, kim2), "story_icon").color);
            L10n.setLocale("ru");
            compare(findChild(card(listScreen, anonymous), "story_author").text,
                    "Анонимный пользователь");
        }
    }
}
