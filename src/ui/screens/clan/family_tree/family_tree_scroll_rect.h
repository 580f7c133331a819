#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/input/input.h"
#include "engine/widgets/scroll/scroll_area.h"

namespace qelmara {

// The scroll area of the family tree. One pointer drags it as any scroll area does; two fingers zoom it about their
// midpoint and pan it together, and the wheel zooms it about the pointer. When one of two fingers lifts, the other
// carries on dragging without a jump. Taps on the tree ask SuppressNodeClicks() first, so that the end of a drag or a
// pinch never opens a branch.
class FamilyTreeScrollRect : public engine::ScrollArea {
 public:
  static constexpr int NoFinger = std::numeric_limits<int>::min();
  static constexpr float MinimumDistance = 0.01f;
  static constexpr float WheelZoomStep = 0.1f;  // Of scale, for one step of the wheel.

  using ScrollArea::ScrollArea;

  void Configure(float minimumScale, float maximumScale, std::function<void(float)> scaleCallback);
  void SetInteractionEnabled(bool value);
  // While the window is away nothing responds, and fingers held across its return must lift first.
  void SetApplicationFocused(bool value);
  void SetApplicationPaused(bool value);
  bool SuppressNodeClicks();
  // Zooms about the middle of the view, so that what the player looks at stays in sight.
  void ZoomAboutCentre(float newScale);
  // Sizes the content, in its own unscaled points.
  void SetContentSize(Vec2 size);

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool HandlesDrag(const engine::PointerEvent& event) const override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  bool OnScroll(engine::PointerEvent& event) override;

 private:
  bool CanInteract() const;
  void ResetGesture();

  static bool HasActiveTouches();
  bool CanDrag() const;
  void SynchronizeInput();
  void FinishTouchSequence();
  void EndBaseDrag();
  bool StartsInViewport(Vec2 position) const;
  bool IsEligible(int fingerId) const;
  void Forget(int fingerId);
  void RemoveMissingFingers();
  void UpdatePinch();
  void FollowSurvivor(const engine::Touch& touch);
  // Scales the content so that what lay under `before` now lies under `after`.
  void ZoomAbout(Vec2 before, Vec2 after, float newScale);

  std::vector<int> eligibleFingers_;
  std::function<void(float)> applyScale_;
  float minScale_ = 1;
  float maxScale_ = 1;
  bool interactionEnabled_ = true;
  bool applicationFocused_ = true;
  bool applicationPaused_ = false;
  bool baseDragging_ = false;

  bool waitForRelease_ = false;
  bool gestureSequence_ = false;
  bool hasPinchSample_ = false;
  std::int64_t inputFrame_ = -1;
  std::int64_t blockedClickFrame_ = -1;
  int firstPinchFinger_ = NoFinger;
  int secondPinchFinger_ = NoFinger;
  int survivorFinger_ = NoFinger;
  int activeTouchCount_ = 0;
  engine::Touch firstTouch_;
  engine::Touch secondTouch_;
  Vec2 previousMidpoint_;
  float previousDistance_ = 0;
};

}  // namespace qelmara
