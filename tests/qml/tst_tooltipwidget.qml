import QtQuick
import QtTest
import TopWork

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: tooltipComponent
        TooltipWidget {
            x: 50
            y: 100
            message: "Background animation can be disabled in settings"
            Rectangle { implicitWidth: 200; implicitHeight: 80 }
        }
    }

    TestCase {
        name: "TooltipWidget"
        when: windowShown

        function test_hintAfterTwoSeconds_data() {
            return [
                { tag: "should show", shouldShow: true },
                { tag: "should not show", shouldShow: false }
            ];
        }

        function test_hintAfterTwoSeconds(data) {
            const item = createTemporaryObject(tooltipComponent, root, { shouldShow: data.shouldShow });
            const shown = createTemporaryObject(signalSpyComponent, root,
                                                { target: item, signalName: "tooltipShown" });
            wait(1700);
            verify(!item.tipVisible);
            compare(shown.count, 0);
            // No popup is made for a hint that has not shown, nor for one that never will.
            verify(!findChild(item, "tooltip"));
            wait(700);
            compare(item.tipVisible, data.shouldShow);
            compare(shown.count, data.shouldShow ? 1 : 0);
            compare(findChild(item, "tooltip") !== null, data.shouldShow);
            if (data.shouldShow) {
                const tip = findChild(item, "tooltip");
                compare(tip.text, "Background animation can be disabled in settings");
                const corner = tip.contentItem.mapToItem(item, 0, 0);
                verify(corner.x >= 0 && corner.y >= 0 && corner.x < 40 && corner.y < 40,
                       "tooltip at " + corner.x + ", " + corner.y);
            }
        }

        function test_testIsReadWhenTheTimeComes() {
            const item = createTemporaryObject(tooltipComponent, root, { shouldShow: true });
            // The owner learns meanwhile that the hint was seen elsewhere.
            item.shouldShow = false;
            wait(2300);
            verify(!item.tipVisible);
        }

        // A view hidden when the time comes (a covered screen, a hidden section) shows no hint
        // and does not count it as seen; one hidden while its hint shows takes the hint along.
        function test_hiddenViewShowsNothing() {
            const holder = createTemporaryObject(holderComponent, root);
            const item = tooltipComponent.createObject(holder, { shouldShow: true });
            const shown = createTemporaryObject(signalSpyComponent, root,
                                                { target: item, signalName: "tooltipShown" });
            holder.visible = false;
            wait(2300);
            verify(!item.tipVisible);
            compare(shown.count, 0);

            const other = tooltipComponent.createObject(root, { shouldShow: true });
            tryVerify(() => other.tipVisible, 3000);
            other.visible = false;
            tryVerify(() => !other.tipVisible, 1000);
            other.destroy();
        }

        function test_goneViewShowsNothing() {
            let shown = 0;
            const item = createTemporaryObject(tooltipComponent, root, { shouldShow: true });
            item.tooltipShown.connect(() => ++shown);
            wait(500);
            item.destroy();
            wait(2000);
            compare(shown, 0);
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }

        Component {
            id: holderComponent
            Item {
                anchors.fill: parent
            }
        }
    }
}
