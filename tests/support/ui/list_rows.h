#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/widgets/scroll/scroll_list.h"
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

// What read(view) says of every row of a long list, in order, read as the list scrolls from its top to its bottom,
// where it is left.
template <typename View, typename Read>
auto ReadRows(engine::ScrollList& list, Read read) {
  std::map<int, decltype(read(std::declval<View&>()))> seen;
  list.SetScrollOffset({});
  for (;;) {
    for (int i = 0; i < list.itemCount(); ++i) {
      engine::Node* row = list.RowAt(i);
      if (row == nullptr || seen.contains(i)) continue;
      View view(*row);
      seen.emplace(i, read(view));
    }
    const float at = list.scrollOffset().y;
    const float bottom = list.maxScrollOffset().y;
    if (at >= bottom) break;
    list.SetScrollOffset({list.scrollOffset().x, std::min(at + list.size().y, bottom)});
  }
  if (std::ssize(seen) != list.itemCount()) throw std::runtime_error("Some rows of the list never came into view");
  std::vector<decltype(read(std::declval<View&>()))> rows;
  for (auto& [index, value] : seen) rows.push_back(std::move(value));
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
