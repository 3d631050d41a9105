import QtQuick
import Brackwyn

// The service's sign-in prompt over the game: pick or type an account name.
Item {
    id: prompt
    anchors.fill: parent
    visible: Services.promptOpen
    readonly property ServicesTheme look: ServicesTheme {}
    readonly property string typed: nameField.text.trim()

    // The field starts empty, the known accounts beside it, so typing never appends to a name.
    // Closing drops the field's focus first: a hidden field still focused in its scope would swallow the back key.
    function showOrHide() {
        if (visible) {
            nameField.text = ""
            nameField.forceActiveFocus()
        } else {
            nameField.focus = false
        }
    }
    onVisibleChanged: showOrHide()
    // Built by its loader only when it first opens, already visible.
    Component.onCompleted: if (visible) showOrHide()

    Rectangle {
        anchors.fill: parent
        color: prompt.look.scrim
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        objectName: "ServicesSignInPrompt"
        width: 920
        height: content.implicitHeight + 120
        anchors.centerIn: parent
        radius: 44
        color: prompt.look.card

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 60 }
            spacing: 36

            Row {
                spacing: 24
                Rectangle {
                    width: 84; height: 84; radius: 42
                    color: prompt.look.accent
                    Text {
                        anchors.centerIn: parent
                        text: "\u25B6"
                        color: "white"
                        font.pixelSize: 40
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Game Services"
                    color: prompt.look.inkDim
                    font.family: prompt.look.fontFamily
                    font.pixelSize: prompt.look.body
                }
            }
            Text {
                text: "Sign in"
                color: prompt.look.ink
                font.family: prompt.look.fontFamily
                font.pixelSize: prompt.look.heading
                font.bold: true
            }
            Text {
                width: parent.width
                text: "Choose an account to continue to Brackwyn RPG. Progress, achievements and leaderboards follow the account to every device."
                wrapMode: Text.WordWrap
                color: prompt.look.inkDim
                font.family: prompt.look.fontFamily
                font.pixelSize: prompt.look.caption
                lineHeight: 1.15
            }
            Flow {
                width: parent.width
                spacing: 20
                visible: Services.accounts.length > 0
                Repeater {
                    model: Services.accounts
                    delegate: Rectangle {
                        required property string modelData
                        readonly property bool picked: prompt.typed === modelData
                        width: chipText.implicitWidth + 110
                        height: 96
                        radius: 48
                        color: picked ? prompt.look.accentSoft : (chipArea.pressed ? prompt.look.page : prompt.look.card)
                        border.color: picked ? prompt.look.accent : prompt.look.line
                        border.width: 3
                        Rectangle {
                            x: 18; anchors.verticalCenter: parent.verticalCenter
                            width: 60; height: 60; radius: 30
                            color: prompt.look.accent
                            Text {
                                anchors.centerIn: parent
                                text: modelData.charAt(0).toUpperCase()
                                color: "white"
                                font.family: prompt.look.fontFamily
                                font.pixelSize: 32
                                font.bold: true
                            }
                        }
                        Text {
                            id: chipText
                            x: 92; anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            color: prompt.look.ink
                            font.family: prompt.look.fontFamily
                            font.pixelSize: prompt.look.caption
                        }
                        MouseArea {
                            id: chipArea
                            anchors.fill: parent
                            onClicked: nameField.text = modelData
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 124
                radius: 18
                color: prompt.look.page
                border.color: nameField.activeFocus ? prompt.look.accent : prompt.look.line
                border.width: nameField.activeFocus ? 5 : 3
                TextInput {
                    id: nameField
                    objectName: "ServicesSignInPrompt/name"
                    anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: Services.maxAccountName
                    color: prompt.look.ink
                    font.family: prompt.look.fontFamily
                    font.pixelSize: prompt.look.body
                    clip: true
                    onAccepted: if (prompt.typed !== "") Services.signIn(prompt.typed)
                    Keys.onEscapePressed: Services.cancelSignIn()
                }
                Text {
                    anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter }
                    visible: nameField.text === ""
                    text: "Account name"
                    color: prompt.look.locked
                    font.family: prompt.look.fontFamily
                    font.pixelSize: prompt.look.body
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 28
                ServicesButton {
                    objectName: "ServicesSignInPrompt/cancel"
                    label: "Cancel"
                    filled: false
                    onTapped: Services.cancelSignIn()
                }
                ServicesButton {
                    objectName: "ServicesSignInPrompt/continue"
                    label: "Continue"
                    active: prompt.typed !== ""
                    onTapped: Services.signIn(prompt.typed)
                }
            }
        }
    }
}
