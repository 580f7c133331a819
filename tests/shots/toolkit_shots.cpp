/*
 * Shoots the toolkit itself rather than a game screen: one picture of the sample widgets after
 * some input, and one of a sprite layer tiled with hexagons. Both draw the same hexagon, made in
 * code.
 */
#include "engine/world/sprite_layer.h"
#include "shots/shot.h"
#include "support/ui/sample_layout.h"
#include "ui/framework/ui_engine.h"
#include "views/sample_widgets_box_view.h"

namespace qelmara {
namespace {

engine::Bitmap Hexagon() {
  engine::Bitmap picture(120, 120);
  const Vec2 corners[] = {{60, 4}, {112, 32}, {112, 88}, {60, 116}, {8, 88}, {8, 32}};
  picture.FillPolygon(corners, {0, 0}, {0.3f, 0.56f, 0.42f}, {0, 120}, {0.79f, 0.63f, 0.29f});
  picture.DrawLines(corners, 6, {0.23f, 0.16f, 0.12f}, true);
  return picture;
}

}  // namespace

SHOT(ToolkitWidgets) {
  const auto view = ShowSampleLayout<SampleWidgetsBoxView>("SampleWidgetsBox");
  view->textp正文.SetText(
      "<b>家训</b>：<color=#32845B>忠厚传家久</color>，<color=#B64E48><u>诗书继世长</u></"
      "color>。一粥一饭，当思来处不易；"
      "<size=52>半丝半缕</size>，恒念物力维艰。#n田<pos=50%>十二亩\t1 < "
      "2<voffset=14>上</voffset><rotate=90>《</rotate>");
  // All six get the same picture, so what differs between them in the shot comes from the widgets'
  // own settings.
  for (engine::Image* image : std::initializer_list<engine::Image*>{&view->imgPlain, &view->imgSliced, &view->imgTiled,
                                                                    &view->imgPie, &view->imgFaded, &view->tex}) {
    image->SetSprite(Hexagon());
  }
  view->gray.SetIsGray(true);
  view->goKeys.Fill(3, [](auto& key, int i) { key.root.SetText(fmt::format("第{}项", i + 1)); });
  view->goKeys[0].root.SetSelected(true);
  view->goTall.Fill(12, [](auto& key, int i) { key.textpLabel.SetText(i); });
  view->svRows.Fill(500, [](auto& row, int i) { row.textpName.SetText(fmt::format("族人{}", i)); });
  ui.Wheel(view->svRows.scrollView().screenPosition(), -3);
  ui.Type(view->input, "王安");
  // The dropdown is tapped last, so no later input can close its list before the save.
  ui.Tap(view->dropdown);
  ui.Save("ToolkitWidgets");
}

SHOT(ToolkitWorld) {
  constexpr int kHalfSide = 50;
  UIEngine::Instance().gameStartBg().SetActive(false);
  engine::SpriteLayer ground(0);
  const engine::Bitmap tile = Hexagon();
  for (int y = -kHalfSide; y < kHalfSide; ++y) {
    for (int x = -kHalfSide; x < kHalfSide; ++x) {
      // The steps fit the hexagon in its 120-pixel square: it is 104 wide, and 104/120 is about
      // 0.87; a row starts 84 below the last, and 84/120 is 0.7. Odd rows shift by half a cell,
      // and testing for != 0 also catches negative rows, where -49 % 2 is -1.
      const Vec2 corner{(static_cast<float>(x) + (y % 2 != 0 ? 0.5f : 0)) * 0.87f, static_cast<float>(y) * 0.7f};
      ground.Set(engine::SpriteLayer::CellKey(x, y), {tile, {corner.x, corner.y, 1, 1}});
    }
  }
  ui.Save("ToolkitWorld");
}

}  // namespace qelmara
