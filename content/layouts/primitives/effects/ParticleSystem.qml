import QtQuick
import Qelmara

// The root of an effect. Qt's own particles need shaders, so these are pictures placed by the time.
Item {
    id: system

    property string widget: "ParticleSystem"
    property string sprite
    property var colors: ["white"]
    property int count: 12
    property real particleSize: 48
    // Looping particles set out one after another; the others all at once.
    property bool loop: true
    property real lifetime: 1.6
    // How far from the centre particles start and end, and how far they sink, in shares of the area.
    property real startRadius: 0.1
    property real endRadius: 0.5
    property real fall: 0
    property real spin: 90
    // The engine sets this.
    property real time: 0

    anchors.fill: parent

    Repeater {
        model: system.count

        Picture {
            required property int index
            readonly property real age: system.loop ? (system.time / system.lifetime + index / system.count) % 1
                                                    : Math.min(1, system.time / system.lifetime)
            // The golden angle and ratio scatter any number of particles evenly.
            readonly property real angle: index * 2.4
            readonly property real vigour: 0.55 + 0.45 * (index * 0.618 % 1)
            readonly property real radius: system.startRadius + (system.endRadius - system.startRadius) * vigour * age * (2 - age)

            x: system.width * (0.5 + radius * Math.cos(angle)) - width / 2
            y: system.height * (0.5 + radius * Math.sin(angle) + system.fall * age * age) - height / 2
            width: system.particleSize
            height: width
            source: system.sprite
            color: system.colors[index % system.colors.length]
            scale: vigour
            rotation: index * 47 + system.spin * age
            opacity: Math.min(1, 8 * age, 3 * (1 - age))
        }
    }
}
