import QtQuick
import QtQuick.Controls
import TopWork

// Stands in for a screen that is not built yet: its title bar (the page's title) with the way
// back.
Page {
    id: root

    header: TitleBar {
        title: root.title
        showBack: true
    }

    SectionPlaceholder {
        anchors.fill: parent
        icon: "construction"
        text: (L10n.ru ? "Скоро" : "Coming soon")
    }
}
