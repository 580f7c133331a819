#pragma once

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/widgets/scroll/seed.h"
#include "ui/framework/boxes/ui_box.h"

namespace qelmara {

// A short list of boxes, filled in passes. Boxes that a pass does not use are hidden and kept.
template <typename Box>
class UIBoxContainer {
 public:
  explicit UIBoxContainer(engine::Seed& seed) : seed_(&seed) {}
  // A fixed set of slots that stand in the layout. It cannot grow.
  explicit UIBoxContainer(const std::vector<engine::Node*>& slots) {
    for (engine::Node* slot : slots) boxes_.push_back(MakeBox<Box>(*slot));
  }

  // A whole pass: fill(box, index) for each index, or fill(box, entry) for each entry.
  template <std::integral Count, typename F>
  void Fill(Count count, F&& fill) {
    Fill(std::views::iota(0, static_cast<int>(count)), fill);
  }
  template <std::ranges::range Entries, typename F>
  void Fill(Entries&& entries, F&& fill) {
    StartRender();
    for (auto&& entry : entries) Render([&](Box& box, bool) { fill(box, entry); });
    EndRender();
  }

  void StartRender() { index_ = 0; }

  // fill(box, isFirstUse)
  template <typename F>
  Box& Render(F&& fill) {
    const bool isInit = curGetIndex_ < index_;
    Box& box = Render();
    box.boxIndex = index_ - 1;
    fill(box, isInit);
    return box;
  }

  Box& Render() {
    Box& box = GetOrCreateBox();
    box.gameObject().SetActive(true);
    ++index_;
    return box;
  }

  void EndRender() {
    for (int i = index_; i < std::ssize(boxes_); ++i) boxes_[i]->gameObject().SetActive(false);
  }

  void Clear() {
    StartRender();
    EndRender();
  }

  int usedCount() const { return index_; }
  engine::Seed& seed() const { return *seed_; }

  // Both reach hidden boxes too.
  Box& operator[](int position) const {
    if (position < 0 || position >= std::ssize(boxes_)) ThrowInvalid(position);
    return *boxes_[position];
  }
  template <typename Predicate>
  Box* Find(Predicate&& matches) const {
    for (const auto& box : boxes_) {
      if (matches(*box)) return box.get();
    }
    return nullptr;
  }

 private:
  Box& GetOrCreateBox() {
    curGetIndex_ = std::max(curGetIndex_, index_);
    if (index_ == std::ssize(boxes_) && seed_ != nullptr) boxes_.push_back(MakeBox<Box>(seed_->Clone()));
    return (*this)[index_];
  }

  [[noreturn]] void ThrowInvalid(int position) const {
    throw std::out_of_range(fmt::format("Index {} is invalid. Container count: {}", position, boxes_.size()));
  }

  engine::Seed* seed_ = nullptr;
  std::vector<std::unique_ptr<Box>> boxes_;
  int index_ = 0;
  int curGetIndex_ = -1;  // The highest position ever handed out.
};

}  // namespace qelmara
