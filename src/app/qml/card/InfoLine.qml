import QtQuick
import TopWork

// One grey line of facts under a habit's name, with its icon.
TextWithIcon {
    id: root

    // The HabitCard this piece belongs to (its base type: the card names this file).
    required property HabitCardItem card

    size: root.card.sizes.infoTextSize
    color: root.card.grey
}
