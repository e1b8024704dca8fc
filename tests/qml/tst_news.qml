import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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

    Image {
        id: loose
    }
    HabitsListModel {
        id: everyActive
        state: App.state
    }
    HabitsListController {
        id: habitCleaner
    }

    TestCase {
        id: test
        name: "News"
        when: windowShown

        property AppShell shell: null
        function screen() {
            return test.shell.stack.currentItem;
        }
        function settled(depth) {
            tryVerify(() => !test.shell.stack.busy && test.shell.stack.depth === depth, 3000);
        }
        function openNews() {
            verify(Navigation.open("/news"));
            settled(2);
            compare(screen().objectName, "screen_news");
            return findChild(screen(), "list");
        }
        // The delegate of one entry, scrolled into view.
        function entry(list, kind) {
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Beginning);
                const item = list.itemAtIndex(i);
                if (item && item.objectName === "news_" + kind)
                    return item;
            }
            return null;
        }
        function kinds(list) {
            const names = [];
            for (let i = 0; i < list.count; ++i)
                names.push(list.model.data(list.model.index(i, 0), NewsListModel.KindRole));
            return names;
        }

        function init() {
            L10n.setLocale("en");
            test.shell = createTemporaryObject(shellComponent, root);
            settled(1);
            TestPlatform.clear();
        }
        function cleanup() {
            L10n.setLocale("");
        }

        // The features of the build decide (a standard build: backup and Windows on, stories
        // off); every combination is checked where the features can be switched.
        function test_entriesOfTheBuild() {
            const list = openNews();
            const dump = App.state.isFeatureNamedOn("DUMP");
            const stories = App.state.isFeatureNamedOn("STORIES");
            const windows = App.state.isFeatureNamedOn("DESKTOP_WINDOWS");
            compare(list.count, 34 - (dump ? 0 : 2) - (stories ? 0 : 1) - (windows ? 0 : 1));
            const shown = kinds(list);
            compare(shown.indexOf("NewsItemDump") >= 0, dump);
            compare(shown.indexOf("NewsItemDumpFile") >= 0, dump);
            compare(shown.indexOf("NewsItemStories") >= 0, stories);
            compare(shown.indexOf("NewsItemDesktopWindows") >= 0, windows);
            compare(shown[shown.length - 1], "NewsItemWebSite");
            // The information block stands after the weekday announcement.
            compare(shown[shown.indexOf("NewsItemPeriodDows") + 1], "AuthorsWidget");
        }

        // Every picture an entry names is there and decodes, at most as wide as the list.
        function test_everyPictureLoads() {
            const list = openNews();
            let pictures = 0;
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Beginning);
                const item = list.itemAtIndex(i);
                verify(item, "entry " + i);
                if (item.authors)
                    continue;
                const picture = findChild(item, "news_picture");
                tryVerify(() => picture.status === Image.Ready, 3000,
                          item.objectName + ": " + picture.source);
                verify(picture.sourceSize.width > 0);
                verify(picture.width <= list.width, item.objectName);
                ++pictures;
            }
            compare(pictures, list.count - 1);
            // The pictures of entries this build hides.
            for (const name of ["stories.png", "dump.gif"]) {
                loose.source = "qrc:/top_work_news/assets/" + name;
                tryCompare(loose, "status", Image.Ready, 3000, name);
            }
        }

        function test_textsStayRussian_data() {
            return [
                { tag: "English", locale: "en", label: "NEW HABIT", sorting: "SORTING" },
                { tag: "Russian", locale: "ru", label: "НОВАЯ ПРИВЫЧКА", sorting: "СОРТИРОВКА" }
            ];
        }
        function test_textsStayRussian(data) {
            L10n.setLocale(data.locale);
            const list = openNews();
            compare(screen().header.title, data.locale === "ru" ? "Новости" : "News");
            const dows = entry(list, "NewsItemPeriodDows");
            compare(findChild(dows, "news_text").text,
                    "Наконец-то можно создавать привычки по дням недели!");
            compare(findChild(dows, "news_button_label").text, data.label);
            const sorting = entry(list, "NewsItemReordering");
            compare(findChild(sorting, "news_button_label").text, data.sorting);
            const reading = entry(list, "NewsItemReadingPeople");
            compare(findChild(reading, "news_button_label").text, "СОЗДАТЬ ПРИВЫЧКУ");
            // The catalogue changes under an open screen too.
            L10n.setLocale(data.locale === "ru" ? "en" : "ru");
            compare(findChild(entry(list, "NewsItemPeriodDows"), "news_button_label").text,
                    data.locale === "ru" ? "NEW HABIT" : "НОВАЯ ПРИВЫЧКА");
        }

        function test_buttons_data() {
            return [
                { tag: "screen", kind: "NewsItemReordering", route: "/reordering" },
                { tag: "statistic", kind: "NewsItemHabitStrips", route: "/statistic" },
                { tag: "planned habits", kind: "NewsItemFutureHabits", route: "/future_habits" },
                { tag: "about", kind: "NewsItemSkipDays", route: "/about" },
                { tag: "new habit", kind: "NewsItemPeriodDows", route: "/save_habit", name: "" },
                { tag: "web site", kind: "NewsItemWebSite", url: "https://topwork.app" }
            ];
        }
        function test_buttons(data) {
            const list = openNews();
            const item = entry(list, data.kind);
            mouseClick(findChild(item, "news_button"));
            if (data.url) {
                compare(TestPlatform.launchedUrls, [data.url]);
                compare(Navigation.currentRoute, "/news");
                return;
            }
            settled(3);
            compare(Navigation.currentRoute, data.route);
            if (data.name !== undefined)
                compare(findChild(screen(), "name").text, data.name);
            Navigation.back();
            settled(2);
        }

        // The links in the texts open through the link opener, mail addresses as mail.
        function test_richTextLinks() {
            const list = openNews();
            if (!App.state.isFeatureNamedOn("DUMP"))
                skip("no backup in this build");
            const dump = findChild(entry(list, "NewsItemDump"), "news_text");
            verify(dump.text.indexOf("<b>P.S.</b>") >= 0);
            compare(dump.textFormat, Text.StyledText);
            compare(String(dump.linkColor), String(screen().Material.accent));
            dump.linkActivated(dump.text.match(/href="([^"]*)"/)[1]);
            const reading = findChild(entry(list, "NewsItemReadingPeople"), "news_text");
            reading.linkActivated(reading.text.match(/href="([^"]*)"/)[1]);
            compare(TestPlatform.launchedUrls, ["art@topwork.app", "https://topwork.app/illustrations"]);
        }

        function test_readingHabitAdded() {
            const list = openNews();
            mouseClick(findChild(entry(list, "NewsItemReadingPeople"), "news_button"));
            settled(3);
            compare(Navigation.currentRoute, "/save_habit");
            compare(findChild(screen(), "name").text, "Читать книгу");
            const count = everyActive.count;
            mouseClick(findChild(screen(), "save"));
            settled(2);
            compare(Navigation.currentRoute, "/news");
            tryCompare(everyActive, "count", count + 1);
            const habit = everyActive.data(everyActive.index(0, 0), HabitsListModel.HabitRole);
            compare(habit.name, "Читать книгу");
            compare(TestPlatform.events("habit").map(e => e.action), ["created"]);
            habitCleaner.answerDelete(habit, true);
            App.state.clearPrevHabits();
        }
    }
}
