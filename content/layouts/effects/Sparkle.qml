import QtQuick
import Qelmara

// Glints round something precious.
ParticleSystem {
    sprite: "particle_glint"
    colors: [Theme.goldLight, "white"]
    startRadius: 0.25
}
