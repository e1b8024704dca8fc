import QtQuick
import QtTest
import TopWork

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: lineComponent
        TextWithIcon {
            icon: "calendar_today"
            size: 16
            gap: 6
        }
    }

    Component {
        id: plainComponent
        TextWithIcon {
            size: 16
        }
    }

    TestCase {
        name: "TextWithIcon"
        when: windowShown

        function test_naturalWidthHoldsOneLine_data() {
            return [
                { tag: "plain", text: "Start date: 1 March 2021", format: Text.PlainText },
                { tag: "styled", text: "Open <b>33.3 %</b> (max <b>50.0 %</b>)", format: Text.StyledText }
            ];
        }

        function test_naturalWidthHoldsOneLine(data) {
            const line = createTemporaryObject(lineComponent, root, { text: data.text, textFormat: data.format });
            const bare = createTemporaryObject(plainComponent, root, { text: data.text, textFormat: data.format });
            compare(line.lineCount, 1);
            // Room for the icon and the gap in front of the text, and no more.
            verify(Math.abs(line.implicitWidth - (bare.implicitWidth + 16 + 6)) <= 1,
                   line.implicitWidth + " vs " + bare.implicitWidth);
        }

        function test_wrapsUnderTheIcon() {
            const line = createTemporaryObject(lineComponent, root, {
                width: 120, text: "Motivation is to run a marathon next spring"
            });
            verify(line.lineCount > 1);
            const icon = findChild(line, "text_with_icon_icon");
            const text = findChild(line, "text_with_icon_text");
            compare(icon.x, 0);
            verify(line.height >= text.lineCount * 16);
            // The icon stands in the first line.
            verify(icon.y + icon.height <= text.height / text.lineCount + 4, "icon at " + icon.y);
        }

        function test_noIconNoIndent() {
            const bare = createTemporaryObject(plainComponent, root, { text: "Habit formed" });
            compare(bare.indent, 0);
            compare(findChild(bare, "text_with_icon_icon").visible, false);
        }
    }
}
