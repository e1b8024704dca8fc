import QtQuick
import QtTest
import TopWork

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: insertRemove
        InsertRemoveTransition {
            width: 200
            Rectangle {
                objectName: "child"
                width: parent.width
                implicitHeight: 90
            }
        }
    }

    Component {
        id: hideShow
        HideShowTransition {
            width: 200
            Rectangle {
                objectName: "child"
                implicitHeight: 90
            }
        }
    }

    Component {
        id: highlight
        HighlightTransition {
            width: 200
            Item { implicitHeight: 40 }
        }
    }

    Component {
        id: animatedInsertRemove
        AnimatedInsertRemove {
            width: 200
            duration: 300
            Rectangle {
                width: parent.width
                implicitHeight: 60
            }
        }
    }

    Component {
        id: reveal
        RevealHost {
            width: 200
            duration: 300
            Rectangle {
                objectName: "content"
                implicitWidth: 40
                implicitHeight: 60
            }
        }
    }

    Component {
        id: revealAcross
        RevealHost {
            orientation: Qt.Horizontal
            duration: 300
            Rectangle {
                objectName: "content"
                implicitWidth: 40
                implicitHeight: 60
            }
        }
    }

    Component {
        id: rotation
        AnimatedRotation {
            duration: 300
            Item {
                objectName: "child"
                implicitWidth: 24
                implicitHeight: 24
            }
        }
    }

    Component {
        id: stepsRow
        AnimatedStepsRow {
            width: 200
            duration: 300
            Rectangle {
                width: parent.width
                implicitHeight: 58
            }
        }
    }

    Component {
        id: crossFade
        CrossFade {
            width: 300
            height: 100
            duration: 200
            first: Rectangle { objectName: "first"; implicitHeight: 50 }
            second: Rectangle { objectName: "second"; implicitHeight: 80 }
        }
    }

    Component {
        id: column
        AnimatedInsertRemoveColumn {
            width: 300
            horizontalAlignment: Qt.AlignRight
            Rectangle { objectName: "narrow"; width: 40; height: 10 }
            Rectangle { objectName: "wide"; width: 100; height: 10 }
        }
    }

    TestCase {
        name: "Transitions"
        when: windowShown

        // Size over [0, 2/3], opacity over [1/3, 1] by default; both over [0, 1] when full.
        function test_insertRemoveIntervals_data() {
            return [
                { tag: "default at 0", full: false, t: 0, height: 0, opacity: 0 },
                { tag: "default at 1/3", full: false, t: 1 / 3, height: 45, opacity: 0 },
                { tag: "default at 1/2", full: false, t: 0.5, height: 67.5, opacity: 0.25 },
                { tag: "default at 2/3", full: false, t: 2 / 3, height: 90, opacity: 0.5 },
                { tag: "default at 1", full: false, t: 1, height: 90, opacity: 1 },
                { tag: "full at 1/3", full: true, t: 1 / 3, height: 30, opacity: 1 / 3 },
                { tag: "full at 1", full: true, t: 1, height: 90, opacity: 1 }
            ];
        }

        function test_insertRemoveIntervals(data) {
            const item = createTemporaryObject(insertRemove, root, {
                animation: data.t,
                params: data.full ? Motion.fullParams : Motion.defaultParams
            });
            fuzzyCompare(item.height, data.height, 0.01);
            fuzzyCompare(findChild(item, "child").parent.opacity, data.opacity, 0.01);
        }

        function test_hideShow_data() {
            // Half way the ease-in curve has covered 0.3153, which the default size interval
            // stretches to 0.473 of the height.
            return [
                { tag: "hidden before and now", before: false, now: false, a: 0.5, built: false, height: 0 },
                { tag: "hidden, animation ended", before: false, now: false, a: 1, built: false, height: 0 },
                { tag: "shown before and now", before: true, now: true, a: 0, built: true, height: 90 },
                { tag: "appearing, not started", before: false, now: true, a: 0, built: false, height: 0 },
                { tag: "appearing half way", before: false, now: true, a: 0.5, built: true, height: 42.57 },
                { tag: "appeared", before: false, now: true, a: 1, built: true, height: 90 },
                { tag: "disappearing, not started", before: true, now: false, a: 0, built: true, height: 90 },
                { tag: "disappearing half way", before: true, now: false, a: 0.5, built: true, height: 42.57 },
                { tag: "disappeared", before: true, now: false, a: 1, built: false, height: 0 }
            ];
        }

        function test_hideShow(data) {
            const item = createTemporaryObject(hideShow, root, {
                shownBefore: data.before,
                shownNow: data.now,
                animation: data.a
            });
            compare(findChild(item, "child") !== null, data.built);
            fuzzyCompare(item.height, data.height, 0.1);
        }

        function test_hideShowBuildsWhenItStartsToShow() {
            const item = createTemporaryObject(hideShow, root, {
                shownBefore: false, shownNow: true, animation: 0
            });
            compare(findChild(item, "child"), null);
            item.animation = 0.2;
            verify(findChild(item, "child") !== null);
            item.animation = 0;
            compare(item.item, null);
        }

        function test_highlight_data() {
            return [
                { tag: "start", t: 0, opacity: 0 },
                { tag: "fading in", t: 0.1, opacity: 0.5 },
                { tag: "holding", t: 0.5, opacity: 1 },
                { tag: "fading out", t: 0.95, opacity: 0.25 },
                { tag: "end", t: 1, opacity: 0 }
            ];
        }

        function test_highlight(data) {
            const item = createTemporaryObject(highlight, root, { animation: data.t });
            const background = findChild(item, "highlight_background");
            compare(item.height, 40);
            // The colour exists only while it shows.
            if (data.opacity === 0) {
                verify(!background || !background.visible);
                return;
            }
            verify(background);
            verify(background.visible);
            fuzzyCompare(background.opacity, data.opacity, 0.001);
            compare(background.width, 200);
            compare(background.height, 40);
        }

        // A highlight that runs shows its colour and takes it away again once over; the child
        // stays on top of it, as wide as the item.
        function test_highlightComesAndGoes() {
            const item = createTemporaryObject(highlight, root, { animation: 0 });
            compare(findChild(item, "highlight_background"), null);
            item.animation = 0.5;
            const background = findChild(item, "highlight_background");
            verify(background);
            compare(background.opacity, 1);
            verify(item.child);
            compare(item.child.implicitHeight, 40);
            item.animation = 1;
            tryVerify(() => findChild(item, "highlight_background") === null
                      || !findChild(item, "highlight_background").visible);
        }

        function test_animatedInsertRemoveStartsSettled_data() {
            return [
                { tag: "shown", shown: true, value: 1, height: 60 },
                { tag: "hidden", shown: false, value: 0, height: 0 }
            ];
        }

        function test_animatedInsertRemoveStartsSettled(data) {
            const item = createTemporaryObject(animatedInsertRemove, root, { shown: data.shown });
            compare(item.value, data.value);
            compare(item.height, data.height);
            verify(!item.running);
        }

        function test_animatedInsertRemoveRunsBothWays() {
            const item = createTemporaryObject(animatedInsertRemove, root, { shown: false });
            item.shown = true;
            wait(150);
            verify(item.value > 0.1 && item.value < 0.9, "value " + item.value);
            tryCompare(item, "value", 1, 1000);
            compare(item.height, 60);
            item.shown = false;
            tryCompare(item, "value", 0, 1000);
            compare(item.height, 0);
        }

        function test_animatedInsertRemoveZeroDurationJumps() {
            const item = createTemporaryObject(animatedInsertRemove, root, {
                shown: true, duration: 0
            });
            item.shown = false;
            tryCompare(item, "value", 0, 100);
        }

        // Built while shown or on its way only; vertical, it takes the host's width and lends
        // the host its height, grown and faded in over the interval of each.
        function test_revealMakesItsItemOnlyWhileItShows() {
            const item = createTemporaryObject(reveal, root, { shown: false });
            compare(item.item, null);
            compare(item.height, 0);
            item.shown = true;
            verify(item.item !== null);
            const content = findChild(item, "content");
            compare(content.width, 200);
            wait(120);
            verify(item.value > 0.1 && item.value < 0.9, "value " + item.value);
            fuzzyCompare(item.height, 60 * Motion.defaultParams.size(item.value), 0.5);
            fuzzyCompare(content.parent.opacity, Motion.defaultParams.opacity(item.value), 0.05);
            tryCompare(item, "value", 1, 1000);
            compare(item.height, 60);
            compare(content.parent.opacity, 1);
            item.shown = false;
            verify(item.item !== null);
            tryCompare(item, "value", 0, 1000);
            compare(item.item, null);
            compare(item.height, 0);
        }

        function test_revealAcrossKeepsItsItemsSize() {
            const item = createTemporaryObject(revealAcross, root, { shown: false });
            compare(item.width, 0);
            item.shown = true;
            tryCompare(item, "value", 1, 1000);
            compare(item.width, 40);
            compare(item.height, 60);
            compare(findChild(item, "content").width, 40);
        }

        function test_revealMadeShownStandsAtTheEnd() {
            const item = createTemporaryObject(reveal, root, { shown: true, duration: 0 });
            compare(item.value, 1);
            compare(item.height, 60);
            item.shown = false;
            compare(item.value, 0);
            compare(item.item, null);
        }

        function test_rotationTurnsHalfAboutTheCentre() {
            const item = createTemporaryObject(rotation, root, { turned: false });
            const child = findChild(item, "child");
            compare(child.parent.rotation, 0);
            item.turned = true;
            tryCompare(item, "value", 1, 1000);
            compare(child.parent.rotation, 180);
            compare(child.parent.transformOrigin, Item.Center);
        }

        function test_stepsRowEasesInOnBothAxes() {
            const item = createTemporaryObject(stepsRow, root, { shown: false });
            compare(item.height, 0);
            item.shown = true;
            wait(150);
            // Ease-in: behind the linear progress, and height and scale agree.
            verify(item.value < item.progress, item.value + " vs " + item.progress);
            fuzzyCompare(item.height, 58 * item.value, 0.5);
            tryCompare(item, "value", 1, 1000);
            compare(item.height, 58);
        }

        function test_crossFadeStacksIncomingAbove() {
            const item = createTemporaryObject(crossFade, root);
            const first = findChild(item, "first");
            const second = findChild(item, "second");
            for (const view of [first, second]) {
                compare(view.width, 300);
                compare(view.height, 100);
            }
            verify(first.parent.z > second.parent.z);
            item.showSecond = true;
            verify(second.parent.z > first.parent.z);
            tryCompare(first.parent, "visible", false, 1000);
            compare(second.parent.opacity, 1);
            tryCompare(item, "implicitHeight", 80, 1000);
        }

        function test_columnAlignsChildren() {
            const item = createTemporaryObject(column, root);
            const narrow = findChild(item, "narrow");
            const wide = findChild(item, "wide");
            const narrowRight = narrow.mapToItem(item, narrow.width, 0).x;
            const wideRight = wide.mapToItem(item, wide.width, 0).x;
            compare(narrowRight, 300);
            compare(wideRight, 300);
            compare(item.height, 20);
        }
    }
}
