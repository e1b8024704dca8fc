pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// How to move all data to another device: a picture of the steps, the steps in words with the
// running version, and the save and restore buttons.
Page {
    id: root

    readonly property bool ru: L10n.ru
    readonly property string version: widget.actions.versionName

    objectName: "screen_dump_instruction"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: root.ru ? "Резервная копия" : "Backup"
        showBack: true
    }

    Flickable {
        id: list
        objectName: "list"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            // Lines of a readable length on a wide window.
            width: Math.min(list.width - 40, 720)
            x: Math.max(20, (list.width - column.width) / 2)
            topPadding: 20
            bottomPadding: 20
            spacing: 16

            AnimatedImage {
                objectName: "dump_gif"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(column.width, sourceSize.width)
                height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
                source: "qrc:/assets/dump.gif"
                fillMode: Image.PreserveAspectFit
                playing: root.visible
            }

            Label {
                objectName: "dump_instruction_heading"
                width: column.width
                text: root.ru ? "Как сделать резервную копию и восстановить её на другом устройстве"
                              : "How to make backup and restore it on another device"
                font.pixelSize: 16
                font.bold: true
                wrapMode: Text.Wrap
            }

            Label {
                objectName: "dump_instruction_text"
                width: column.width
                font.pixelSize: 16
                wrapMode: Text.Wrap
                // Seven paragraphs with a blank line between them.
                text: root.ru
                      ? "1. На старом устройстве откройте экран настроек и найдите раздел «Резервная копия»." + "\n\n"
                      + "2. Нажмите «Сохранить» и в появившемся окне выберите удобный для Вас способ сохранения файла резервной копии." + "\n\n"
                      + "3. Убедитесь, что версия приложения Top Work на новом устройстве, где Вы хотите восстановить данные, совпадает с версией приложения на старом устройстве, где была сделана резервная копия. Текущая версия " + root.version + "." + "\n\n"
                      + "4. На новом устройстве нажмите «Восстановить» в разделе «Резервная копия»." + "\n\n"
                      + "5. Выберите файл с резервной копией, который Вы сохранили ранее." + "\n\n"
                      + "6. Подтвердите восстановление резервной копии в появившемся диалоге." + "\n\n"
                      + "7. Продолжайте формировать привычки на Вашем новом устройстве. Вы ЧЕМПИОН!"
                      : "1. On old device open settings screen and find \"Backup\" section." + "\n\n"
                      + "2. Press \"Save\" and in the window that appears, select the convenient for You method of saving the backup file." + "\n\n"
                      + "3. Make sure that version of Top Work application on new device where You want to restore data is same as application's version on old device where backup was made. Current version is " + root.version + "." + "\n\n"
                      + "4. On new device press \"Restore\" in \"Backup\" section." + "\n\n"
                      + "5. Select the file with backup that You saved before." + "\n\n"
                      + "6. Confirm the dump restoration in the dialog that appears." + "\n\n"
                      + "7. Continue to form habits on Your new device. You are doing a TOP WORK!"
            }

            DumpWidget {
                id: widget
                isCompact: true
                x: -8
            }
        }
    }
}
