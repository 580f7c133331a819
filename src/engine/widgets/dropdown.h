/*
 * Holds the choice in the layout's `value` property and the open list in `list_`, which is closed
 * when the control is disabled.
 */
#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// A choice among texts. Its list opens above every screen.
class Dropdown : public Selectable {
 public:
  using Selectable::Selectable;

  void SetOptions(const std::vector<std::string>& options);
  int value() const { return GetInt("value"); }
  void SetValue(int index);
  // SetOptions() goes through this too, so a shorter list can lower the value silently.
  void SetValueWithoutNotify(int index);
  void OnValueChanged(std::function<void(int)> handler) { onValueChanged_ = std::move(handler); }

  void OnPointerClick(PointerEvent&) override;
  void OnDisable() override { CloseList(); }

 private:
  void OpenList();
  void CloseList();

  std::function<void(int)> onValueChanged_;
  NodeRef<> list_;
};

}  // namespace qelmara::engine
