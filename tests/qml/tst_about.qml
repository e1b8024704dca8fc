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
        id: aboutComponent
        ScreenAbout {
            anchors.fill: parent
        }
    }
    Component {
        id: feedbackComponent
        ScreenFeedback {
            anchors.fill: parent
        }
    }

    TestCase {
        id: test
        name: "AboutFeedback"
        when: windowShown

        function openFeedback() {
            const screen = createTemporaryObject(feedbackComponent, root);
            verify(screen);
            return screen;
        }
        function view(screen, name) {
            const found = findChild(screen, name);
            verify(found, "no view named " + name);
            return found;
        }
        function rateUsEvents() {
            return TestPlatform.events("rate_us");
        }

        function init() {
            TestFiles.storeBool("rate_us_done", false);
            L10n.setLocale("en");
            TestPlatform.clear();
        }
        function cleanup() {
            TestFiles.storeBool("rate_us_done", false);
            L10n.setLocale("");
        }

        function test_aboutScreen_data() {
            return [
                { tag: "English", locale: "en", title: "About", button: "MARK APP ON GOOGLE PLAY" },
                { tag: "Russian", locale: "ru", title: "О приложении",
                  button: "ОЦЕНИТЬ ПРИЛОЖЕНИЕ НА GOOGLE PLAY" }
            ];
        }
        function test_aboutScreen(data) {
            L10n.setLocale(data.locale);
            const screen = createTemporaryObject(aboutComponent, root);
            compare(screen.header.title, data.title);
            const scroll = view(screen, "scroll_view");
            const authors = view(scroll, "authors");
            verify(authors.text.indexOf("<b>" + App.versionFormatted + "</b>") > 0);
            const button = view(scroll, "mark_us_button");
            compare(button.text, data.button);
            mouseClick(button);
            compare(TestPlatform.launchedUrls,
                    ["https://play.google.com/store/apps/details?id=app.topwork"]);
            // The description's picture follows the theme.
            const picture = view(scroll, "description_picture");
            tryCompare(picture, "status", Image.Ready, 3000);
        }

        // The Windows line follows its feature (a standard build has it; without it the block
        // is checked where the feature can be switched).
        function test_windowsLine() {
            const screen = createTemporaryObject(aboutComponent, root);
            const authors = view(screen, "authors");
            const on = App.state.isFeatureNamedOn("DESKTOP_WINDOWS");
            compare(authors.text.indexOf("On Windows") >= 0, on);
            compare(authors.text.indexOf("https://topwork.app/download/windows") >= 0, on);
        }

        function test_authorsLinks() {
            const screen = createTemporaryObject(aboutComponent, root);
            const authors = view(screen, "authors");
            authors.linkActivated("mailto:dev@topwork.app");
            authors.linkActivated("https://t.me/topwork_app");
            compare(TestPlatform.launchedUrls, ["dev@topwork.app", "https://t.me/topwork_app"]);
        }

        function test_feedbackTitle() {
            L10n.setLocale("ru");
            compare(openFeedback().header.title, "Оставить отзыв");
            L10n.setLocale("en");
            compare(openFeedback().header.title, "Leave feedback");
        }

        function test_lowRatingOpensTextForm() {
            const screen = openFeedback();
            const form = view(screen, "rate_us").form;
            verify(!view(screen, "feedback_send").visible);
            mouseClick(view(screen, "star_3"));
            compare(rateUsEvents(), [{ rate: "q_3" }]);
            const prompt = view(screen, "feedback_prompt");
            tryVerify(() => prompt.visible);
            compare(prompt.text, "Спасибо за оценку! Напишите нам, как мы можем сделать приложение лучше");
            verify(!view(screen, "rate_us_store").visible);
            tryCompare(view(screen, "rate_us_under"), "value", 1, 2000);
            // The stars now only show the rating.
            verify(!view(screen, "star_1").enabled);
            compare(form.rating, 3);

            const field = view(screen, "feedback_text");
            const send = view(screen, "feedback_send");
            field.text = "   ";
            verify(!send.enabled);
            field.text = "Больше цветов";
            verify(send.enabled);
            mouseClick(send);
            compare(rateUsEvents()[1], { text_after_rate: "Больше цветов", feedback: "q_3" });
            tryCompare(view(screen, "rate_us_thanks"), "opacity", 1, 2000);
            compare(view(screen, "rate_us_thanks").text, "Спасибо за отзыв!");

            // Reopened: only the text form, without thanks for a rating.
            const again = openFeedback();
            verify(!view(again, "star_1").visible);
            const againPrompt = view(again, "feedback_prompt");
            verify(againPrompt.visible);
            compare(againPrompt.text, "Напишите нам, как мы можем сделать приложение лучше");
            compare(view(again, "rate_us_under").value, 1);
        }

        function test_highRatingOffersStore() {
            const screen = openFeedback();
            mouseClick(view(screen, "star_5"));
            const store = view(screen, "rate_us_store");
            tryVerify(() => store.visible);
            tryCompare(view(screen, "rate_us_under"), "value", 1, 2000);
            verify(!view(screen, "feedback_prompt").visible);
            mouseClick(store);
            compare(rateUsEvents(), [{ rate: "q_5" }, { to_google_play: "q_5" }]);
            compare(TestPlatform.launchedUrls,
                    ["https://play.google.com/store/apps/details?id=app.topwork"]);
            tryCompare(view(screen, "rate_us_thanks"), "opacity", 1, 2000);
        }

        // The keyboard's done action sends any text, even none; the button waits for a text.
        function test_doneActionSendsEmptyText() {
            const screen = openFeedback();
            mouseClick(view(screen, "star_1"));
            const field = view(screen, "feedback_text");
            tryVerify(() => field.visible);
            field.forceActiveFocus();
            verify(!view(screen, "feedback_send").enabled);
            keyClick(Qt.Key_Return);
            compare(rateUsEvents()[1], { text_after_rate: "", feedback: "q_1" });

            // Written before: opened with the text form alone.
            const again = openFeedback();
            const againField = view(again, "feedback_text");
            againField.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(rateUsEvents()[2], { text_after_done: "", feedback: "q_null" });
        }

        function test_fieldKeepsOneShortLine() {
            const screen = openFeedback();
            mouseClick(view(screen, "star_2"));
            const field = view(screen, "feedback_text");
            field.text = "a".repeat(120);
            compare(field.text.length, 100);
            field.text = "one\ntwo";
            compare(field.text, "one two");
        }

        // The limit never cuts a character in two, and a paste puts in only what fits, so a
        // long clipboard text is never laid out whole (which for a text without blanks takes
        // many seconds).
        function test_fieldKeepsWholeCharacters() {
            const screen = openFeedback();
            mouseClick(view(screen, "star_2"));
            const field = view(screen, "feedback_text");
            field.text = "a".repeat(99) + "\u{1F600}";
            compare(field.text, "a".repeat(99));
            field.text = "Go ";
            field.forceActiveFocus();
            field.cursorPosition = 3;
            TestData.setClipboardText("b".repeat(600000));
            const started = Date.now();
            keySequence(StandardKey.Paste);
            verify(Date.now() - started < 3000, "pasted in " + (Date.now() - started) + " ms");
            compare(field.text, "Go " + "b".repeat(97));
            field.select(0, 2);
            TestData.setClipboardText("Write\nus");
            keySequence(StandardKey.Paste);
            compare(field.text, "Wr " + "b".repeat(97));
        }
    }
}
