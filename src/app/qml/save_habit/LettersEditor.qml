pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The letters the steps show: a word typed or chosen from the language's words, or a hidden
// motivational phrase drawn at random.
Column {
    id: root

    required property SaveHabitForm form

    Item {
        width: root.width
        height: hidden.height

        MaterialIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            text: "visibility_off"
            color: root.Material.hintTextColor
        }

        SwitchDelegate {
            id: hidden
            objectName: "hidden_letters"
            anchors.left: icon.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            leftPadding: 0
            rightPadding: 0
            text: L10n.t.hiddenMotivationalPhrase
            // Delegates take no focus by default; Tab reaches the switch, Space toggles it.
            focusPolicy: Qt.TabFocus
            font.family: Theme.fontFamily
            checked: root.form.lettersHidden
            onToggled: root.form.lettersHidden = checked
            // The title wraps rather than lose its end in a narrow window ("Скрытая
            // мотивирующая фраза" does not fit one line at 360 pixels).
            contentItem: Label {
                objectName: "hidden_letters_title"
                text: hidden.text
                font: hidden.font
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                rightPadding: hidden.indicator.width + hidden.spacing
                color: hidden.enabled ? hidden.Material.foreground : hidden.Material.hintTextColor
            }
            // The style gives the handle a shadow whatever its elevation; flat, a white handle
            // needs an edge on a light page.
            Component.onCompleted: {
                const handle = hidden.indicator["handle"];
                Shadows.flatten(handle, Qt.rgba(0, 0, 0, 0.25));
            }
        }
    }

    AnimatedInsertRemove {
        width: root.width
        shown: !root.form.lettersHidden
        duration: 300

        FormParagraphField {
            id: field
            objectName: "letters"
            width: parent.width
            label: L10n.t.letters
            placeholderText: L10n.t.letters
            maximumLength: root.form.maxLettersLength
            trailingSpace: menuButton.width
            Component.onCompleted: field.text = root.form.lettersFieldText
            onEdited: text => root.form.lettersFieldText = text

            FieldMenuButton {
                id: menuButton
                objectName: "letters_popup"
                anchors.right: parent.right
                y: field.topPadding + 2
                entries: root.form.lettersWords
                entryPrefix: "letters_popup_"
                onChosen: entry => {
                    root.form.lettersFieldText = entry;
                    field.text = entry;
                }
            }
        }
    }
}
