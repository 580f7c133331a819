#pragma once

#include <functional>
#include <unordered_map>

#include "engine/widgets/scroll/scroll_list.h"
#include "ui/framework/boxes/ui_box.h"

namespace qelmara {

// A long list: one box for each row in view. The callbacks are kept and run again while the list scrolls, so they
// must not capture locals by reference.
template <typename Box>
class UIScrollView {
 public:
  using RenderFunc = std::function<void(Box&, int index)>;

  explicit UIScrollView(engine::ScrollList& scrollView) : scrollView_(scrollView) {}
  UIScrollView(const UIScrollView&) = delete;
  UIScrollView& operator=(const UIScrollView&) = delete;

  // Bind once, then ForceUpdate whenever the data has changed.
  void Bind(RenderFunc onRender, std::function<int()> itemCount, std::function<float(int index)> rowHeight = {}) {
    onRender_ = std::move(onRender);
    scrollView_.SetUpdateFunc([this](int index, engine::Node& row) { OnRenderFunc(index, row); });
    scrollView_.SetItemCountFunc(std::move(itemCount));
    scrollView_.SetItemHeightFunc(std::move(rowHeight));
  }
  void ForceUpdate() { scrollView_.UpdateData(); }

  // Both steps at once. The list keeps the entries.
  template <std::integral Count>
  void Fill(Count count, RenderFunc onRender) {
    Bind(std::move(onRender), [count] { return static_cast<int>(count); });
    ForceUpdate();
  }
  template <typename Entry, typename F>
  void Fill(std::vector<Entry> entries, F fill) {
    const auto kept = std::make_shared<const std::vector<Entry>>(std::move(entries));
    Fill(kept->size(), [kept, fill](Box& box, int index) { fill(box, (*kept)[index]); });
  }

  engine::ScrollList& scrollView() const { return scrollView_; }

 private:
  void OnRenderFunc(int index, engine::Node& row) {
    std::unique_ptr<Box>& box = boxMap_[&row];
    if (!box) box = MakeBox<Box>(row);
    box->boxIndex = index;
    Invoke(onRender_, *box, index);
  }

  engine::ScrollList& scrollView_;
  std::unordered_map<engine::Node*, std::unique_ptr<Box>> boxMap_;
  RenderFunc onRender_;
};

}  // namespace qelmara
