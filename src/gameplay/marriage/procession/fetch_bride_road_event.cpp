/*
 * Shows and settles the options of a road event on the bride-fetching journey. The text helpers
 * put the guest's name and the expected effects into words, while ChooseOption takes the price,
 * applies the effects and publishes the choice. BuildEffectLines and ChooseOption read the same
 * option row separately, so a new kind of effect has to be added to both if the player is to see
 * it beforehand.
 */
#include "gameplay/marriage/procession/fetch_bride_road_event.h"

#include <fmt/format.h>

#include "base/text.h"
#include "config/tables/tb_fetch_bride.h"
#include "config/tables/tb_role_favor.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// Both the item and the count must be positive; a price with either at zero is treated as absent.
bool IsPaid(const cfg::ItemPrice& price) { return price.ItemId > 0 && price.Count > 0; }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that itself contains `from` is
  // not replaced again. `from` must not be empty, since an empty string is found at every
  // position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string FetchBrideRoadEvent::ParticipantName(RoleId participantRoleId) {
  const RoleBasic* guest = RoleManager::Instance().GetRole(participantRoleId);
  // A guest gone from the world is named by the part he played, not by the placeholder the text was written with.
  return guest != nullptr ? guest->fullName() : std::string(AbsentGuestName);
}

std::string FetchBrideRoadEvent::StyleText(const std::string& text, const std::string& participantName) {
  const std::string name = fmt::format("<color={}><u>{}</u></color>", NpcNameColor, participantName);
  // The name brings its own colour tag, nested in the base colour, so the text after it falls back
  // to the base.
  return fmt::format("<color={}>{}</color>", BaseTextColor, ReplaceAll(text, NpcPlaceholder, name));
}

std::vector<std::string> FetchBrideRoadEvent::BuildEffectLines(const cfg::FetchBride& option,
                                                               const std::string& participantName) {
  std::vector<std::string> lines;
  if (IsPaid(option.Consume)) {
    lines.push_back(fmt::format("消耗 {} {}", option.Consume.Count, EmojiHelper::GetEmoji(option.Consume.ItemId)));
  }
  if (option.AddAuspiciousTime != 0) lines.push_back("吉时 " + SignedNumber(option.AddAuspiciousTime));
  // An option without a matching favour row simply gets no line. The sign is carried by the
  // wording, so a change of -5 reads as "减少" with 5.
  if (const cfg::RoleFavor* favor = Table<cfg::TbRoleFavor>().GetOrDefault(option.AddFavorId)) {
    lines.push_back(favor->FavorDelta >= 0 ? fmt::format("增加 [{}] {}点好感", participantName, favor->FavorDelta)
                                           : fmt::format("减少 [{}] {}点好感", participantName, -favor->FavorDelta));
  }
  if (option.AddLifeSpan != 0) lines.push_back("新人寿元 " + SignedNumber(option.AddLifeSpan));
  if (IsPaid(option.AddMoney)) {
    lines.push_back(fmt::format("获得 {} {}", option.AddMoney.Count, EmojiHelper::GetEmoji(option.AddMoney.ItemId)));
  }
  return lines;
}

bool FetchBrideRoadEvent::ChooseOption(const cfg::FetchBride& option, RoleId newPersonId1, RoleId newPersonId2,
                                       RoleId participantRoleId) {
  // Payment is the one step that can refuse, so it precedes every effect. Once it has passed, the
  // method goes through to the end and returns true.
  if (IsPaid(option.Consume)) {
    if (!ItemProtocol::CheckItemEnough(option.Consume) || !ItemManager::Instance().TryRemoveItem(option.Consume)) {
      return false;
    }
  }
  if (option.AddAuspiciousTime != 0)
    MarryManager::Instance().ModifyFetchBrideAuspiciousRemain(option.AddAuspiciousTime);
  if (option.AddFavorId != 0) RoleProtocol::ApplyFavorModifier(participantRoleId, option.AddFavorId);
  if (option.AddLifeSpan != 0) {
    // Both spouses gain or lose the same number of years: a lifespan of 60 with -5 becomes 55. One
    // who is no longer found is skipped, without holding back the other.
    for (const RoleId id : {newPersonId1, newPersonId2}) {
      if (RoleBasic* spouse = RoleManager::Instance().GetRole(id))
        spouse->SetLifespan(spouse->lifespan() + option.AddLifeSpan);
    }
  }
  if (IsPaid(option.AddMoney)) {
    ItemProtocol::AddItem(option.AddMoney);
    ShowTips(fmt::format("获得 {} {}", option.AddMoney.Count, EmojiHelper::GetEmoji(option.AddMoney.ItemId)));
  }
  if (option.AddFamilyFluence != 0) {
    if (Family* family = FamilyManager::Instance().myFamily()) family->ModifyInfluence(option.AddFamilyFluence);
  }
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);

  // Built as a value and copied into the notice's callback, which may run after this method has
  // returned. The callback must not capture the option or the ids by reference.
  const MarryEvent done{.eventType = MarryEvent::EventType::FetchBrideOptionSelected,
                        .fetchBrideOptionId = option.Id,
                        .newPersonId1 = newPersonId1,
                        .newPersonId2 = newPersonId2,
                        .participantRoleId = participantRoleId};
  // Without a result text the event goes out at once. Otherwise it waits for the notice's
  // callback, so true may be returned before listeners have heard of the choice.
  if (option.ResultContext.empty()) {
    Publish(done);
  } else {
    NotifyManager::Instance().SimpleNotify("迎亲", StyleText(option.ResultContext, ParticipantName(participantRoleId)),
                                           [done] { Publish(done); });
  }
  return true;
}

}  // namespace qelmara
