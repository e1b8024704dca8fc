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

    // A "More" menu on its own, its entries built in advance or only when it first opens.
    Component {
        id: moreMenuComponent
        MoreMenu {
            entries: [
                { key: "first", title: "First", icon: "archive", accent: false },
                { key: "second", title: "Second", icon: "settings", accent: true },
                { key: "third", title: "Third", icon: "info", accent: false }
            ]
        }
    }

    // Records what the opened route saw of the state at the moment it was asked to open.
    Connections {
        id: opening
        property var headerAtOpen: "not opened"
        target: Navigation
        function onPushRequested() {
            opening.headerAtOpen = App.state.headerMessage ?? null;
        }
    }

    TestCase {
        id: test
        name: "ScreenMain"
        when: windowShown

        property AppShell shell: null

        function screen() {
            return test.shell.stack.currentItem;
        }

        function mainScreen() {
            tryVerify(() => test.shell.stack.depth === 1 && !test.shell.stack.busy
                      && screen().objectName === "screen_main"
                      && screen().sectionsReady);
            return screen();
        }

        function item(name) {
            const found = findChild(screen(), name);
            verify(found, "no view named " + name);
            return found;
        }

        function selectSection(index) {
            mouseClick(item("bottom_item_" + index));
            tryCompare(screen(), "selectedIndex", index);
        }

        function init() {
            test.shell = createTemporaryObject(shellComponent, root);
            mainScreen();
            test.shell.stack.forceActiveFocus();
            TestPlatform.clear();
            TestLog.clear();
            opening.headerAtOpen = "not opened";
        }

        function cleanup() {
            TestClock.release();
        }

        function test_bottomBarTap_data() {
            return [
                { tag: "Top Work", entry: "bottom_item_0", index: "q_0",
                  content: "ScreenActiveHabitsContent", selected: 0,
                  section: "section_active_habits" },
                { tag: "Plans", entry: "bottom_item_1", index: "q_1",
                  content: "ScreenFutureHabitsContent", selected: 1, section: "section_plans" },
                { tag: "Statistic", entry: "bottom_item_2", index: "q_2",
                  content: "ScreenStatisticContent", selected: 2, section: "section_statistic" },
                // With the stories flag off "More" follows the three sections.
                { tag: "More", entry: "bottom_item_more", index: "q_3", content: "null",
                  selected: 0, section: "section_active_habits" }
            ];
        }

        function test_bottomBarTap(data) {
            // The entry is on screen at full height, along the window's bottom edge.
            const entry = item(data.entry);
            compare(entry.height, 56);
            compare(entry.mapToItem(root, 0, entry.height).y, root.height);
            mouseClick(entry);
            compare(TestPlatform.events("bottom_menu"),
                    [{ action: "select", index: data.index, content: data.content }]);
            compare(screen().selectedIndex, data.selected);
            verify(item(data.section).visible);
            compare(item("more_menu").visible, data.content === "null");
        }

        // Texts outside the catalogue follow a change of language while the screen stays open.
        function test_languageChangeReachesTheOpenScreen() {
            selectSection(2);
            L10n.setLocale("ru");
            try {
                tryCompare(item("title_bar_title"), "text", "Статистика");
                compare(item("bottom_item_1").text, "Планы");
                compare(item("bottom_item_more").text, "Ещё");
                compare(item("night_mode").tooltip, "Тёмная тема");
            } finally {
                L10n.setLocale("en");
            }
            tryCompare(item("title_bar_title"), "text", "Statistic");
            compare(item("night_mode").tooltip, "Dark theme");
        }

        function test_secondTapOnSelectedEntryOnlyLogs() {
            selectSection(2);
            mouseClick(item("bottom_item_2"));
            compare(screen().selectedIndex, 2);
            const tap = { action: "select", index: "q_2", content: "ScreenStatisticContent" };
            compare(TestPlatform.events("bottom_menu"), [tap, tap]);
        }

        function test_moreMenuOpensAtBottomRight() {
            mouseClick(item("bottom_item_more"));
            const menu = item("more_menu");
            tryCompare(menu, "opened", true);
            const corner = menu.contentItem.mapToItem(root, menu.contentItem.width,
                                                      menu.contentItem.height);
            fuzzyCompare(corner.x + menu.rightPadding, root.width, 1);
            fuzzyCompare(corner.y + menu.bottomPadding, root.height, 1);
            const keys = ["archive", "news", "sorting", "settings", "about"];
            const ys = keys.map(key => item(key).mapToItem(root, 0, 0).y);
            for (let i = 1; i < ys.length; ++i)
                verify(ys[i] > ys[i - 1], keys[i] + " comes after " + keys[i - 1]);
            keys.forEach(key => compare(item(key).height, 48));
        }

        function test_moreMenuEntriesBuiltLate_data() {
            return [
                { tag: "built when first opened", wanted: false },
                { tag: "built in advance", wanted: true }
            ];
        }
        function test_moreMenuEntriesBuiltLate(data) {
            const menu = createTemporaryObject(moreMenuComponent, root,
                                               { entriesWanted: data.wanted });
            compare(menu.count, data.wanted ? 3 : 0);
            // Away from the window's edges, which would push a menu of the wrong height back in.
            menu.openAt(root.width - 20, root.height - 100);
            compare(menu.count, 3);
            tryCompare(menu, "opened", true);
            // The corner sits where asked, with every entry counted in the height.
            const corner = menu.contentItem.mapToItem(root, menu.contentItem.width,
                                                      menu.contentItem.height);
            fuzzyCompare(corner.x + menu.rightPadding, root.width - 20, 1);
            fuzzyCompare(corner.y + menu.bottomPadding, root.height - 100, 1);
            compare(menu.contentItem.height, 3 * 48);
            menu.close();
        }

        // What the main screen leaves off its first frame comes right after it.
        function test_moreMenuEntriesFollowTheFirstFrame() {
            tryCompare(screen(), "started", true);
            tryCompare(item("more_menu"), "count", 5);
        }

        // Changes the store cannot save are not passed off as saved: a notice over every screen
        // names the reason until the store can write again.
        function test_saveErrorIsShownUntilSavingWorksAgain() {
            const banner = findChild(test.shell, "save_error_banner");
            verify(banner);
            compare(banner.visible, false);
            compare(banner.height, 0);
            const top = screen().mapToItem(test.shell, 0, 0).y;
            TestPlatform.setSaveError("Permission denied");
            tryCompare(banner, "visible", true);
            const text = findChild(banner, "save_error_text");
            verify(text.text.indexOf("cannot be saved (Permission denied)") >= 0, text.text);
            verify(banner.height > 0);
            // The screens move down rather than slide under it.
            tryVerify(() => screen().mapToItem(test.shell, 0, 0).y >= top + banner.height);
            TestPlatform.setSaveError("");
            tryCompare(banner, "visible", false);
            tryVerify(() => screen().mapToItem(test.shell, 0, 0).y === top);
        }

        // The sections off the first frame are not made with the screen, but right after its
        // first frame, and then stay; one chosen before that is made at once.
        function test_sectionsOffTheFirstFrameComeAfterIt() {
            const shell = createTemporaryObject(shellComponent, root);
            const fresh = shell.stack.currentItem;
            compare(fresh.objectName, "screen_main");
            compare(fresh.started, false);
            verify(findChild(fresh, "section_active_habits"));
            compare(findChild(fresh, "section_plans"), null);
            compare(findChild(fresh, "section_statistic"), null);
            compare(findChild(fresh, "more_menu"), null);
            fresh.screenModel.tap(2);
            verify(findChild(fresh, "section_statistic"), "chosen first, made at once");
            compare(findChild(fresh, "section_plans"), null);
            tryCompare(fresh, "started", true);
            tryVerify(() => fresh.sectionsReady);
            verify(findChild(fresh, "section_plans"));
            verify(findChild(fresh, "more_menu"));
        }

        // "More" pressed before its menu is made opens it as soon as it is.
        function test_moreBeforeTheMenuIsMadeOpensIt() {
            const shell = createTemporaryObject(shellComponent, root);
            const fresh = shell.stack.currentItem;
            compare(findChild(fresh, "more_menu"), null);
            mouseClick(findChild(fresh, "bottom_item_more"));
            tryVerify(() => findChild(fresh, "more_menu") && findChild(fresh, "more_menu").opened);
        }

        function test_backKeys_data() {
            return [
                { tag: "Escape", press: () => keyClick(Qt.Key_Escape) },
                { tag: "Back key", press: () => keyClick(Qt.Key_Back) },
                { tag: "mouse back button",
                  press: () => mouseClick(test.shell, 100, 300, Qt.BackButton) }
            ];
        }

        function test_backKeys(data) {
            selectSection(2);
            TestPlatform.clear();
            data.press();
            tryCompare(screen(), "selectedIndex", 0);
            compare(TestPlatform.events("bottom_menu"), [{ action: "back" }]);
            compare(Navigation.depth, 1);
            // On the first section the action is passed on: nothing changes here.
            data.press();
            compare(screen().selectedIndex, 0);
            compare(TestPlatform.events("bottom_menu"), [{ action: "back" }]);
            compare(screen().objectName, "screen_main");
        }

        function test_backClosesAnOpenedScreen_data() {
            return [
                { tag: "Escape", press: () => keyClick(Qt.Key_Escape) },
                { tag: "title bar", press: () => mouseClick(item("back_button")) }
            ];
        }

        function test_backClosesAnOpenedScreen(data) {
            Navigation.open("/archive");
            tryVerify(() => !test.shell.stack.busy && test.shell.stack.depth === 2);
            test.shell.stack.forceActiveFocus();
            data.press();
            mainScreen();
            compare(Navigation.currentRoute, "/");
            compare(TestPlatform.screenViews, ["/archive", "/"]);
            compare(TestPlatform.events("bottom_menu"), []);
        }

        // "/debug" closes itself again in a release build; the settings tests cover it.
        function test_everyRouteOpens_data() {
            return ["/active_habits", "/about", "/settings", "/archive", "/news",
                    "/future_habits", "/reordering", "/feedback", "/statistic",
                    "/dump_instruction", "/stories_list", "/create_story"]
                .map(route => ({ tag: route, route: route }));
        }

        function test_everyRouteOpens(data) {
            verify(Navigation.open(data.route));
            tryVerify(() => !test.shell.stack.busy && test.shell.stack.depth === 2);
            compare(Navigation.currentRoute, data.route);
            verify(screen().objectName !== "screen_main");
        }

        function test_unknownRouteOpensNothing() {
            let error = null;
            try {
                Navigation.open("/nowhere");
            } catch (e) {
                error = e;
            }
            verify(error, "an unknown route is an error");
            compare(Navigation.depth, 1);
            verify(TestLog.lines().some(line => line.includes("/nowhere")), TestLog.lines());
        }

        function test_toggleDarkTwiceReturnsToTheFirstTheme() {
            const first = AppTheme.dark;
            mouseClick(item("night_mode"));
            compare(AppTheme.dark, !first);
            compare(App.state.getIsDark(), !first);
            mouseClick(item("night_mode"));
            compare(AppTheme.dark, first);
            compare(App.state.getIsDark(), first);
            compare(TestPlatform.events("toggleDarkTheme"),
                    [{ makeDark: "q_" + !first }, { makeDark: "q_" + first }]);
        }

        function test_colorSchemeFollowsTheStoredIndex() {
            AppTheme.setColorSchemeIndex(2);
            compare(App.state.getColorSchemeIndex(), 2);
            verify(Qt.colorEqual(AppTheme.primary, "#4CAF50"));
            AppTheme.setColorSchemeIndex(0);
            verify(Qt.colorEqual(AppTheme.primary, "#FF5722"));
            compare(TestPlatform.events("setColorSchemeIndex"),
                    [{ colorSchemeIndex: "q_2" }, { colorSchemeIndex: "q_0" }]);
        }

        function test_newsClearsTheWhatsNewHeaderBeforeItOpens() {
            App.state.debugShowWhatsNew();
            verify(App.state.headerMessage !== undefined && App.state.headerMessage !== null);
            mouseClick(item("bottom_item_more"));
            tryCompare(item("more_menu"), "opened", true);
            mouseClick(item("news"));
            tryCompare(Navigation, "currentRoute", "/news");
            compare(opening.headerAtOpen, null);
        }

        function test_menuEntryOpensItsScreen_data() {
            return [
                { tag: "archive", route: "/archive" },
                { tag: "sorting", route: "/reordering" },
                { tag: "settings", route: "/settings" },
                { tag: "about", route: "/about" }
            ];
        }

        function test_menuEntryOpensItsScreen(data) {
            mouseClick(item("bottom_item_more"));
            tryCompare(item("more_menu"), "opened", true);
            mouseClick(item(data.tag));
            tryCompare(Navigation, "currentRoute", data.route);
        }

        // A double click on an entry opens its screen once: the second click lands on the menu
        // while it fades out, and opened the screen a second time above the first.
        function test_menuEntryDoubleClickedOpensOnce_data() {
            return [
                { tag: "archive", route: "/archive" },
                { tag: "settings", route: "/settings" },
                { tag: "news", route: "/news" }
            ];
        }

        function test_menuEntryDoubleClickedOpensOnce(data) {
            mouseClick(item("bottom_item_more"));
            tryCompare(item("more_menu"), "opened", true);
            mouseDoubleClickSequence(item(data.tag));
            tryCompare(Navigation, "currentRoute", data.route);
            tryVerify(() => !test.shell.stack.busy);
            compare(Navigation.depth, 2);
            compare(test.shell.stack.depth, 2);
            compare(TestPlatform.screenViews, [data.route]);
            // The menu opened again chooses again.
            Navigation.back();
            mainScreen();
            mouseClick(item("bottom_item_more"));
            tryCompare(item("more_menu"), "opened", true);
            mouseClick(item(data.tag));
            tryCompare(Navigation, "currentRoute", data.route);
        }

        function test_saveHabitRefused_data() {
            return [
                { tag: "archived habit",
                  params: () => Navigation.editHabitArgs(
                                    TestData.habit({ id: 7, name: "Run", archived: true })) }
            ];
        }

        function test_saveHabitRefused(data) {
            let results = [];
            let error = null;
            try {
                Navigation.openSaveHabit(data.params(), result => results.push(result));
            } catch (e) {
                error = e;
            }
            verify(error, "refusing is an error");
            compare(Navigation.depth, 1);
            compare(Navigation.currentRoute, "/");
            verify(TestLog.lines().some(line => line.includes("/save_habit")), TestLog.lines());
            compare(TestPlatform.screenViews, []);
            compare(results, []);
        }

        function test_saveHabitOpensAndAnswers_data() {
            return [
                { tag: "new, closed", params: () => Navigation.newHabitArgs(),
                  result: () => undefined, expected: null },
                { tag: "new with texts, saved",
                  params: () => Navigation.newHabitArgs("Read", "", false),
                  result: () => TestData.savedResult(TestData.habit({ id: 3, name: "Read" })),
                  expected: "saved" },
                { tag: "edit, closed",
                  params: () => Navigation.editHabitArgs(TestData.habit({ id: 3, name: "Read" })),
                  result: () => undefined, expected: null }
            ];
        }

        function test_saveHabitOpensAndAnswers(data) {
            let results = [];
            verify(Navigation.openSaveHabit(data.params(), result => results.push(result)));
            tryVerify(() => !test.shell.stack.busy && test.shell.stack.depth === 2);
            compare(Navigation.currentRoute, "/save_habit");
            const answer = data.result();
            verify(answer === undefined ? Navigation.back() : Navigation.closeWith(answer));
            mainScreen();
            compare(results.length, 1);
            compare(results[0].saved, data.expected === "saved");
            verify(!results[0].planned);
            if (data.expected === "saved")
                compare(results[0].habit.name, "Read");
            compare(TestPlatform.screenViews, ["/save_habit", "/"]);
        }

        function test_changeTodayButtons_data() {
            return [
                { tag: "day forward", button: "day_forward", days: 1 },
                { tag: "day back", button: "day_back", days: -1 }
            ];
        }

        function test_changeTodayButtons(data) {
            // The flag is off in this build: the buttons are not made.
            const host = item("change_today_buttons");
            verify(!host.active);
            verify(!findChild(root, data.button));
            host.active = true;
            const button = item(data.button);
            verify(button.visible);
            TestClock.freezeAt(2024, 3, 10, 23, 30);
            const before = TestClock.now();
            button.clicked();
            compare((TestClock.now() - before) / 1000, data.days * 86400);
            // Frozen: the clock stands at the new reading.
            wait(50);
            compare((TestClock.now() - before) / 1000, data.days * 86400);
            host.active = false;
        }

        function test_updateReadyOffersToInstall() {
            App.state.initIAU();
            TestPlatform.reportUpdateReadyToInstall();
            const host = Snackbars.host;
            tryCompare(host, "showing", true);
            compare(host.text, "Update is ready to install");
            compare(host.actionText, "Install");
            // It waits for the user instead of going after the usual few seconds.
            wait(Theme.snackbarActionDuration + 500);
            verify(host.showing);
            mouseClick(findChild(host, "snackbar_action"));
            compare(TestPlatform.installs, 1);
        }

        function test_snackbarSitsAboveTheBottomBar() {
            Snackbars.show("Saved");
            const host = Snackbars.host;
            const bar = findChild(host, "snackbar");
            tryCompare(bar, "hiddenShare", 0);
            const barBottom = bar.mapToItem(root, 0, bar.height).y;
            const bottomBarTop = item("bottom_item_0").mapToItem(root, 0, 0).y;
            fuzzyCompare(barBottom, bottomBarTop, 1);
        }
    }

    // The greeting needs a screen of its own: the main screen shows it as it starts.
    Component {
        id: greetingShellComponent
        AppShell {
            anchors.fill: parent
        }
    }

    TestCase {
        id: welcome
        name: "ScreenMainWelcome"
        when: windowShown

        function test_answer_data() {
            return [
                { tag: "positive", button: "positiveButton",
                  urls: ["https://play.google.com/store/apps/details?id=app.topwork"] },
                { tag: "negative", button: "negativeButton", urls: [] },
                { tag: "dismissed", button: "", urls: [] }
            ];
        }

        function test_answer(data) {
            TestPlatform.clear();
            const shell = createTemporaryObject(greetingShellComponent, root);
            let dialog = null;
            tryVerify(() => (dialog = findChild(shell, "welcome_dialog")) !== null);
            tryCompare(dialog, "opened", true);
            const positive = findChild(dialog, "positiveButton");
            compare(dialog.title, "Top Work on Linux");
            compare(dialog.message, "Welcome to Linux version of Top Work.\n"
                    + "If you like Top Work, you can also use Android app.");
            compare(findChild(dialog, "negativeButton").text, "Use on Linux");
            compare(positive.text, "Use Android app");
            if (data.button)
                mouseClick(findChild(dialog, data.button));
            else
                keyClick(Qt.Key_Escape);
            // The dialog is gone once answered.
            tryVerify(() => findChild(shell, "welcome_dialog") === null);
            compare(TestPlatform.launchedUrls, data.urls);
        }
    }
}
