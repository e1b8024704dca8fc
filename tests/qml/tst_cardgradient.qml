import QtQuick
import QtTest
import TopWork

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: gradientComponent
        CardGradient {
            width: 200
            height: 100
            colors: ["#FF0000", "#00FF00", "#0000FF"]
            animated: true
        }
    }

    TestCase {
        name: "CardGradient"
        when: windowShown

        function near(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.1 && Math.abs(actual.g - expected.g) < 0.1
                && Math.abs(actual.b - expected.b) < 0.1;
        }

        function test_diagonalFromFirstToLastColour() {
            const item = createTemporaryObject(gradientComponent, root);
            // At 0 the middle colour's band starts right in the top-left corner.
            tryVerify(() => item.t > 0.3, 1500);
            const image = grabImage(item);
            verify(near(image.pixel(1, 1), Qt.rgba(1, 0, 0, 1)), "top-left " + image.pixel(1, 1));
            verify(near(image.pixel(198, 98), Qt.rgba(0, 0, 1, 1)),
                   "bottom-right " + image.pixel(198, 98));
        }

        function test_bandSweepsAcross() {
            const item = createTemporaryObject(gradientComponent, root);
            waitForRendering(item);
            const early = grabImage(item).pixel(100, 50);
            wait(600);
            waitForRendering(item);
            const later = grabImage(item).pixel(100, 50);
            verify(!near(early, later), "centre stays " + early);
        }

        function test_runsForwardThenWaitsThenBack() {
            const item = createTemporaryObject(gradientComponent, root);
            compare(item.t, 0);
            // Three colours: one leg of 1.5 s each way.
            tryVerify(() => item.t === 1, 2000);
            wait(300);
            compare(item.t, 1);
            tryVerify(() => item.t < 1, 600);
            wait(200);
            verify(item.t < 1 && item.t > 0);
        }

        function test_middleColourLiesWhereTheAnimationIs() {
            const item = createTemporaryObject(gradientComponent, root);
            wait(500);
            const t = item.t;
            const image = grabImage(item);
            verify(t > 0.1 && t < 0.9, "t " + t);
            const onBand = image.pixel(Math.round(t * 199), Math.round(t * 99));
            verify(onBand.g > 0.85, "at " + t + " of the diagonal: " + onBand);
        }
    }
}
