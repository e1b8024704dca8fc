import QtQuick
import TopWork

// Offers the newer version of the mobile application. The texts are Russian in every language.
HeaderPanel {
    id: root

    signal downloadClicked()

    objectName: "download_update"
    actionObjectName: "download_update_button"
    icon: "file_download"
    heading: "Доступно обновление"
    text: "В Play Market доступна новая версия Top Work."
    actionText: "Скачать"
    onActionClicked: root.downloadClicked()
}
