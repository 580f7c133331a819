#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/signal.h"
#include "engine/tween/tween.h"
#include "ui/framework/boxes/ui_box_container.h"
#include "ui/framework/widgets/button_pro.h"
#include "ui/framework/widgets/text_pro.h"
#include "ui/portrait/avatar_graphic.h"
#include "views/conception_select_box_view.h"

namespace qelmara {

class RoleBasic;

// The family-news ceremony screens show the people who wait one at a time: two portrait slots that slide past each
// other, a name, step buttons and page dots. Each screen says whom it lists and how it draws them.
class CeremonyRoleCarousel {
 public:
  static constexpr float RoleSlideDuration = 0.3f;
  static constexpr float NameFadeDuration = 0.12f;

  using Draw = std::function<void(AvatarGraphic&, const RoleBasic&)>;

  struct Widgets {
    ButtonPro* portraitButton;  // btnp存在角色
    TextPro* name;              // textp名字
    engine::Node* roleArea;     // go存在角色
    engine::Node* emptyArea;    // go空角色
    engine::Node* slotCurrent;  // rtfRoleSlotCurrent
    AvatarGraphic* avatarCurrent;
    engine::Node* slotNext;  // rtfRoleSlotNext
    AvatarGraphic* avatarNext;
    ButtonPro* previous;
    ButtonPro* next;
    UIBoxContainer<ConceptionSelectBoxView>* dots;
  };
  template <typename View>
  static Widgets Of(View& view) {
    return {&view.btnp存在角色,       &view.textp名字,      &view.go存在角色,           &view.go空角色,
            &view.rtfRoleSlotCurrent, &view.avatarRoleMask, &view.rtfRoleSlotNext,      &view.avatarRoleMaskNext,
            &view.btnp前一个角色,     &view.btnp后一个角色, &view.goConceptionSelectBox};
  }

  // `onStep` gets -1 or +1 from the step buttons; `onPortrait` the press on the portrait.
  void Init(const Widgets& widgets, std::function<void(int)> onStep, Action onPortrait);

  // Stops a slide, measures the viewport and makes the current slot the centre.
  void Open();
  // The opening rule: a parameter's index of 0 or more is taken, and left as -1 so that showing the screen again
  // without a new parameter keeps the selection; then the index is clamped to the list.
  static int TakeSelectedIndex(int* paramIndex, int current, int count);
  // A listed person, or none for id 0 or one who is no longer known.
  static const RoleBasic* FindRole(RoleId id);
  // The listed people that `waits` accepts, in list order.
  static std::vector<RoleId> Pending(std::span<const RoleId> listed,
                                     const std::function<bool(const RoleBasic&)>& waits);
  // The person at `index`, or none out of range.
  static const RoleBasic* At(std::span<const RoleId> ids, int index);

  // Shows `shown` at once in the centre, or the empty state when nobody is shown.
  void LayoutInstant(int count, const RoleBasic* shown, const Draw& draw);
  // Draws `shown` in the centre slot again.
  void RedrawCenter(const RoleBasic& shown, const Draw& draw);
  // Slides `role` in from the right for +1 and from the left for -1; `onEnd` runs when it has arrived.
  void Slide(int direction, const RoleBasic& role, const Draw& draw, Action onEnd);
  void Kill();
  void RefreshDots(int count, int selected);
  // The step buttons work only while the screen allows it and no slide runs.
  void SetStepInteractable(bool allowed);

  bool isAnimating() const { return isRoleSwitchAnimating_; }

 private:
  void MeasureViewport();
  engine::Node& CenterSlot() const { return centerSlotIsNext_ ? *widgets_.slotNext : *widgets_.slotCurrent; }
  engine::Node& OffSlot() const { return centerSlotIsNext_ ? *widgets_.slotCurrent : *widgets_.slotNext; }
  AvatarGraphic& OffAvatar() const { return centerSlotIsNext_ ? *widgets_.avatarCurrent : *widgets_.avatarNext; }
  void PlaceSlot(engine::Node& slot, float x) const;

  Widgets widgets_{};
  bool centerSlotIsNext_ = false;
  bool isRoleSwitchAnimating_ = false;
  bool stepAllowed_ = true;
  engine::Tween roleSwitchSequence_;
  float viewportWidth_ = 0;
};

}  // namespace qelmara
