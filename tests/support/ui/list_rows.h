#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/widgets/scroll_list.h"
#include "ui/framework/boxes/ui_box_container.h"

namespace qelmara {

// A row of a long list while it is in view, read through a view of its own over the widgets that the screen drew. The
// short lists inside it start empty in such a view: read them with ShownBoxes.
template <typename View>
std::unique_ptr<View> RowView(const engine::ScrollList& list, int index) {
  engine::Node* row = list.RowAt(index);
  if (row == nullptr) throw std::runtime_error(fmt::format("Row {} of the list is not in view", index));
  return std::make_unique<View>(*row);
}

// Every row of a long list, which must all be in view.
template <typename View>
std::vector<std::unique_ptr<View>> RowViews(const engine::ScrollList& list) {
  std::vector<std::unique_ptr<View>> rows;
  for (int i = 0; i < list.itemCount(); ++i) rows.push_back(RowView<View>(list, i));
  return rows;
}

// The shown boxes of a short list, in order.
template <typename View>
std::vector<std::unique_ptr<View>> ShownBoxes(const UIBoxContainer<View>& boxes) {
  const engine::Seed& seed = boxes.seed();
  std::vector<std::unique_ptr<View>> shown;
  for (engine::Node* box : seed.parent()->children()) {
    if (box != &seed && box->activeSelf()) shown.push_back(std::make_unique<View>(*box));
  }
  return shown;
}

}  // namespace qelmara
