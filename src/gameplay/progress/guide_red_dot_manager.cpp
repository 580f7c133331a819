/*
 * Looks up claimed mission ids and copies them to and from the save in the order of claiming.
 */
#include "gameplay/progress/guide_red_dot_manager.h"

#include "base/ranges.h"
#include "messages/save/main.h"

namespace qelmara {

bool GuideRedDotManager::ContainsAchievenmentBuildGet(int id) const { return Contains(achievenmentBuildGetList_, id); }

void GuideRedDotManager::Load(msg::GameMainData& data) {
  // Replaces the whole list, so claims from an earlier game do not linger.
  achievenmentBuildGetList_ = ToVector(data.guide_reddot_module().achievenment_build_get_list());
}

void GuideRedDotManager::Save(msg::GameMainData& data) {
  auto& ids = *data.mutable_guide_reddot_module()->mutable_achievenment_build_get_list();
  ids.Assign(achievenmentBuildGetList_.begin(), achievenmentBuildGetList_.end());
}

}  // namespace qelmara
