import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The density control of the settings screen: a slider over the card sizes and a card of a sample
// habit drawn at the chosen density. The value is kept at once; the habit lists take it only when
// the settings screen applies it on leaving.
Column {
    id: root

    // The value shown, 0 the densest card to 1 the roomiest: the slider's, which follows the
    // setting (and keeps following it after the user has moved it).
    readonly property real value: slider.value

    Label {
        objectName: "habits_density_title"
        width: root.width
        padding: 16
        text: (L10n.ru ? "Компактность отображение привычек" : "Compactness of habits")
        font.family: Theme.fontFamily
        font.pixelSize: 16
        wrapMode: Text.Wrap
    }

    Slider {
        id: slider
        objectName: "habits_density_slider"
        width: root.width
        from: 0
        to: 1
        // A move sets the value from inside the slider, which leaves this binding in place.
        value: App.state ? App.state.habitsDensityFraction : 1
        onMoved: {
            if (App.state)
                App.state.setHabitsDensityFraction(slider.value);
        }

        // Drawn here: the style's handle carries its shadow in a layer, which the software
        // renderer leaves out, so the handle would vanish there.
        handle: Rectangle {
            objectName: "habits_density_handle"
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: slider.Material.accentColor
            scale: slider.pressed ? 1.2 : 1

            Behavior on scale {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }

    Item {
        width: 1
        height: 12
    }

    HabitCard {
        objectName: "demo_habit"
        width: root.width
        // Read again when the language changes: the sample speaks the catalogue's language.
        habit: {
            void L10n.localeName;
            return DemoHabits.habits()[1];
        }
        sizes: HabitCards.sizes(root.value)
        expanded: true
        interactive: false
        animateFinishedHabitBackground: false
        animateOpenCurrentStepBackground: false
    }
}
