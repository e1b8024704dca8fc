import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The extended floating button that opens the story form, shown while publishing is allowed;
// once the form closes after publishing it says so.
RoundButton {
    id: root

    // This button opened the form that is open now.
    property bool awaiting: false

    objectName: "create_story"
    visible: Stories.canCreateStory
    implicitHeight: 48
    leftPadding: 16
    rightPadding: 20
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    radius: height / 2
    highlighted: true
    font.family: Theme.fontFamily
    Material.elevation: Shadows.elevation(6)

    contentItem: Row {
        spacing: 12

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            text: "edit"
            color: root.Material.primaryHighlightedTextColor
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.storiesCreateStory
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
            color: root.Material.primaryHighlightedTextColor
        }
    }

    onClicked: {
        if (Navigation.open("/create_story"))
            root.awaiting = true;
    }

    Connections {
        target: Stories
        function onCreateStoryScreenClosed(published: bool) {
            if (!root.awaiting)
                return;
            root.awaiting = false;
            if (published)
                Snackbars.show(L10n.t.storiesStoryCreated, "", null, 0, "story_created");
        }
    }
}
