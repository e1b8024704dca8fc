pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// Stars for a rating, then either the way to the store or a short text to us, then thanks. The
// texts are Russian in every language.
Item {
    id: root

    readonly property bool dark: root.Material.theme === Material.Dark
    readonly property alias form: form

    objectName: "rate_us"
    implicitHeight: frame.height + 2 * 8

    RateUsForm {
        id: form
    }

    Rectangle {
        id: frame
        x: 8
        y: 8
        width: root.width - 2 * 8
        height: panel.implicitHeight + 2 * 8
        radius: 2
        color: "transparent"
        border.width: 1
        border.color: Theme.greyColor(root.dark)

        Column {
            id: panel
            x: 8
            y: 8
            width: frame.width - 2 * 8
            opacity: 1 - thanks.opacity

            Column {
                width: panel.width
                visible: form.showStars
                spacing: 8

                Label {
                    width: parent.width
                    text: "Пожалуйста, оцените приложение"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    Repeater {
                        model: 5

                        ToolButton {
                            id: star
                            required property int index
                            readonly property int stars: star.index + 1

                            objectName: "star_" + star.stars
                            // Once rated, the stars only show the rating.
                            enabled: form.rating === 0 && !form.thanked
                            padding: 8
                            topInset: 0
                            bottomInset: 0
                            flat: true
                            onClicked: form.rate(star.stars)

                            contentItem: MaterialIcon {
                                size: 42
                                text: form.rating >= star.stars ? "star" : "star_border"
                                color: form.rating > 0 ? root.Material.accent
                                                       : root.Material.foreground
                            }
                        }
                    }
                }
            }

            // The part under the stars opens once a rating is chosen.
            Item {
                id: under
                objectName: "rate_us_under"
                readonly property bool shown: form.showStoreButton || form.showTextForm
                property real value: under.shown ? 1 : 0

                width: panel.width
                height: details.implicitHeight * under.value
                opacity: under.value
                clip: under.value < 1

                // The panel of a user who has rated opens with the text form in place.
                Behavior on value {
                    enabled: !form.openedDone
                    NumberAnimation {
                        duration: 400
                        easing.type: Easing.InOutQuad
                    }
                }

                Column {
                    id: details
                    width: panel.width
                    spacing: 8

                    Column {
                        width: details.width
                        visible: form.showStoreButton
                        spacing: 8

                        Label {
                            width: parent.width
                            text: "Спасибо за оценку! Мы будет очень рады, если Вы оставите отзыв в Google Play."
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                        }

                        AccentButton {
                            objectName: "rate_us_store"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "Оставить отзыв"
                            onClicked: form.leaveStoreReview()
                        }
                    }

                    Column {
                        width: details.width
                        visible: form.showTextForm
                        spacing: 8

                        Item {
                            width: 1
                            // The gap under the stars; the panel of a user who has rated
                            // starts with the text.
                            height: form.thanksForRating ? 12 - 8 : 0
                            visible: form.thanksForRating
                        }

                        Label {
                            objectName: "feedback_prompt"
                            width: parent.width
                            text: (form.thanksForRating ? "Спасибо за оценку! " : "")
                                  + "Напишите нам, как мы можем сделать приложение лучше"
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                        }

                        Row {
                            width: parent.width
                            spacing: 8

                            MaterialIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "feedback"
                                color: root.Material.hintTextColor
                            }

                            TextArea {
                                id: field
                                objectName: "feedback_text"
                                width: parent.width - Theme.iconSize - 8
                                placeholderText: "Ваш отзыв"
                                wrapMode: TextEdit.Wrap
                                font.family: Theme.fontFamily
                                enabled: !form.thanked
                                // One line of at most a hundred characters: a pasted text is cut
                                // (never inside a character) and loses its line breaks.
                                onTextChanged: {
                                    const cleaned = form.fitText(field.text);
                                    if (cleaned !== field.text) {
                                        field.text = cleaned;
                                        field.cursorPosition = cleaned.length;
                                    }
                                }
                                // A paste inserts only what fits: the field's own paste would
                                // first lay out the whole clipboard, and a long text without
                                // blanks holds the window for minutes.
                                Keys.onPressed: event => {
                                    if (!event.matches(StandardKey.Paste))
                                        return;
                                    event.accepted = true;
                                    FormText.paste(field, form.maxLength);
                                }
                                // The keyboard's done action sends whatever is written.
                                Keys.onReturnPressed: form.send(field.text)
                                Keys.onEnterPressed: form.send(field.text)
                            }
                        }

                        AccentButton {
                            objectName: "feedback_send"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "Отправить"
                            enabled: form.canSend(field.text) && !form.thanked
                            onClicked: form.send(field.text)
                        }
                    }
                }
            }
        }

        Label {
            id: thanks
            objectName: "rate_us_thanks"
            anchors.centerIn: parent
            width: frame.width - 2 * 8
            text: "Спасибо за отзыв!"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 24
            opacity: form.thanked ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 500
                }
            }
        }
    }
}
