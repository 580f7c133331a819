#pragma once

#include <functional>

#include "core/notify/notify_params.h"

namespace qelmara {

namespace cfg {
struct FamilySchemeQuest;
}

// The short talk with a step's key role before its quest is taken.
class FamilySchemeDialogUtil {
 public:
  // onComplete runs when the talk ends, or at once without one; not at all when its row is missing.
  static bool PlayAcceptQuestDialog(const msg::SchemeStepProgress& step, const cfg::FamilySchemeQuest* quest,
                                    std::function<void()> onComplete);

 private:
  static DialogSpeakerMap BuildSpeakerMap(const msg::SchemeStepProgress& step);
};

}  // namespace qelmara
