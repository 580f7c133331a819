import QtQuick
import Qelmara

// A picture repeated at `tileSize` from the bottom left corner.
Picture {
    mode: Picture.Tiled
}
