/*
 * Shows a matched couple and a card for each wedding tier, with its cost and its reward at the
 * family's level. OnShow stores the level, the match, the other family and the sorted tiers before
 * it fills the cards, because the cards read all of these. A card's button sends its tier, the
 * member and the match to MarryProtocol.
 */
#include "ui/screens/people/marriage/marry_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "config/tables/tb_marry_reward.h"
#include "config/tables/tb_marry_tier.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/marry_utils.h"
#include "ui/screens/people/marriage/couple_portraits.h"
#include "views/marry_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(MarryUI);

namespace {

// Builds the text from the parts of the reward that are above zero; a missing table row gives an
// empty text.
std::string RewardText(const cfg::MarryReward* reward, FamilyId targetFamilyId) {
  if (reward == nullptr) return {};
  std::string text;
  if (reward->AddInfluence > 0) {
    // At the cap the prestige lands nowhere: the card says so before the wedding is paid for.
    const Family* family = FamilyManager::Instance().myFamily();
    const std::string capped = family != nullptr ? family->DescribeInfluenceCap() : std::string();
    // An empty cap text means that the prestige still counts: an AddInfluence of 50 is then shown
    // as +50. Otherwise the cap text takes the place of the number.
    text += capped.empty() ? fmt::format("家族威望+{}\n", reward->AddInfluence)
                           : fmt::format("<color=#7A6248>{}</color>\n", capped);
  }
  if (reward->AddMoney.ItemId > 0 && reward->AddMoney.Count > 0) text += "礼金收入+" + reward->AddMoney.GetText();
  // The grace is owed by the other family, so with no such family (id 0) the line is left out even
  // if the row grants some.
  if (reward->AddGrace > 0 && targetFamilyId != 0) {
    if (!text.empty()) text += "\n";
    text += fmt::format("恩义+{}", reward->AddGrace);
  }
  return text;
}

}  // namespace

void MarryUI::OnInit() {}

void MarryUI::OnShow() {
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  const MarryUIParam* param = uiParam();
  // A level below 1, or no param at all, counts as 1: the level is part of the key of the reward
  // lookup, and 0 is looked up as 1.
  familyLevel_ = param != nullptr ? std::max(param->familyLevel, 1) : 1;
  matchInfo_ = param != nullptr ? param->matchInfo : nullptr;
  targetFamilyId_ =
      MarryUtils::ResolveTargetFamilyId(matchInfo_.get(), MarryManager::Instance().pendingPartnerIsExistingRole());
  // The list outlives one showing, so without this a second OnShow would list each tier twice.
  tierList_.clear();
  for (const cfg::MarryTier& tier : Table<cfg::TbMarryTier>().DataList()) tierList_.push_back(&tier);
  // The braces stand for the default ascending order, applied to the Id behind each pointer.
  std::ranges::stable_sort(tierList_, {}, &cfg::MarryTier::Id);

  MarryUIView& view = uiView();
  const RoleId memberId = MarryManager::Instance().matchMarryContext().matchRoleId();
  FillCouple(view.avatarmale, view.avatarfemale, memberId, matchInfo_ ? &matchInfo_->roleInfo : nullptr);

  // The card lambda holds this by reference during the fill; the click handler does not use it.
  const AtlasBinder atlas = view.atlasBinder();
  view.goMarryBox.Fill(tierList_, [this, &atlas](auto& card, const cfg::MarryTier* tier) {
    const int tierId = tier->Id;
    // The handler copies only the tier id. The member and matchInfo_ are read at the tap, so they
    // are those of that moment and not of the fill.
    card.btnp举办.OnClick([this, tierId] {
      MarryProtocol::Marry(tierId, MarryManager::Instance().matchMarryContext().matchRoleId(), matchInfo_);
    });
    card.img婚礼.SetSprite(atlas.GetSprite(tier->ResName));
    card.textp婚礼名称.SetText(tier->Name + "[" + tier->Desc + "]");
    const auto* reward = Table<cfg::TbMarryReward>().GetDataByfamily_level_tier_id(familyLevel_, tierId);
    card.textp收入.SetText(RewardText(reward, targetFamilyId_));
    card.textp举办费用.SetText(tier->Consunme.GetText());
  });
}

}  // namespace qelmara
