/*
 * Drives a portrait carousel with two slots: one is in view while the other waits beside it, and a
 * finished slide swaps their parts without moving either back. centerSlotIsNext_ records which
 * slot is the centre, and drawing and sliding pick their targets by it. Init has to run before the
 * screen opens, lays out or slides, since those steps use the widgets unchecked. The static
 * helpers turn role ids into roles that RoleManager still knows.
 */
#include "ui/screens/news_events_court/family_news/ceremony_role_carousel.h"

#include <algorithm>
#include <utility>

#include "engine/tween/node_tweens.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

void CeremonyRoleCarousel::Init(const Widgets& widgets, std::function<void(int)> onStep, Action onPortrait) {
  widgets_ = widgets;
  widgets_.previous->OnClick([onStep] { onStep(-1); });
  widgets_.next->OnClick([onStep] { onStep(+1); });
  widgets_.portraitButton->OnClick(std::move(onPortrait));
}

void CeremonyRoleCarousel::Open() {
  Kill();
  MeasureViewport();
  centerSlotIsNext_ = false;
}

int CeremonyRoleCarousel::TakeSelectedIndex(int* paramIndex, int current, int count) {
  // With 3 people a parameter of 5 selects 2 and becomes -1, so the next call keeps the current
  // index.
  if (paramIndex != nullptr && *paramIndex >= 0) current = std::exchange(*paramIndex, -1);
  // An empty list is answered first, because std::clamp is undefined when its upper bound, here
  // -1, lies below the lower one.
  return count <= 0 ? 0 : std::clamp(current, 0, count - 1);
}

void CeremonyRoleCarousel::MeasureViewport() {
  const engine::Node* viewport = widgets_.slotCurrent->parent();
  viewportWidth_ = viewport != nullptr ? viewport->size().x : 0;
  // Without a parent, or while the parent has no width, the slot's own width serves as the slide
  // distance.
  if (viewportWidth_ <= 0) viewportWidth_ = widgets_.slotCurrent->size().x;
}

void CeremonyRoleCarousel::PlaceSlot(engine::Node& slot, float x) const {
  slot.SetAnchoredPosition({x, widgets_.slotCurrent->anchoredPosition().y});
}

void CeremonyRoleCarousel::LayoutInstant(int count, const RoleBasic* shown, const Draw& draw) {
  if (viewportWidth_ <= 0) MeasureViewport();
  // Undoes what earlier slides left: the current slot is the centre again and the next slot waits
  // one viewport to the right.
  centerSlotIsNext_ = false;
  PlaceSlot(*widgets_.slotCurrent, 0);
  PlaceSlot(*widgets_.slotNext, viewportWidth_);
  // A slide that was killed halfway can leave the name partly faded.
  widgets_.name->SetAlpha(1);
  widgets_.roleArea->SetActive(shown != nullptr);
  widgets_.emptyArea->SetActive(shown == nullptr);
  if (shown != nullptr) {
    draw(*widgets_.avatarCurrent, *shown);
    widgets_.name->SetText(shown->fullName());
  } else {
    widgets_.name->SetText("暂无角色");
  }
  widgets_.previous->SetActive(count >= 2);
  widgets_.next->SetActive(count >= 2);
}

void CeremonyRoleCarousel::RedrawCenter(const RoleBasic& shown, const Draw& draw) {
  draw(centerSlotIsNext_ ? *widgets_.avatarNext : *widgets_.avatarCurrent, shown);
}

void CeremonyRoleCarousel::Slide(int direction, const RoleBasic& role, const Draw& draw, Action onEnd) {
  Kill();
  if (viewportWidth_ <= 0) MeasureViewport();
  isRoleSwitchAnimating_ = true;
  // Called after the animating flag is set, so both buttons go dead for the length of the slide.
  SetStepInteractable(stepAllowed_);
  widgets_.roleArea->SetActive(true);
  widgets_.emptyArea->SetActive(false);
  draw(OffAvatar(), role);

  // For +1 and a width of 400 the arriving slot starts at 400 and ends at 0, while the centre
  // leaves to -400.
  const float offset = direction >= 0 ? viewportWidth_ : -viewportWidth_;
  engine::Node& center = CenterSlot();
  engine::Node& off = OffSlot();
  PlaceSlot(center, 0);
  PlaceSlot(off, offset);
  TextPro& name = *widgets_.name;
  // Copied, since the text is swapped later, when `role` may no longer be valid.
  const std::string newName = role.fullName();
  // The name fades out in 0.12 s, changes its text while invisible and is back at 0.24 s, within
  // the 0.3 s slide.
  roleSwitchSequence_ =
      engine::Tween::Sequence()
          .Append(engine::Animate(center, engine::Track::AnchoredX, -offset, RoleSlideDuration)
                      .SetEase(engine::Ease::OutCubic))
          .Join(engine::Animate(off, engine::Track::AnchoredX, 0, RoleSlideDuration).SetEase(engine::Ease::OutCubic))
          .Join(engine::Animate(name, engine::Track::Alpha, 0, NameFadeDuration))
          .Insert(NameFadeDuration, engine::Tween::DelayedCall(0, [&name, newName] { name.SetText(newName); }))
          .Insert(NameFadeDuration, engine::Animate(name, engine::Track::Alpha, 1, NameFadeDuration))
          .OnComplete([this, onEnd = std::move(onEnd)] {
            // The slot that has just arrived is the centre from now on, so the next slide draws
            // into the other one.
            centerSlotIsNext_ = !centerSlotIsNext_;
            widgets_.name->SetAlpha(1);
            isRoleSwitchAnimating_ = false;
            roleSwitchSequence_ = {};
            SetStepInteractable(stepAllowed_);
            // Held in a local, since onEnd may start another slide and replace the sequence that
            // owns this callback.
            const Action then = onEnd;
            Invoke(then);
          });
}

void CeremonyRoleCarousel::Kill() {
  roleSwitchSequence_.Kill();
  roleSwitchSequence_ = {};
  isRoleSwitchAnimating_ = false;
  // The widgets are still null when Kill runs before Init.
  if (widgets_.previous != nullptr) SetStepInteractable(stepAllowed_);
}

void CeremonyRoleCarousel::RefreshDots(int count, int selected) {
  // A single person gets no dots, just as the step buttons are hidden then.
  widgets_.dots->Fill(count >= 2 ? count : 0, [selected](ConceptionSelectBoxView& dot, int index) {
    dot.go选中.SetActive(index == selected);
    dot.go未选中.SetActive(index != selected);
  });
}

void CeremonyRoleCarousel::SetStepInteractable(bool allowed) {
  // Remembered even during a slide, so that its end restores what the screen last allowed.
  stepAllowed_ = allowed;
  const bool interactable = allowed && !isRoleSwitchAnimating_;
  widgets_.previous->SetInteractable(interactable);
  widgets_.next->SetInteractable(interactable);
}

const RoleBasic* CeremonyRoleCarousel::FindRole(RoleId id) {
  return id != 0 ? RoleManager::Instance().GetRole(id) : nullptr;
}

std::vector<RoleId> CeremonyRoleCarousel::Pending(std::span<const RoleId> listed,
                                                  const std::function<bool(const RoleBasic&)>& waits) {
  std::vector<RoleId> pending;
  for (const RoleId id : listed) {
    const RoleBasic* role = FindRole(id);
    if (role != nullptr && waits(*role)) pending.push_back(id);
  }
  return pending;
}

const RoleBasic* CeremonyRoleCarousel::At(std::span<const RoleId> ids, int index) {
  return index >= 0 && index < std::ssize(ids) ? FindRole(ids[index]) : nullptr;
}

}  // namespace qelmara
