/*
 * Keeps the options and the chosen index as properties of the layout item, and builds the list
 * anew from seeds at each opening. The backdrop only closes the list, while a row closes it and
 * then goes through SetValue(), which tells the handler of real changes only.
 */
#include "engine/widgets/dropdown.h"

#include <QStringList>
#include <algorithm>

#include "engine/internal/node_impl.h"
#include "engine/layouts.h"
#include "engine/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll/seed.h"

namespace qelmara::engine {
namespace {

QStringList OptionsOf(const Node& dropdown) { return ItemOf(dropdown).property("options").toStringList(); }

// Below the control, or above it when there is no room.
void PlaceBeside(Node& panel, const Rect& control) {
  const float height = panel.size().y;
  // Screen y grows upwards. For a panel 200 high, a control at y 300 gives a middle of 200, so the
  // panel spans 100 to 300. The cap below keeps its top on the screen.
  const float middle = control.y >= height ? control.y - height / 2 : control.yMax() + height / 2;
  panel.SetScreenPosition({control.center().x, std::min(middle, Screen::kHeight - height / 2)});
}

}  // namespace

void Dropdown::SetOptions(const std::vector<std::string>& options) {
  Set("options", options);
  SetValueWithoutNotify(value());
}

void Dropdown::SetValue(int index) {
  const int before = value();
  SetValueWithoutNotify(index);
  if (value() != before) Invoke(onValueChanged_, value());
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With three options 7 becomes 2. With none the upper bound is -1, and the outer max gives 0.
  Set("value", std::max(0, std::min(index, static_cast<int>(OptionsOf(*this).size()) - 1)));
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (interactable()) OpenList();
}

void Dropdown::OpenList() {
  auto& backdrop = dynamic_cast<Button&>(dynamic_cast<Seed&>(*GetNode("listSeed")).Clone(InterfaceRoot()));
  list_ = &backdrop;
  backdrop.OnClick([this] { CloseList(); });
  const QStringList options = OptionsOf(*this);
  for (int i = 0; i < options.size(); ++i) {
    auto& row = dynamic_cast<Button&>(dynamic_cast<Seed&>(*backdrop.GetNode("rowSeed")).Clone());
    row.Set("text", options[i].toStdString());
    row.Set("selected", i == value());
    row.OnClick([this, i] {
      CloseList();
      SetValue(i);
    });
    row.SetActive(true);
  }
  backdrop.SetActive(true);
  // The panel's height depends on its rows, so they are laid out before it is placed.
  RebuildLayout();
  PlaceBeside(*backdrop.GetNode("panel"), screenRect());
}

void Dropdown::CloseList() {
  if (list_) std::exchange(list_, {})->Destroy();
}

}  // namespace qelmara::engine
