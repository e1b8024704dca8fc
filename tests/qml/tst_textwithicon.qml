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
        id: unmeasuredComponent
        TextWithIcon {
            icon: "calendar_today"
            size: 16
            gap: 6
            naturalWidth: false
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

        // A line given its width lays its text out once, wraps as a measured one does and
        // claims no width of its own.
        function test_unmeasuredLineWrapsTheSame() {
            const text = "Motivation is to run a marathon next spring";
            const measured = createTemporaryObject(lineComponent, root, { width: 120, text: text });
            const unmeasured = createTemporaryObject(unmeasuredComponent, root,
                                                     { width: 120, text: text });
            compare(unmeasured.implicitWidth, 0);
            verify(measured.implicitWidth > 120);
            compare(unmeasured.lineCount, measured.lineCount);
            compare(unmeasured.height, measured.height);
            const texts = item => {
                let count = 0;
                const visit = node => {
                    for (let i = 0; i < node.children.length; ++i) {
                        const child = node.children[i];
                        if (child.text !== undefined && child.font !== undefined)
                            ++count;
                        visit(child);
                    }
                };
                visit(item);
                return count;
            };
            // The text and the icon; the measured line has its measure besides.
            compare(texts(unmeasured), 2);
            compare(texts(measured), 3);
        }

        function test_noIconNoIndent() {
            const bare = createTemporaryObject(plainComponent, root, { text: "Habit formed" });
            compare(bare.indent, 0);
            compare(findChild(bare, "text_with_icon_icon").visible, false);
        }
    }
}
