import QtQuick
import QtQuick.Particles
import Brackwyn

// Shown while the auto-fight runs: embers rise over whichever screen the
// cycle is on, and a card at the bottom names the monster and offers Stop.
// It takes every tap so nothing below can be pressed mid-cycle.
Item {
    id: overlay
    readonly property var node: Game.node("AutoGUI")
    readonly property var snack: node.child("snackText")
    readonly property var particles: node.child("particles")
    readonly property var totals: node.child("totalsText")
    readonly property var levelLine: node.child("levelText")
    // The opponent of the current cycle, as the fight screen shows it.
    readonly property var portrait: Game.node("FightGUI").child("monsterPicture")
    // Particles need the hardware scene graph; the software one would draw nothing.
    readonly property bool canDrawParticles: GraphicsInfo.api !== GraphicsInfo.Software
        && GraphicsInfo.api !== GraphicsInfo.Unknown
    width: 1080
    height: 2160
    visible: node.shown

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // Only as tall as the card, so the battle result above it stays bright.
        height: card.height + 80
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#00070a12" }
            GradientStop { position: 1.0; color: "#c0070a12" }
        }
    }

    ParticleSystem {
        id: embers
        objectName: "AutoGUI/particles"
        anchors.fill: parent
        running: overlay.canDrawParticles && overlay.visible && !Game.reduceMotion

        ImageParticle {
            groups: ["ember"]
            source: "qrc:///particleresources/glowdot.png"
            color: "#ffb347"
            colorVariation: 0.08
            alpha: 0.85
            entryEffect: ImageParticle.Fade
        }
        ImageParticle {
            groups: ["spark"]
            source: "qrc:///particleresources/star.png"
            color: Theme.gold
            alpha: 0.9
            rotationVariation: 180
            rotationVelocityVariation: 120
            entryEffect: ImageParticle.Scale
        }
        Emitter {
            group: "ember"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 60
            enabled: overlay.particles !== null && overlay.particles.emitting
            emitRate: 45
            lifeSpan: 2800
            lifeSpanVariation: 800
            size: 44
            sizeVariation: 20
            endSize: 10
            velocity: AngleDirection { angle: 270; angleVariation: 18; magnitude: 520; magnitudeVariation: 180 }
            acceleration: PointDirection { xVariation: 60 }
        }
        Emitter {
            group: "spark"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 60
            enabled: overlay.particles !== null && overlay.particles.emitting
            emitRate: 12
            lifeSpan: 2200
            size: 36
            sizeVariation: 14
            endSize: 4
            velocity: AngleDirection { angle: 270; angleVariation: 30; magnitude: 700; magnitudeVariation: 200 }
        }
        // Drifts each ember on its own; a turbulence field would keep a noise grid as large as the window.
        Wander {
            xVariance: 60
            pace: 40
        }
    }

    Rectangle {
        id: card
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 30; bottomMargin: 40 }
        height: header.height + column.implicitHeight + 62
        radius: Theme.radius + 10
        color: Theme.panel
        border.color: Theme.gold
        border.width: 5

        // A slow glow on the edge says the cycle is alive, on either scene graph.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -10
            radius: parent.radius + 10
            color: "transparent"
            border.color: Theme.gold
            border.width: 6
            SequentialAnimation on opacity {
                running: overlay.visible && !Game.reduceMotion
                loops: Animation.Infinite
                NumberAnimation { from: 0.1; to: 0.7; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.7; to: 0.1; duration: 900; easing.type: Easing.InOutSine }
            }
        }

        // Kept low and flat: it covers the fight screen's auto button but leaves the result above it in view.
        // The monster and Stop share the top row; the totals take the card's whole width below, so long
        // words wrap less and the card stays low at the largest text size.
        Image {
            id: portrait
            objectName: "AutoGUI/monsterPicture"
            anchors { left: parent.left; leftMargin: 24; verticalCenter: header.verticalCenter }
            width: 130; height: 130
            sourceSize: Qt.size(130, 130)
            source: overlay.portrait ? overlay.portrait.sprite : ""
        }
        Item {
            id: header
            anchors { left: portrait.right; right: stop.left; top: parent.top; leftMargin: 20; rightMargin: 24; topMargin: 25 }
            height: Math.max(snackText.implicitHeight, portrait.height, stop.height)
            Text {
                id: snackText
                objectName: "AutoGUI/snackText"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                // The level in brackets stays on one line with its number.
                text: overlay.snack ? overlay.snack.richText.replace(/\(([^()\s]+) ([^()\s]+)\)/g, "($1&nbsp;$2)") : ""
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: Theme.parchment
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                style: Text.Outline
                styleColor: "#c0000000"
            }
        }
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: 36; rightMargin: 36; topMargin: 12 }
            spacing: 8
            Text {
                objectName: "AutoGUI/totalsText"
                width: parent.width
                text: overlay.totals ? overlay.totals.richText : ""
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                // A line too long for the card shrinks a step before it wraps.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.caption
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                lineHeight: 1.1
            }
            Text {
                objectName: "AutoGUI/levelText"
                visible: text !== ""
                width: parent.width
                text: overlay.levelLine ? overlay.levelLine.text : ""
                wrapMode: Text.WordWrap
                color: Theme.gold
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                font.bold: true
            }
            Text {
                width: parent.width
                text: Game.tr("AUTO_FIGHT_HINT", Game.languageRevision)
                wrapMode: Text.WordWrap
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.caption
            }
        }
        GameButton {
            id: stop
            objectName: "AutoGUI/stopBtn"
            anchors { right: parent.right; rightMargin: 30; verticalCenter: header.verticalCenter }
            width: 300; height: 140
            node: overlay.node.child("stopBtn")
            label: Game.tr("STOP_AUTO_FIGHT", Game.languageRevision)
            tone: "#6b2330"
            fontSize: Theme.large
        }
    }
}
