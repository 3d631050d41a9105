import QtQuick
import QtQuick.Dialogs
import Brackwyn

ScreenFrame {
    id: settings
    screen: "SettingsGUI"
    titleKey: "TITLE_SETTINGS"
    backgroundName: "settings"
    readonly property var sound: node.child("soundToggle")
    readonly property var language: node.child("languageDropdown")
    readonly property var healType: node.child("healTypeToggle")
    readonly property var healGold: node.child("healTypeGold")
    readonly property var healEnergy: node.child("healTypeEnergy")
    readonly property var healInput: node.child("healInput")
    readonly property var textSize: node.child("textSize")
    readonly property var reduceMotion: node.child("reduceMotionToggle")
    // Two controls side by side in a card share its inner width, this far apart.
    readonly property int pairGap: 24
    function halfOf(card) { return (card.width - 2 * card.padding - pairGap) / 2 }
    // The open language list belongs to this visit of the screen only.
    onVisibleChanged: if (!visible) languageList.visible = false

    component RowLabel: Text {
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: true
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
        verticalAlignment: Text.AlignVCenter
        style: Text.Outline
        styleColor: "#a0000000"
    }
    component Choice: Rectangle {
        id: choice
        property bool chosen: false
        property string label: ""
        property string icon: ""
        signal tapped()
        radius: Theme.radius
        color: chosen ? Theme.goldDark : (choiceArea.pressed ? Theme.panelEdge : Theme.panelLight)
        border.color: chosen || choiceArea.pressed ? Theme.gold : Theme.panelEdge
        border.width: 4
        Row {
            anchors.centerIn: parent
            spacing: 14
            Image { visible: choice.icon !== ""; source: choice.icon; width: 56; height: 56; sourceSize: Qt.size(56, 56); anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: choice.label
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
                // Room for the icon only where there is one; a long label shrinks before it elides.
                width: Math.min(implicitWidth, choice.width - (choice.icon !== "" ? 110 : 30))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                elide: Text.ElideRight
            }
        }
        MouseArea { id: choiceArea; anchors.fill: parent; onClicked: choice.tapped() }
    }

    // The page scrolls once its cards outgrow the screen.
    Flickable {
        id: page
        objectName: "SettingsGUI/page"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: cards.height
        boundsBehavior: Flickable.StopAtBounds
        onVisibleChanged: if (!visible) contentY = 0

        Column {
            id: cards
            width: page.width
            spacing: 26

            SectionCard {
                width: parent.width
                height: 570
                Column {
                    anchors.fill: parent
                    spacing: 16
                    Item {
                        width: parent.width; height: 110
                        Image {
                            id: soundIcon
                            source: Game.picture(settings.sound && settings.sound.isOn ? "ui/sound_on" : "ui/sound_off")
                            width: 80; height: 80; sourceSize: Qt.size(80, 80)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        RowLabel {
                            objectName: "SettingsGUI/soundLabel"
                            anchors { left: soundIcon.right; leftMargin: 20; right: soundSwitch.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            text: Game.tr("SETTINGS_SOUND", Game.languageRevision)
                        }
                        SettingsSwitch {
                            id: soundSwitch
                            objectName: "SettingsGUI/soundToggle"
                            node: settings.sound
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        }
                    }
                    VolumeSlider {
                        width: parent.width
                        node: settings.node.child("musicSlider")
                        label: Game.tr("SETTINGS_MUSIC", Game.languageRevision)
                        icon: Game.picture("ui/music")
                        opacity: settings.sound && settings.sound.isOn ? 1 : 0.5
                    }
                    VolumeSlider {
                        width: parent.width
                        node: settings.node.child("effectsSlider")
                        label: Game.tr("SETTINGS_EFFECTS", Game.languageRevision)
                        icon: Game.picture("ui/effects")
                        opacity: settings.sound && settings.sound.isOn ? 1 : 0.5
                    }
                    Item {
                        width: parent.width; height: 120
                        RowLabel {
                            anchors { left: parent.left; right: languageButton.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            text: Game.tr("SETTINGS_LANGUAGE", Game.languageRevision)
                        }
                        GameButton {
                            id: languageButton
                            objectName: "SettingsGUI/languageDropdown"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: 460; height: 116
                            label: (settings.language ? settings.language.caption : "") + "  \u25BE"
                            onTapped: languageList.visible = true
                        }
                    }
                }
            }

            SectionCard {
                width: parent.width
                height: 300
                Column {
                    anchors.fill: parent
                    spacing: 18
                    Item {
                        width: parent.width; height: 110
                        Image {
                            id: textIcon
                            source: Game.picture("ui/text_size")
                            width: 72; height: 72; sourceSize: Qt.size(72, 72)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        RowLabel {
                            anchors { left: textIcon.right; leftMargin: 18; right: sizes.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            text: Game.tr("SETTINGS_TEXT_SIZE", Game.languageRevision)
                        }
                        Row {
                            id: sizes
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            spacing: 14
                            Repeater {
                                model: settings.textSize ? settings.textSize.options : []
                                Choice {
                                    objectName: "SettingsGUI/textSize/" + index
                                    width: 164; height: 100
                                    chosen: settings.textSize.selected === index
                                    label: modelData
                                    onTapped: settings.textSize.pick(index)
                                }
                            }
                        }
                    }
                    Item {
                        width: parent.width; height: 110
                        Image {
                            id: motionIcon
                            source: Game.picture("ui/reduce_motion")
                            width: 72; height: 72; sourceSize: Qt.size(72, 72)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        RowLabel {
                            anchors { left: motionIcon.right; leftMargin: 18; right: motionSwitch.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            text: Game.tr("SETTINGS_REDUCE_MOTION", Game.languageRevision)
                        }
                        SettingsSwitch {
                            id: motionSwitch
                            objectName: "SettingsGUI/reduceMotionToggle"
                            node: settings.reduceMotion
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }

            SectionCard {
                id: healing
                width: parent.width
                height: 380
                Column {
                    anchors.fill: parent
                    spacing: 18
                    RowLabel {
                        width: parent.width; height: 60
                        text: Game.tr("SETTINGS_HEAL_TYPE", Game.languageRevision)
                    }
                    Row {
                        spacing: settings.pairGap
                        Choice {
                            objectName: "SettingsGUI/healTypeGold"
                            width: settings.halfOf(healing); height: 110
                            chosen: settings.healGold ? settings.healGold.shown : false
                            label: Game.tr("HEAL_TYPE_GOLD", Game.languageRevision)
                            icon: Game.picture("ui/gold")
                            onTapped: settings.healType.toggle(false)
                        }
                        Choice {
                            objectName: "SettingsGUI/healTypeEnergy"
                            width: settings.halfOf(healing); height: 110
                            chosen: settings.healEnergy ? settings.healEnergy.shown : false
                            label: Game.tr("HEAL_TYPE_ENERGY", Game.languageRevision)
                            icon: Game.picture("ui/energy")
                            onTapped: settings.healType.toggle(true)
                        }
                    }
                    Item {
                        width: parent.width; height: 110
                        RowLabel {
                            anchors { left: parent.left; right: healField.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            text: Game.tr("SETTINGS_AUTO_HEAL", Game.languageRevision)
                        }
                        Rectangle {
                            id: healField
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: 220; height: 100
                            radius: Theme.radius
                            color: "#0a0f1c"
                            border.color: healEdit.activeFocus ? Theme.gold : Theme.panelEdge
                            border.width: 4
                            TextInput {
                                id: healEdit
                                objectName: "SettingsGUI/healInput"
                                anchors.fill: parent
                                anchors.margins: 12
                                text: settings.healInput ? settings.healInput.text : ""
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.large
                                font.bold: true
                                horizontalAlignment: TextInput.AlignHCenter
                                verticalAlignment: TextInput.AlignVCenter
                                inputMethodHints: Qt.ImhDigitsOnly
                                validator: IntValidator { bottom: 0; top: 999 }
                                maximumLength: 3
                                onEditingFinished: {
                                    if (settings.healInput) settings.healInput.submit(text)
                                    focus = false
                                }
                                onVisibleChanged: if (!visible) focus = false
                            }
                        }
                    }
                }
            }

            SectionCard {
                id: online
                width: parent.width
                height: 590
                title: Game.tr("SETTINGS_ONLINE", Game.languageRevision)
                readonly property real half: settings.halfOf(online)
                Column {
                    anchors.fill: parent
                    spacing: 24
                    RowLabel {
                        objectName: "SettingsGUI/accountText"
                        width: parent.width; height: 56
                        text: settings.node.child("accountText").text
                        color: Theme.textDim
                        font.pixelSize: Theme.small
                    }
                    GameButton {
                        objectName: "SettingsGUI/playGamesLogin"
                        visible: node ? node.shown : false
                        width: parent.width; height: 110
                        node: settings.node.child("playGamesLogin")
                        label: Game.tr("SIGN_IN", Game.languageRevision)
                        tone: Theme.goldDark
                    }
                    GameButton {
                        objectName: "SettingsGUI/playGamesLogout"
                        visible: node ? node.shown : false
                        width: parent.width; height: 110
                        node: settings.node.child("playGamesLogout")
                        label: Game.tr("SIGN_OUT", Game.languageRevision)
                    }
                    Grid {
                        columns: 2
                        spacing: settings.pairGap
                        Repeater {
                            model: [
                                { path: "cloudSaveBtn", key: "CLOUD_SAVE_BUTTON", icon: "cloud" },
                                { path: "cloudLoadBtn", key: "CLOUD_LOAD_BUTTON", icon: "cloud" },
                                { path: "achievementsBtn", key: "ACHIEVEMENTS", icon: "trophy" },
                                { path: "leaderboardsBtn", key: "LEADERBOARDS", icon: "chart" }
                            ]
                            GameButton {
                                objectName: "SettingsGUI/" + modelData.path
                                width: online.half; height: 110
                                node: settings.node.child(modelData.path)
                                label: Game.tr(modelData.key, Game.languageRevision)
                                icon: Game.picture("ui/" + modelData.icon)
                                fontSize: Theme.small
                            }
                        }
                    }
                }
            }

            SectionCard {
                id: saves
                width: parent.width
                height: 230
                title: Game.tr("SAVE_SECTION", Game.languageRevision)
                readonly property real third: (width - 2 * padding - 2 * buttons.spacing) / 3
                Row {
                    id: buttons
                    anchors.fill: parent
                    spacing: 20
                    GameButton {
                        objectName: "SettingsGUI/backupsBtn"
                        width: saves.third; height: 110
                        node: settings.node.child("backupsBtn")
                        label: Game.tr("BACKUPS_BUTTON", Game.languageRevision)
                        fontSize: Theme.small
                    }
                    GameButton {
                        objectName: "SettingsGUI/exportBtn"
                        width: saves.third; height: 110
                        label: Game.tr("EXPORT_SAVE", Game.languageRevision)
                        fontSize: Theme.small
                        onTapped: exportDialog.open()
                    }
                    GameButton {
                        objectName: "SettingsGUI/importBtn"
                        width: saves.third; height: 110
                        label: Game.tr("IMPORT_SAVE", Game.languageRevision)
                        fontSize: Theme.small
                        onTapped: importDialog.open()
                    }
                }
            }

            SectionCard {
                id: links
                width: parent.width
                height: 400
                readonly property real half: settings.halfOf(links)
                Grid {
                    anchors.fill: parent
                    columns: 2
                    spacing: 20
                    Repeater {
                        model: [
                            { path: "rateBtn", key: "LINK_RATE" },
                            { path: "moreGamesBtn", key: "LINK_MORE_GAMES" },
                            { path: "otherGameBtn", key: "LINK_OTHER_GAME" },
                            { path: "discordBtn", key: "LINK_DISCORD" },
                            { path: "termsBtn", key: "LINK_TERMS" },
                            { path: "privacyBtn", key: "LINK_PRIVACY" }
                        ]
                        GameButton {
                            objectName: "SettingsGUI/" + modelData.path
                            width: links.half; height: 98
                            node: settings.node.child(modelData.path)
                            label: Game.tr(modelData.key, Game.languageRevision)
                            icon: Game.picture("ui/link")
                            // A notch smaller: the longest link names must fit half a row.
                            fontSize: Theme.small - 4
                            tone: "#1d2a44"
                        }
                    }
                }
            }
        }
    }

    // The platform's own file dialogs; the game reads and writes the file the player picks.
    FileDialog {
        id: exportDialog
        objectName: "SettingsGUI/exportDialog"
        title: Game.tr("EXPORT_SAVE", Game.languageRevision)
        fileMode: FileDialog.SaveFile
        acceptLabel: Game.tr("EXPORT_SAVE", Game.languageRevision)
        defaultSuffix: "json"
        nameFilters: ["Brackwyn RPG (*.json)"]
        currentFolder: Game.documentsFolder
        selectedFile: currentFolder + "/brackwyn-save.json"
        onAccepted: Game.exportSave(selectedFile)
    }
    FileDialog {
        id: importDialog
        objectName: "SettingsGUI/importDialog"
        title: Game.tr("IMPORT_SAVE", Game.languageRevision)
        fileMode: FileDialog.OpenFile
        acceptLabel: Game.tr("IMPORT_SAVE", Game.languageRevision)
        nameFilters: ["Brackwyn RPG (*.json)", "* (*)"]
        currentFolder: Game.documentsFolder
        onAccepted: Game.importSave(selectedFile)
    }

    // The language list opens over the settings; picking an entry tells the game.
    Item {
        id: languageList
        visible: false
        parent: settings
        anchors.fill: parent
        z: 5
        Rectangle {
            anchors.fill: parent
            color: Theme.overlay
            MouseArea { anchors.fill: parent; onClicked: languageList.visible = false }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 760
            height: options.height + 80
            radius: 36
            color: Theme.panel
            border.color: Theme.gold
            border.width: 5
            Column {
                id: options
                anchors.centerIn: parent
                spacing: 16
                Text {
                    width: 660
                    text: Game.tr("SETTINGS_LANGUAGE", Game.languageRevision)
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.large
                    font.bold: true
                }
                Repeater {
                    model: settings.language ? settings.language.options : []
                    GameButton {
                        objectName: "SettingsGUI/languageDropdown/" + index
                        width: 660; height: 112
                        label: modelData
                        tone: settings.language && settings.language.selected === index ? Theme.goldDark : Theme.panelLight
                        onTapped: {
                            languageList.visible = false
                            settings.language.pick(index)
                        }
                    }
                }
            }
        }
    }
}
