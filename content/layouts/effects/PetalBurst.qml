import QtQuick
import Qelmara

// One shower of petals, for a happy event.
ParticleSystem {
    sprite: "particle_petal"
    colors: ["#E8A3A0", Theme.vermilion, Theme.goldLight]
    count: 48
    loop: false
    lifetime: 2.2
    startRadius: 0
    endRadius: 0.6
    fall: 0.3
    spin: 400
}
