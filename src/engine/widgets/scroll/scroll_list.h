#pragma once

#include <map>
#include <optional>

#include "engine/widgets/scroll/scroll_area.h"

namespace qelmara::engine {

// A vertical list or grid that has rows only for what is in view, and reuses them while it scrolls.
class ScrollList : public ScrollArea {
 public:
  using ScrollArea::ScrollArea;

  void SetUpdateFunc(std::function<void(int index, Node& row)> update) { update_ = std::move(update); }
  void SetItemCountFunc(std::function<int()> count) { count_ = std::move(count); }
  // Without it every row is as high as the template. A line of a grid is as high as its highest cell.
  void SetItemHeightFunc(std::function<float(int index)> height) { height_ = std::move(height); }

  // Asks the count and the heights again and renders the rows in view, at once.
  void UpdateData();
  int itemCount() const { return itemCount_; }
  Node* RowAt(int index) const;  // Only while it is in view.
  // Scrolls the line that holds the row to the top, or as near as the list's end allows, and again when the list is
  // resized before anything else has moved it.
  void ScrollToRow(int index);

  void OnUpdate() override;

 protected:
  void OnOffsetChanged() override { ShowRowsInView(); }

 private:
  Vec2 templateSize();

  int columns() const;
  float HeightOf(int index);
  void MeasureLines();
  void ShowRowsInView();
  void ShowRow(int index);

  std::function<void(int, Node&)> update_;
  std::function<int()> count_;
  std::function<float(int)> height_;
  int itemCount_ = 0;
  std::vector<float> lineTops_{0};  // One more than there are lines.
  std::optional<int> askedRow_;
  Vec2 askedOffset_;
  std::map<int, Node*> shown_;
  std::vector<Node*> idle_;
  std::optional<Vec2> templateSize_;
  Vec2 viewSize_;
};

}  // namespace qelmara::engine
