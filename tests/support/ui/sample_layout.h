#pragma once

#include <fmt/format.h>

#include "engine/layouts.h"
#include "ui/framework/boxes/ui_box.h"

namespace qelmara {

// Shows one of the tests' own layouts above every screen.
template <typename View>
std::unique_ptr<View> ShowSampleLayout(std::string_view name) {
  engine::Node* root =
      engine::InstantiateLayout(fmt::format("Assets/ABs/UI/Tests/{}.qml", name), engine::InterfaceRoot());
  if (root == nullptr) throw std::runtime_error("The sample layout cannot be built");
  root->SetActive(true);
  return MakeBox<View>(*root);
}

}  // namespace qelmara
