/*
 * Claims a mission by recording its id, then paying and announcing the reward.
 */
#include "gameplay/progress/guide_red_dot_protocol.h"

#include "config/tables/tb_achievenment_build.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/progress/guide_red_dot_manager.h"

namespace qelmara {

void GuideRedDotProtocol::MarkAchievenmentBuildGet(int id) {
  GuideRedDotManager& claimed = GuideRedDotManager::Instance();
  const auto* mission = Table<cfg::TbAchievenmentBuild>().GetOrDefault(id);
  // An unknown id or a repeated claim ends here silently.
  if (mission == nullptr || claimed.ContainsAchievenmentBuildGet(id)) return;

  // Recorded before the payment, so that code reacting to the new items already finds the mission
  // claimed.
  claimed.AddAchievenmentBuildGet(id);
  ItemProtocol::AddItem(mission->Reward);
  ShowTips("获得 " + mission->Reward.GetText());
  PlayRewardSound();
  Publish(GuideRedDotEvent{GuideRedDotEvent::EventType::MarkAchievenmentBuildGet});
}

}  // namespace qelmara
