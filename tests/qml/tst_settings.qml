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
        ScreenSettings {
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

    SignalSpy {
        id: stateChanged
        target: App.state
        signalName: "changed"
    }

    TestCase {
        id: test
        name: "Settings"
        when: windowShown

        property ScreenSettings screen: null

        function item(name) {
            const found = findChild(test.screen, name);
            verify(found, "no view named " + name);
            return found;
        }

        function init() {
            L10n.setLocale("en");
            test.screen = createTemporaryObject(screenComponent, root);
            verify(test.screen);
            waitForRendering(test.screen, 5000);
        }
        function cleanup() {
            if (AppTheme.dark)
                AppTheme.toggleDarkTheme();
            AppTheme.setColorSchemeIndex(0);
            App.state.saveAnimateFinishedHabitBackground(true);
            App.state.saveAnimateOpenCurrentStepBackground(true);
            L10n.setLocale("");
        }

        function test_darkThemeSwitchesTheWholeApplication() {
            const toggle = item("toggle_theme");
            verify(!toggle.checked);
            mouseClick(toggle);
            verify(AppTheme.dark, "the theme follows at once");
            verify(App.state.getIsDark(), "and is stored");
            verify(item("toggle_theme").checked, "the switch follows");
            mouseClick(item("toggle_theme"));
            verify(!AppTheme.dark);
            verify(!App.state.getIsDark());
        }

        function test_colorSchemeIsChosenAndStored() {
            const combo = item("color_scheme");
            compare(combo.count, 14);
            mouseClick(combo);
            tryCompare(combo.popup, "opened", true);
            const entry = findChild(combo.popup.contentItem, "color_scheme_5");
            verify(entry, "no entry 5");
            combo.popup.contentItem.positionViewAtIndex(5, ListView.Contain);
            mouseClick(entry);
            tryCompare(combo.popup, "visible", false);
            compare(AppTheme.colorSchemeIndex, 5);
            compare(App.state.getColorSchemeIndex(), 5);
            compare(AppTheme.primary, AppTheme.schemePrimary(5));
        }

        function test_flaggedSectionsFollowTheirFlags() {
            verify(!App.state.isFeatureNamedOn("LOCALE_SETTING"));
            verify(!item("language").visible);
            // The desktop backs up to files, so the backup section is on by default.
            verify(App.state.isFeatureNamedOn("DUMP"));
            verify(item("dump_section").visible);
        }

        function test_animationSwitchesWriteAtOnce_data() {
            return [
                { tag: "formed habits", name: "animate_finished_habit_background",
                  read: () => App.state.animateFinishedHabitBackground },
                { tag: "current step", name: "animate_open_current_step_background",
                  read: () => App.state.animateOpenCurrentStepBackground }
            ];
        }
        function test_animationSwitchesWriteAtOnce(data) {
            const toggle = item(data.name);
            verify(toggle.checked);
            mouseClick(toggle);
            verify(!data.read());
            verify(!toggle.checked);
        }

        function test_densityReachesTheListsOnLeaving() {
            const slider = item("habits_density_slider");
            stateChanged.clear();
            slider.value = 0.25;
            slider.moved();
            compare(App.state.habitsDensityFraction, 0.25, "the setting is kept at once");
            const before = stateChanged.count;
            test.screen.destroy();
            tryVerify(() => stateChanged.count > before, 1000, "leaving applies the density");
            App.state.setHabitsDensityFraction(1);
        }

        // Tests run a release build: the developer screen closes itself at once.
        function test_debugScreenClosesInARelease() {
            test.screen.destroy();
            const shell = createTemporaryObject(shellComponent, root);
            tryVerify(() => shell.stack.depth === 1 && !shell.stack.busy);
            verify(Navigation.open("/debug"));
            tryVerify(() => shell.stack.depth === 1 && !shell.stack.busy, 3000);
            compare(Navigation.currentRoute, "/");
        }

        function test_texts_data() {
            return [
                { tag: "en", locale: "en", title: "Settings", dark: "Dark theme" },
                { tag: "ru", locale: "ru", title: "Настройки", dark: "Тёмная тема" }
            ];
        }
        function test_texts(data) {
            L10n.setLocale(data.locale);
            compare(test.screen.header.title, data.title);
            compare(item("toggle_theme").text, data.dark);
        }
    }
}
