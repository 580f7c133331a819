#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/routines/routine.h"
#include "ui/framework/ui_defines.h"
#include "ui/screens/main/guide/force_guide_ui.h"

namespace qelmara {

// The steps that every tutorial script is built from. A show step opens ForceGuideUI over one target and waits until
// the step is done; every show step also ends when the overlay closes by any cause.
class ForceGuideRoutine {
 public:
  using Condition = std::function<bool()>;

  static constexpr int kTargetFrameLimit = 90;

  static Routine ShowIntercept(GuideTargetGetter getTarget, std::string text, Action onTargetClick);
  static Routine ShowIntercept(Cell cell, std::string text, Action onTargetClick);
  static Routine ShowUntil(GuideTargetGetter getTarget, std::string text, Condition condition);
  static Routine ShowUntil(Cell cell, std::string text, Condition condition);
  static Routine WaitMainUiIdle();
  static Routine WaitPostCloudPopupsSettled();
  static Routine WaitShow(UIDefines screen);
  static Routine WaitClose(UIDefines screen);

 private:
  // The parameter's close callback is always replaced. Taken by reference since an aggregate passed by value into an
  // awaited routine is destroyed twice by our compiler; it is copied before the first wait.
  static Routine Run(const ForceGuideUIParam& param, Condition condition);
  static Routine WaitTarget(GuideTargetGetter getTarget, int frameLimit);

  static Routine ShowInternal(GuideTargetGetter getTarget, std::string text, Condition condition, bool interceptClick,
                              Action onTargetClick);
};

}  // namespace qelmara
