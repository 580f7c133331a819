/*
 * Takes pictures of the storehouse and of a single item's page, over a new world whose bag has
 * been given one each of six items.
 */
#include "gameplay/items/item_protocol.h"
#include "shots/shot.h"
#include "support/new_world.h"
#include "ui/screens/estate_economy/items/item_main_ui.h"
#include "ui/screens/estate_economy/items/item_ui.h"

namespace qelmara {
namespace {

void FillTheStorehouse() {
  StartNewWorld();
  for (const int id : {40001, 40003, 40009, 40013, 40014, 60001}) ItemProtocol::AddItem(id, 1);
}

}  // namespace

SHOT(ItemMainUI) {
  FillTheStorehouse();
  ui.Open<ItemMainUI>();
}

SHOT(ItemUI) {
  FillTheStorehouse();
  ui.Open<ItemUI>({40013});
}

SHOT(ItemInteractionToastUI) {
  FillTheStorehouse();
  // Opens on the 特殊 kind, so the tap below lands on an item of that kind.
  ui.Open<ItemMainUI>({cfg::ItemType::特殊});
  ui.Tap(UIDefines::ItemMainUI, "btnpBG");
  ui.Save("ItemInteractionToastUI");
}

}  // namespace qelmara
