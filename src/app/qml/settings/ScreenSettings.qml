pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The settings: theme, colour scheme, language (for developers), backup, background animations,
// staying in the tray for reminders and the density of the habit cards. Every control writes its setting at once; the new density
// reaches the habit lists when the screen is left.
Page {
    id: root

    readonly property bool ru: L10n.ru
    property bool densityApplied: false

    // The habit lists take the density chosen here only now, once.
    function applyDensity() {
        if (root.densityApplied)
            return;
        root.densityApplied = true;
        App.state.applyHabitsDensityFraction();
    }

    objectName: "screen_settings"
    font.family: Theme.fontFamily

    StackView.onRemoved: root.applyDensity()
    Component.onDestruction: root.applyDensity()

    header: TitleBar {
        title: root.ru ? "Настройки" : "Settings"
        showBack: true
    }

    FeatureFlag {
        id: localeSetting
        name: "LOCALE_SETTING"
    }
    FeatureFlag {
        id: dumpFeature
        name: "DUMP"
    }
    TraySetting {
        id: traySetting
    }

    FocusReveal {
        flickable: list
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
            width: list.width
            topPadding: 8
            bottomPadding: 16

            SettingsSwitch {
                objectName: "toggle_theme"
                width: column.width
                text: root.ru ? "Тёмная тема" : "Dark theme"
                checked: AppTheme.dark
                onToggled: AppTheme.toggleDarkTheme()
            }

            FormComboBox {
                id: scheme
                objectName: "color_scheme"
                x: 16
                width: column.width - 32
                label: root.ru ? "Цветовая схема" : "Color Scheme"
                leadingIcon: "palette"
                model: AppTheme.colorSchemesCount
                currentIndex: AppTheme.colorSchemeIndex
                onActivated: index => AppTheme.setColorSchemeIndex(index)

                contentItem: Item {
                    implicitHeight: 36

                    SchemeBox {
                        height: parent.height
                        schemeIndex: scheme.currentIndex
                    }
                }

                delegate: ItemDelegate {
                    id: schemeEntry
                    required property int index
                    objectName: "color_scheme_" + index
                    width: ListView.view ? ListView.view.width : implicitWidth
                    topPadding: 4
                    bottomPadding: 4
                    highlighted: scheme.highlightedIndex === index

                    contentItem: SchemeBox {
                        schemeIndex: schemeEntry.index
                    }
                }
            }

            FormComboBox {
                id: language
                objectName: "language"
                visible: localeSetting.on
                x: 16
                width: column.width - 32
                label: "язык"
                leadingIcon: "translate"
                model: ["ru", "en"]
                currentIndex: L10n.ru ? 0 : 1
                onActivated: index => AppTheme.setLocale(index === 0 ? "ru" : "en")
            }

            MenuSeparator {
                width: column.width
            }

            Column {
                objectName: "dump_section"
                visible: dumpFeature.on
                width: column.width

                DumpWidget {
                    width: parent.width
                }

                MenuSeparator {
                    width: parent.width
                }
            }

            SettingsSwitch {
                objectName: "animate_finished_habit_background"
                width: column.width
                text: root.ru ? "Анимация фона сформированных привычек"
                              : "Formed habits background animation"
                checked: App.state.animateFinishedHabitBackground
                onToggled: App.state.saveAnimateFinishedHabitBackground(checked)
            }

            SettingsSwitch {
                objectName: "animate_open_current_step_background"
                width: column.width
                text: root.ru ? "Анимация фона текущего шага" : "Current step background animation"
                checked: App.state.animateOpenCurrentStepBackground
                onToggled: App.state.saveAnimateOpenCurrentStepBackground(checked)
            }

            SettingsSwitch {
                objectName: "keep_running_in_tray"
                width: column.width
                text: root.ru ? "Работать в трее после закрытия окна, чтобы напоминать"
                              : "Keep running in the tray to show reminders"
                checked: traySetting.keepRunning
                onToggled: traySetting.keepRunning = checked
            }

            MenuSeparator {
                width: column.width
            }

            HabitsDensitySlider {
                width: column.width
            }
        }
    }

    component SchemeBox: Rectangle {
        required property int schemeIndex

        implicitWidth: 160
        implicitHeight: 36
        width: implicitWidth
        color: AppTheme.schemePrimary(schemeIndex)

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "# " + parent.schemeIndex
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
