/*
 * Turns the summed contributions of a post's living holders into bonuses and into the texts that
 * describe them. The figures are asked for again at each call, for the player's family, and
 * nothing is cached here. Most posts read DomesticStaffHelper; the recruiter and the drill master
 * show the finished figure from FamilyArmyHelper instead. The tiers quoted in the effect texts are
 * fixed wording and do not follow the config tables, so a change to the contributions has to be
 * repeated in them.
 */
#include "gameplay/branches/household_posts/domestic_staff_posts.h"

#include <fmt/format.h>

#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

// The base figures of the troops, which the recruiter and the drill master raise.
constexpr int kBaseTroopCap = 100;
// In this code the two base figures only fill the effect texts; the progress texts take their
// totals from FamilyArmyHelper.
constexpr int kBaseRecoverPercent = 10;

int Total(int postId) { return DomesticStaffHelper::GetTotalContribute(postId); }
int Total2(int postId) { return DomesticStaffHelper::GetTotalContribute2(postId); }

// Names the first living holder in roster order, so a dead one is passed over. With nobody alive
// in the post, the title is followed by 空缺.
std::string FirstHolder(int postId, std::string_view title) {
  const RoleList holders = DomesticStaffHelper::GetAliveAssignees(postId);
  return fmt::format("{} {}", title, holders.empty() ? std::string("空缺") : holders.front()->fullName());
}

}  // namespace

// Puts the name of the measure before the base class's figures, as in "清洁度 12/30".
std::string HouseServantPost::BuildProgressText() const {
  return ProgressName() + " " + DomesticStaffThresholdPostBase::BuildProgressText();
}

std::string MaidPost::BuildProgressText() const {
  return ProgressName() + " " + DomesticStaffThresholdPostBase::BuildProgressText();
}

int CoachmanPost::ComputeBonusValue() const { return Total(PostId()); }
int CoachmanPost::GetFreightCapacityBonus() const { return Total(PostId()); }
std::string CoachmanPost::BuildProgressText() const { return fmt::format("货运量 +{}", Total(PostId())); }
std::string CoachmanPost::BuildEffectText() const { return "按在岗者御能力落档：货运量 +3 / +4 / +5（多人叠加）"; }

int TradeLeaderPost::ComputeBonusValue() const { return Total(PostId()); }
int TradeLeaderPost::GetFreightCapacityBonus() const { return Total(PostId()); }
// The second contribution is a percentage and the caravan wants basis points: 40 becomes 4000. The
// progress text shows the plain 40.
int TradeLeaderPost::GetSafetyRateBpBonus() const { return Total2(PostId()) * 100; }
std::string TradeLeaderPost::BuildProgressText() const {
  return fmt::format("货运量 +{}，安全率 +{}%", Total(PostId()), Total2(PostId()));
}
std::string TradeLeaderPost::BuildEffectText() const {
  return "按在岗者御能力落档：货运量 +3/+4/+5，安全率 +40%/+50%/+60%（多人叠加）";
}

// Already in basis points, unlike the contribution itself: a total of 15 gives 1500 here and
// "+15%" in the progress text.
int EscortPost::ComputeBonusValue() const { return Total(PostId()) * 100; }
int EscortPost::GetSafetyRateBpBonus() const { return Total(PostId()) * 100; }
std::string EscortPost::BuildProgressText() const { return fmt::format("安全率 +{}%", Total(PostId())); }
std::string EscortPost::BuildEffectText() const { return "按在岗者射能力落档：安全率 +5% / +10% / +15%（多人叠加）"; }

int EnvoyPost::ComputeBonusValue() const { return Total(PostId()); }
std::string EnvoyPost::BuildProgressText() const {
  // Counts the living envoys and does not show their contribution.
  return fmt::format("使者 {}", DomesticStaffHelper::GetAliveAssignees(PostId()).size());
}
std::string EnvoyPost::BuildEffectText() const { return "驻府后按礼能力落档：每年恩义/渗透 +5 / +7 / +10"; }

std::string WarSeatPost::BuildProgressText() const { return FirstHolder(PostId(), seat_); }

int RecruiterPost::ComputeBonusValue() const { return Total(PostId()); }
std::string RecruiterPost::BuildProgressText() const {
  // The whole cap of the player's family, not just the part the recruiters add.
  return fmt::format("部曲上限：{}", FamilyArmyHelper::GetTroopCap(FamilyManager::Instance().myFamily()));
}
std::string RecruiterPost::BuildEffectText() const {
  return fmt::format("基础上限 {}，按在岗者御能力落档再 +100 / +200 / +300（多人叠加）", kBaseTroopCap);
}

int DrillMasterPost::ComputeBonusValue() const { return Total(PostId()); }
std::string DrillMasterPost::BuildProgressText() const {
  return fmt::format("部曲恢复率：{}%", FamilyArmyHelper::GetRecoverPercent(FamilyManager::Instance().myFamily()));
}
std::string DrillMasterPost::BuildEffectText() const {
  return fmt::format("基础恢复 {}%，教习按射落档再 +2% / +5% / +10%（多人叠加）", kBaseRecoverPercent);
}

int PageBoyPost::ComputeBonusValue() const { return Total(PostId()); }
// The total is a positive number and the minus sign belongs to the text: 20 shows as "-20%".
std::string PageBoyPost::BuildProgressText() const { return fmt::format("逃学率 -{}%", Total(PostId())); }
std::string PageBoyPost::BuildEffectText() const { return "按在岗者书能力落档：逃学率 -10% / -20% / -30%（多人叠加）"; }

}  // namespace qelmara
