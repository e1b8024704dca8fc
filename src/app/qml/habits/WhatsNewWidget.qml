import QtQuick
import TopWork

// Announces what the new version brings and leads to the news.
HeaderPanel {
    id: root

    signal openNewsClicked()

    objectName: "whats_new"
    actionObjectName: "open_news"
    icon: "new_releases"
    heading: L10n.ru ? "В новой версии" : "In the new version"
    text: L10n.ru ? "* Сохранение и восстановление резервной копии из файла.\n"
                    + "* Более гибкая настройка компактности привычек.\n"
                    + "* Top Work на ПК Linux."
                  : "* Save and restore backup from file.\n"
                    + "* More flexible setting of habits compactness.\n"
                    + "* Top Work on Linux PC."
    actionText: L10n.ru ? "Открыть новости" : "Open news"
    onActionClicked: root.openNewsClicked()
}
