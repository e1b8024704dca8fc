pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import TopWork

// The dialog that names a new planned habit or renames one. `finished` carries the plan to keep
// (its id, the trimmed name) or undefined when the dialog was closed without saving.
Dialog {
    id: root

    // The plan being renamed, or undefined for a new one.
    property var editedPlan: undefined
    required property FutureHabitsController controller
    // The plan the dialog makes, its id as the state has it.
    property futureHabit plan
    property string text: ""
    readonly property bool canSave: root.controller.canSave(root.text)
    property var answer: undefined

    signal finished(var plan)

    function save() {
        if (!root.canSave)
            return;
        root.answer = root.controller.renamed(root.plan, root.text);
        root.close();
    }

    objectName: "future_habit_dialog"
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    leftMargin: Theme.dialogHorizontalInset
    rightMargin: Theme.dialogHorizontalInset
    topMargin: Theme.dialogVerticalInset
    bottomMargin: Theme.dialogVerticalInset
    width: Math.min(Theme.dialogBodyMaxWidth + root.leftPadding + root.rightPadding,
                    Overlay.overlay ? Overlay.overlay.width - 2 * Theme.dialogHorizontalInset
                                    : Theme.dialogBodyMaxWidth)
    font.family: Theme.fontFamily
    Material.elevation: Shadows.elevation(24)

    Component.onCompleted: {
        if (root.editedPlan !== undefined && root.editedPlan !== null) {
            root.plan = root.editedPlan;
            root.text = root.editedPlan.name;
        } else {
            root.plan = root.controller.newPlan();
        }
        field.text = root.text;
    }
    onOpened: field.forceActiveFocus()
    onClosed: root.finished(root.answer)

    DialogContent {
        anchors.fill: parent

        Label {
            objectName: "future_habit_dialog_title"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: (root.editedPlan !== undefined && root.editedPlan !== null)
                  ? (L10n.ru ? "Редактирование планируемой привычки" : "Edit planned habit")
                  : (L10n.ru ? "Новая планируемая привычка" : "New planned habit")
            font.pixelSize: 20
        }

        Item {
            implicitHeight: 12
        }

        TextArea {
            id: field
            objectName: "future_habit_name"
            Layout.fillWidth: true
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            placeholderText: L10n.ru ? "например, чистить зубы" : "e.g., brushing teeth"
            font.pixelSize: 16
            topPadding: 16
            bottomPadding: 16
            leftPadding: 12
            rightPadding: 12

            // One line: Enter saves (when there is something to save) and adds no line break.
            Keys.onReturnPressed: event => {
                event.accepted = true;
                root.save();
            }
            Keys.onEnterPressed: event => {
                event.accepted = true;
                root.save();
            }
            Keys.onTabPressed: event => {
                event.accepted = true;
                saveButton.forceActiveFocus(Qt.TabFocusReason);
            }
            // A paste inserts only what fits: the field's own paste would first lay out the whole
            // clipboard, and a long text without blanks (a copied backup) holds the window for
            // minutes before the limit below cuts it.
            Keys.onPressed: event => {
                if (!event.matches(StandardKey.Paste))
                    return;
                event.accepted = true;
                FormText.paste(field, root.controller.maxNameLength);
            }

            onTextChanged: {
                const fitted = root.controller.fitName(field.text);
                if (fitted !== field.text) {
                    const cursor = Math.min(field.cursorPosition, fitted.length);
                    field.text = fitted;
                    field.cursorPosition = cursor;
                    return;
                }
                root.text = field.text;
                root.controller.checkDiagnostics(field.text);
            }

            background: Rectangle {
                implicitHeight: 56
                radius: 4
                color: "transparent"
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? AppTheme.primary : field.Material.hintTextColor
            }

            // The label sits on the border, over a patch of the dialog's colour.
            Label {
                objectName: "future_habit_name_label"
                x: 8
                y: -height / 2
                leftPadding: 4
                rightPadding: 4
                text: L10n.ru ? "Привычка" : "Habit"
                font.pixelSize: 12
                color: field.activeFocus ? AppTheme.primary : field.Material.hintTextColor
                background: Rectangle {
                    color: root.Material.dialogColor
                }
            }
        }

        Label {
            objectName: "future_habit_name_counter"
            Layout.alignment: Qt.AlignRight
            text: field.length + "/128"
            font.pixelSize: 12
            color: field.Material.hintTextColor
        }
    }

    footer: Item {
        implicitWidth: saveButton.implicitWidth + 16
        implicitHeight: saveButton.implicitHeight + 16

        Button {
            id: saveButton
            objectName: "future_habit_save"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            enabled: root.canSave
            text: L10n.ru ? "Сохранить" : "Save"
            Material.foreground: AppTheme.primary
            onClicked: root.save()
        }
    }
}
