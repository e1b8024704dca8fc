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
        id: settingsComponent
        Item {
            property alias screen: screen
            property alias host: host
            anchors.fill: parent

            ScreenSettings {
                id: screen
                anchors.fill: parent
            }
            SnackbarHost {
                id: host
                anchors.fill: parent
            }
        }
    }

    Component {
        id: instructionComponent
        ScreenDumpInstruction {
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

    Component {
        id: welcomingShellComponent
        AppShell {
            anchors.fill: parent
        }
    }

    TestCase {
        id: test
        name: "Dump"
        when: windowShown

        property Item page: null

        function view(name) {
            const found = findChild(test.page.screen, name);
            verify(found, "no view named " + name);
            return found;
        }
        function host() {
            return test.page.host;
        }
        function press(name) {
            const button = view(name);
            tryVerify(() => button.visible && button.enabled, 2000, name + " ready");
            mouseClick(button);
        }
        function question() {
            return findChild(Overlay.overlay, "positiveButton");
        }
        function answerQuestion(name) {
            tryVerify(() => question() !== null && question().visible, 2000, "question shown");
            const button = findChild(Overlay.overlay, name);
            tryVerify(() => button.opened !== false && button.enabled, 2000);
            mouseClick(button);
            tryVerify(() => !question(), 2000, "question gone");
        }
        function dumpActions() {
            return TestPlatform.events("dump").map(e => e.action);
        }
        // Everything stored, as a backup text: equal texts, equal data.
        function snapshot() {
            return TestFiles.read(TestFiles.writeBackup("snapshot.txt").split("/").pop());
        }
        function setLook(dark, scheme) {
            if (AppTheme.dark !== dark)
                AppTheme.toggleDarkTheme();
            AppTheme.setColorSchemeIndex(scheme);
        }

        function init() {
            L10n.setLocale("en");
            setLook(false, 0);
            TestFiles.answer("");
            TestPlatform.clear();
            test.page = createTemporaryObject(settingsComponent, root);
            verify(test.page);
            waitForRendering(test.page, 5000);
        }
        function cleanup() {
            setLook(false, 0);
            TestFiles.answer("");
            L10n.setLocale("");
        }

        function test_settingsFormHasHeadingAndInstruction() {
            const widget = view("dump_widget");
            verify(widget.visible);
            compare(view("dump_heading").visible, true);
            compare(view("dump_heading").text, "Backup");
            compare(view("dump_instruction").visible, true);
            compare(view("dump_instruction").text, "Instruction");
            compare(view("dump_save").text, "Save");
            compare(view("dump_restore").text, "Restore");
        }

        function test_instructionScreen_data() {
            return [
                { tag: "en", locale: "en", title: "Backup",
                  heading: "How to make backup and restore it on another device",
                  first: "1. On old device open settings screen and find \"Backup\" section.",
                  version: "Current version is %1.",
                  last: "7. Continue to form habits on Your new device. You are doing a TOP WORK!",
                  save: "Save", restore: "Restore" },
                { tag: "ru", locale: "ru", title: "Резервная копия",
                  heading: "Как сделать резервную копию и восстановить её на другом устройстве",
                  first: "1. На старом устройстве откройте экран настроек и найдите раздел «Резервная копия».",
                  version: "Текущая версия %1.",
                  last: "7. Продолжайте формировать привычки на Вашем новом устройстве. Вы ЧЕМПИОН!",
                  save: "Сохранить", restore: "Восстановить" }
            ];
        }
        function test_instructionScreen(data) {
            L10n.setLocale(data.locale);
            const screen = createTemporaryObject(instructionComponent, root);
            verify(screen);
            waitForRendering(screen, 5000);
            compare(findChild(screen, "title_bar_title").text, data.title);
            compare(findChild(screen, "dump_instruction_heading").text, data.heading);
            compare(findChild(screen, "dump_instruction_heading").font.bold, true);
            const paragraphs = findChild(screen, "dump_instruction_text").text.split("\n\n");
            compare(paragraphs.length, 7);
            compare(paragraphs[0], data.first);
            compare(paragraphs[6], data.last);
            const version = findChild(screen, "dump_widget_compact").actions.versionName;
            verify(version.length > 0);
            verify(paragraphs[2].endsWith(data.version.arg(version)), paragraphs[2]);

            // The compact section: the two buttons only.
            const compact = findChild(screen, "dump_widget_compact");
            compare(findChild(compact, "dump_heading").visible, false);
            compare(findChild(compact, "dump_instruction").visible, false);
            compare(findChild(compact, "dump_save").visible, true);
            compare(findChild(compact, "dump_save").text, data.save);
            compare(findChild(compact, "dump_restore").text, data.restore);

            // The picture of the steps is ours and it moves.
            const picture = findChild(screen, "dump_gif");
            tryCompare(picture, "status", Image.Ready, 2000);
            verify(picture.frameCount > 1);
            verify(picture.width > 0 && picture.height > 0);
        }

        function test_instructionButtonOpensTheInstruction() {
            const shell = createTemporaryObject(shellComponent, root);
            tryVerify(() => shell.stack.depth === 1 && !shell.stack.busy);
            verify(Navigation.open("/settings"));
            tryVerify(() => !shell.stack.busy && Navigation.currentRoute === "/settings", 3000);
            const button = findChild(shell.stack.currentItem, "dump_instruction");
            mouseClick(button);
            tryVerify(() => !shell.stack.busy && Navigation.currentRoute === "/dump_instruction",
                      3000);
            verify(findChild(shell.stack.currentItem, "dump_widget_compact"));
            verify(Navigation.back());
            verify(Navigation.back());
            tryVerify(() => shell.stack.depth === 1 && !shell.stack.busy, 3000);
        }

        function test_saveWritesTheBackupWhereChosen() {
            TestFiles.answer(TestFiles.path("saved backup.txt"));
            press("dump_save");
            compare(TestFiles.dialogs, 1);
            verify(TestFiles.lastSaving);
            compare(TestFiles.lastTitle, "Backup Top Work");
            verify(/^Top Work backup \d{4}-\d{2}-\d{2}\.txt$/.test(TestFiles.lastProposedName),
                   TestFiles.lastProposedName);
            compare(TestFiles.read("saved backup.txt"), snapshot());
            compare(dumpActions(), ["sent"]);
            wait(100);
            verify(!host().showing, "a save that worked says nothing");
        }

        function test_failedSaveSays_data() {
            return [
                { tag: "en", locale: "en", text: "The backup could not be saved" },
                { tag: "ru", locale: "ru", text: "Не удалось сохранить резервную копию" }
            ];
        }
        function test_failedSaveSays(data) {
            L10n.setLocale(data.locale);
            TestFiles.answer(TestFiles.path("no such folder/backup.txt"));
            press("dump_save");
            tryCompare(host(), "showing", true, 2000);
            compare(host().text, data.text);
        }

        function test_cancelledFileDialogSaysNothing() {
            const before = snapshot();
            press("dump_restore");
            compare(TestFiles.dialogs, 1);
            verify(!TestFiles.lastSaving);
            wait(100);
            verify(!question(), "no question");
            verify(!host().showing, "no message");
            compare(dumpActions(), ["restore RestoreDumpResult.CANCELLED"]);
            compare(snapshot(), before);
            verify(view("dump_restore").enabled);
        }

        function test_otherVersionIsRefused() {
            TestFiles.answer(TestFiles.writeBackup("old build.txt", -1));
            setLook(true, 3);
            const before = snapshot();
            press("dump_restore");
            tryCompare(host(), "showing", true, 2000);
            compare(host().text, "Incompatible backup version");
            verify(!question(), "refused before asking");
            compare(snapshot(), before);
            compare(AppTheme.dark, true);
            compare(dumpActions(), ["restore RestoreDumpResult.VERSIONS_CONFLICT"]);
        }

        function test_cancelInTheQuestionChangesNothing() {
            TestFiles.answer(TestFiles.writeBackup("backup.txt"));
            setLook(true, 3);
            const before = snapshot();
            press("dump_restore");
            tryVerify(() => question() !== null, 2000);
            compare(findChild(Overlay.overlay, "negativeButton").text, "Cancel");
            compare(question().text, "Continue");
            verify(!view("dump_restore").enabled, "one restore at a time");
            answerQuestion("negativeButton");
            wait(100);
            verify(!host().showing, "no message");
            compare(snapshot(), before);
            compare(AppTheme.dark, true);
            compare(AppTheme.colorSchemeIndex, 3);
            compare(dumpActions(), ["restore RestoreDumpResult.CANCELLED"]);
            verify(view("dump_restore").enabled);
        }

        function test_restoreSwitchesTheThemeAtOnce() {
            setLook(true, 7);
            const saved = snapshot();
            TestFiles.answer(TestFiles.writeBackup("backup.txt"));
            setLook(false, 2);
            // A message already on screen gives way to the result's.
            Snackbars.show("something else");
            press("dump_restore");
            answerQuestion("positiveButton");
            compare(AppTheme.dark, true);
            compare(AppTheme.colorSchemeIndex, 7);
            compare(App.state.getIsDark(), true);
            compare(snapshot(), saved);
            tryCompare(host(), "text", "Backup restored successfully", 2000);
            compare(dumpActions(), ["restore RestoreDumpResult.SUCCESS"]);
        }

        // A start with a notice about unreadable data shows the notice first; the welcome
        // follows once the notice has been read.
        function test_welcomeWaitsForTheUnreadableDataNotice() {
            TestFiles.makeStoredHabitsUnreadable();
            tryVerify(() => App.state.hasUnreadableData, 2000, "notice due");
            const shell = createTemporaryObject(welcomingShellComponent, root);
            let notice = null;
            tryVerify(() => (notice = findChild(shell, "unreadable_data_dialog")) !== null
                      && notice.opened, 3000, "notice shown");
            wait(300);
            verify(!findChild(shell, "welcome_dialog"), "the welcome waits");
            notice.accept();
            tryVerify(() => !App.state.hasUnreadableData, 2000);
            tryVerify(() => findChild(shell, "welcome_dialog") !== null, 3000, "welcome shown");
            const welcome = findChild(shell, "welcome_dialog");
            tryCompare(welcome, "opened", true);
            mouseClick(findChild(welcome, "negativeButton"));
            tryVerify(() => !findChild(shell, "welcome_dialog"), 2000);
        }

        // A backup whose habit list would not load is refused before the question: restored, it
        // would replace the habits on this device with nothing.
        function test_backupWithUnreadableHabitsIsRefused() {
            TestFiles.answer(TestFiles.writeBackupWithUnreadableHabits("unreadable.txt"));
            const before = snapshot();
            press("dump_restore");
            tryCompare(host(), "showing", true, 2000);
            compare(host().text, "Error restoring backup");
            verify(!question(), "refused before asking");
            compare(snapshot(), before);
            verify(!App.state.hasUnreadableData, "nothing to set aside");
            compare(dumpActions(), ["restore RestoreDumpResult.ERROR"]);
        }

        function test_unreadableFileIsAnError() {
            TestFiles.answer(TestFiles.write("picture.txt", "\u0089PNG\u0000\u0000binary"));
            const before = snapshot();
            press("dump_restore");
            tryCompare(host(), "showing", true, 2000);
            compare(host().text, "Error restoring backup");
            verify(!question());
            compare(snapshot(), before);
            compare(dumpActions(), ["restore RestoreDumpResult.ERROR"]);
        }
    }
}
