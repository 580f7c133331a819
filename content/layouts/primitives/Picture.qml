import QelmaraEngine

// source:     a sprite's name, "<atlas>/<name>" or a whole address. Without a size the picture has its own.
// mode:       Picture.Fit (the default), Stretch, Cover, Sliced or Tiled.
// slice:      for Sliced, the border in the picture's pixels (or sliceX and sliceY); sliceScale resizes it.
// tileSize:   for Tiled; the picture's own by default.
// fillAmount: 0 to 1, with fillFrom: Picture.FromLeft, FromRight, FromBottom, FromTop or Clockwise.
// color multiplies it; mirror flips it; gray greys it.
PictureItem {
    property string widget: "Image"
    property bool raycastTarget: false
    property real slice: 0

    sliceX: slice
    sliceY: slice
}
