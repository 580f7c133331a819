/*
 * Measures the tops of all lines, then binds rows only to the indices in view. Rows move between
 * `shown_` and `idle_`, and a new one is cloned only when `idle_` is empty. UpdateData() must run
 * before rows can appear or ScrollToRow() can find its target, since it fills the count and the
 * line tops.
 */
#include "engine/widgets/scroll/scroll_list.h"

#include <algorithm>

#include "engine/widgets/scroll/seed.h"

namespace qelmara::engine {
namespace {

Node& MakeRow(const Node& list) { return dynamic_cast<Seed&>(*list.GetNode("rowSeed")).Clone(); }

}  // namespace

int ScrollList::columns() const { return std::max(1, GetInt("columns")); }

Vec2 ScrollList::templateSize() {
  // The row made for measuring goes to `idle_`, so it is used later rather than wasted.
  if (!templateSize_) templateSize_ = idle_.emplace_back(&MakeRow(*this))->size();
  return *templateSize_;
}

float ScrollList::HeightOf(int index) { return height_ ? height_(index) : templateSize().y; }

void ScrollList::UpdateData() {
  RebuildLayout();
  // Taken from the back, so that each row gets its old index again where it can.
  for (auto row = shown_.rbegin(); row != shown_.rend(); ++row) idle_.push_back(row->second);
  shown_.clear();
  itemCount_ = count_ ? std::max(0, count_()) : 0;
  MeasureLines();
  // Clamps the old offset to content that may have become shorter. If it does not move, nothing is
  // rendered here, hence the explicit call after it.
  SetScrollOffset(scrollOffset());
  ShowRowsInView();
}

void ScrollList::MeasureLines() {
  const float spacing = GetFloat("spacing");
  const int perLine = columns();
  lineTops_ = {0};
  for (int first = 0; first < itemCount_; first += perLine) {
    float height = 0;
    for (int i = first; i < std::min(first + perLine, itemCount_); ++i) height = std::max(height, HeightOf(i));
    // Heights of 40 and 60 with a spacing of 10 give tops 0, 50 and 110. The content is then 100
    // high, without the trailing gap.
    lineTops_.push_back(lineTops_.back() + height + spacing);
  }
  Set("contentHeight", std::max(0.f, lineTops_.back() - spacing));
}

void ScrollList::ShowRowsInView() {
  viewSize_ = size();
  const auto linesAbove = [&](float y) {
    return static_cast<int>(std::ranges::upper_bound(lineTops_, y) - lineTops_.begin());
  };
  const int first = (linesAbove(scrollOffset().y) - 1) * columns();
  const int end = linesAbove(scrollOffset().y + viewSize_.y) * columns();

  std::erase_if(shown_, [&](const auto& entry) {
    const bool hasLeft = entry.first < first || entry.first >= end;
    if (hasLeft) idle_.push_back(entry.second);
    return hasLeft;
  });
  for (int index = first; index < std::min(end, itemCount_); ++index) {
    if (!shown_.contains(index)) ShowRow(index);
  }
  // Hidden only after the new rows have taken what they need, so a row reused at once is not
  // switched off and on.
  for (Node* row : idle_) row->SetActive(false);
}

void ScrollList::ShowRow(int index) {
  const float height = HeightOf(index);
  if (idle_.empty()) idle_.push_back(&MakeRow(*this));
  Node& row = *(shown_[index] = idle_.back());
  idle_.pop_back();

  const float spacing = GetFloat("spacing");
  // A width of 310 with 4 columns and a spacing of 10 gives a pitch of 80 and cells 70 wide, the
  // last ending at 310.
  const float pitch = (viewSize_.x + spacing) / static_cast<float>(columns());
  row.Set("x", std::nearbyint(pitch * static_cast<float>(index % columns())));
  row.Set("y", lineTops_[index / columns()]);
  row.SetSize({std::floor(pitch - spacing), height});
  row.SetActive(true);
  // Last, so the callback finds the row placed, active and known to RowAt().
  Invoke(update_, index, row);
}

Node* ScrollList::RowAt(int index) const {
  const auto found = shown_.find(index);
  return found != shown_.end() ? found->second : nullptr;
}

void ScrollList::ScrollToRow(int index) {
  // An index out of range also cancels the earlier request.
  askedRow_.reset();
  if (index < 0 || index >= itemCount_) return;
  RebuildLayout();
  StopMovement();
  SetScrollOffset({scrollOffset().x, lineTops_[static_cast<std::size_t>(index / columns())]});
  askedRow_ = index;
  // Read back after clamping, because OnUpdate() compares it with the real offset to tell whether
  // anything has scrolled since.
  askedOffset_ = scrollOffset();
}

void ScrollList::OnUpdate() {
  ScrollArea::OnUpdate();
  if (!count_ || size() == viewSize_) return;
  // A list that is laid out anew after the row was asked for still opens on it, unless the player has scrolled since.
  const std::optional<int> asked = askedRow_ && scrollOffset() == askedOffset_ ? askedRow_ : std::nullopt;
  // This may clamp the offset, so the request is checked before it.
  UpdateData();
  if (asked) ScrollToRow(*asked);
}

}  // namespace qelmara::engine
