/*
 * Builds the interface's root layout and maps each layer to the node its screens hang under.
 * Widgets are registered before the layout is instantiated, and the backgrounds and layer nodes
 * are then looked up in the built root. That lookup needs root_ to be initialised first, which the
 * order of the members in the class ensures.
 */
#include "ui/framework/ui_engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/layouts.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/widgets/ui_click_sound.h"

namespace qelmara {
namespace {

engine::Node& BuildRoot() {
  RegisterWidgets();
  engine::Node* root = engine::InstantiateLayout("Assets/ABs/UI/framework/UIRoot.qml", engine::InterfaceRoot());
  if (root == nullptr) throw std::runtime_error("The interface's root layout is missing");
  root->SetActive(true);
  return *root;
}

}  // namespace

UIEngine::UIEngine()
    : root_(BuildRoot()), blackBg_(*root_.Find("goBlackBg")), gameStartBg_(*root_.Find("goGameStartBg")) {
  // Ordinary screens share a node with the main screen, so that it is resumed when the last of them closes.
  engine::Node* screens = root_.Find("goScreens");
  layerGroups_ = {{LayerType::Root, screens, true},
                  {LayerType::Bottom, screens, false},
                  {LayerType::Pop, screens, false},
                  {LayerType::Top, root_.Find("goTop"), false},
                  {LayerType::Cloud, root_.Find("goCloud"), false}};
  UIClickSound::Install();
}

// The search result is dereferenced untested, so a new LayerType needs its own row in the
// constructor's table.
const LayerGroup& UIEngine::GetGroup(LayerType layer) const {
  return *std::ranges::find(layerGroups_, layer, &LayerGroup::layerType);
}

void UIEngine::DisableUIClick() {
  if (uiClickBlockCount_++ == 0) SetAllRaycastersEnabled(false);
}

void UIEngine::EnableUIClick() {
  // After two disables, the first enable leaves the count at 1 and clicks blocked; the second
  // restores them. A surplus enable at 0 is ignored, so the count never goes negative.
  if (uiClickBlockCount_ > 0 && --uiClickBlockCount_ == 0) SetAllRaycastersEnabled(true);
}

void UIEngine::SetAllRaycastersEnabled(bool enabled) { engine::InterfaceRoot().SetBlocksRaycasts(enabled); }

}  // namespace qelmara
