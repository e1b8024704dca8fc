pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The habit editor: creates a habit, or edits one when `habit` is given. It changes no data
// itself; it closes with what it answers its opener (a habit to save, one to plan, or neither), and
// the opener applies that.
AppScreen {
    id: root

    // What the editor is opened with; read once, when the screen is made.
    required property saveHabitArgs arguments

    readonly property SaveHabitForm form: form
    // The question on screen, if any.
    property AskingDialog askingDialog: null

    signal finished(editHabitResult result)

    // The shell's back action (Escape, the back key or mouse button): the form decides whether
    // the screen closes at once or asks first.
    function handleBack(): bool {
        form.back();
        return true;
    }

    objectName: "screen_save_habit"
    font.family: Theme.fontFamily

    // On the back stack the result goes to the opener through the navigation.
    onFinished: result => {
        if (root.StackView.view)
            Navigation.closeWith(result);
    }

    header: TitleBar {
        title: form.title
        showBack: true
        closeOnBack: false
        onBackClicked: form.back()

        TitleBarButton {
            objectName: "save"
            iconName: "save"
            iconColor: enabled ? AppTheme.onPrimary : Qt.rgba(1, 1, 1, 0.5)
            tooltip: L10n.t.save
            enabled: form.canSave
            onClicked: form.save()
        }
    }

    // Ctrl+S saves as the title bar's button does, while this screen is on top.
    Shortcut {
        sequence: "Ctrl+S"
        enabled: form.canSave && (root.StackView.status === StackView.Active
                                  || root.StackView.view === null)
        onActivated: form.save()
    }

    SaveHabitForm {
        id: form
        arguments: root.arguments

        onQuestionAsked: question => {
            root.askingDialog = Dialogs.showAskingDialog(
                root, question.message, question.negativeText, question.positiveText,
                question.title, question.neutralText, answer => {
                    root.askingDialog = null;
                    // The dialog took the focus; the window's back key needs it in the screen.
                    root.forceActiveFocus();
                    form.answer(answer);
                });
        }
        onFinished: result => root.finished(result)
    }

    FocusReveal {
        flickable: list
    }

    Flickable {
        id: list
        objectName: "list"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 2 * column.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            // A wide window keeps the form at a readable width, centred.
            x: Math.max(20, (list.width - column.width) / 2)
            y: 20
            width: Math.min(list.width - 40, WideLayout.maxColumnWidth)
            spacing: 4

            FormTextField {
                id: name
                objectName: "name"
                width: column.width
                label: L10n.t.habit
                placeholderText: L10n.t.habitExample
                maximumLength: form.maxNameLength
                // The keyboard starts in the name, as the editor opens.
                focus: true
                Component.onCompleted: name.text = form.name
                onTextEdited: form.name = name.text
                onAccepted: motivation.forceActiveFocus()
            }

            FormTextField {
                id: motivation
                objectName: "motivation"
                width: column.width
                label: L10n.t.motivation
                placeholderText: L10n.t.motivationExample
                maximumLength: form.maxMotivationLength
                Component.onCompleted: motivation.text = form.motivation
                onTextEdited: form.motivation = motivation.text
                onAccepted: penalty.forceActiveFocus()
            }

            FormParagraphField {
                id: penalty
                objectName: "penalty"
                width: column.width
                label: L10n.t.penalty
                placeholderText: L10n.t.penaltyExample
                maximumLength: form.maxPenaltyLength
                EnterKey.type: Qt.EnterKeyDone
                Component.onCompleted: penalty.text = form.penalty
                onEdited: text => form.penalty = text
            }

            PeriodEditor {
                width: column.width
                form: form
            }

            StepsEditor {
                width: column.width
                form: form
            }

            AnimatedInsertRemove {
                width: column.width
                shown: form.isStartDateFieldVisible
                duration: 300

                StartDateField {
                    width: parent.width
                    form: form
                }
            }

            RedHint {
                width: column.width
                key: "change_start_date_is_reset_progress_hint"
                text: L10n.t.changeStartDateIsResetProgressHint
                shown: form.isStartDateFieldVisible && form.isStartDateChanged
            }

            GradientSelector {
                width: column.width
                form: form
            }

            LettersEditor {
                width: column.width
                form: form
            }

            Row {
                anchors.right: parent.right
                topPadding: 8
                spacing: 8

                Button {
                    objectName: "plan_for_future"
                    visible: form.canPlanForFuture
                    enabled: form.isPlanForFutureEnabled
                    flat: true
                    text: L10n.t.planForFuture
                    font.capitalization: Font.MixedCase
                    highlighted: true
                    onClicked: form.planForFuture()
                }

                Button {
                    objectName: "save_flat_button"
                    enabled: form.canSave
                    flat: true
                    text: L10n.t.save
                    font.capitalization: Font.MixedCase
                    highlighted: true
                    onClicked: form.save()
                }
            }
        }
    }
}
