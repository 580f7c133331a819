/*
 * Turns a stake of copper, yuanbao and treasures into points and settles it with one random draw.
 * The breakdown joins the stake with the standing between the two sides as labelled lines, and the
 * total is the sum of those lines, so the screen and the draw rest on the same numbers. Commit
 * checks, sums and draws; a lost draw takes no goods, while a won one records the deposit, removes
 * the goods and then accepts. Roles and stacks are held as ids and looked up at each use, because
 * either can change while the offer is being put together.
 */
#include "gameplay/marriage/proposal/betrothal_offer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/text.h"
#include "config/enums/family_office_effect_type.h"
#include "config/tables/tb_betrothal_gift.h"
#include "config/tables/tb_propose_marriage.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/shrine/family_enshrine_defines.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using GlobalDefines::item_元宝_ID;
using GlobalDefines::item_铜币_ID;

// At 50 copper a point and 10 points a yuanbao, full proposal sliders give 200 + 100 = 300 points.
// Full sliders for a side partner give 800 + 400 = 1200, which the cap cuts to 1100.
constexpr int kProposalCopperMax = 10000;
constexpr int kProposalYuanbaoMax = 10;
constexpr int kConcubineCopperMax = 40000;
constexpr int kConcubineYuanbaoMax = 40;

const GoodsStack* StackOf(ItemUnitId unitId) { return ItemManager::Instance().GetGoodsInfo(unitId); }

// The gift table is keyed by the template id, so the unit is resolved to its stack first. A stack
// that is gone, or an item without a row, counts 0.
int GiftPoints(ItemUnitId unitId) {
  const GoodsStack* stack = StackOf(unitId);
  const cfg::BetrothalGift* gift =
      stack != nullptr ? Table<cfg::TbBetrothalGift>().GetOrDefault(stack->templateId) : nullptr;
  return gift != nullptr ? gift->AddSuccessPoints : 0;
}

}  // namespace

BetrothalOffer::BetrothalOffer(Kind kind, RoleId myRoleId, RoleId targetRoleId, MarriageForm form)
    : kind_(kind), myRoleId_(myRoleId), targetRoleId_(targetRoleId), form_(form) {}

int BetrothalOffer::copperMax() const { return kind_ == Kind::Proposal ? kProposalCopperMax : kConcubineCopperMax; }

int BetrothalOffer::yuanbaoMax() const { return kind_ == Kind::Proposal ? kProposalYuanbaoMax : kConcubineYuanbaoMax; }

// Also the first half of the success and failure notices, which append 成功 or 失败 to it.
std::string BetrothalOffer::actionTitle() const {
  switch (kind_) {
    case Kind::Proposal:
      return "求亲";
    case Kind::Concubine:
      return "纳妾";
    case Kind::MaleServant:
      return "纳侍";
  }
  return {};
}

const RoleBasic* BetrothalOffer::me() const { return RoleManager::Instance().GetRole(myRoleId_); }

const RoleBasic* BetrothalOffer::target() const { return RoleManager::Instance().GetRole(targetRoleId_); }

bool BetrothalOffer::IsValid() const {
  const RoleBasic* mine = me();
  const RoleBasic* theirs = target();
  if (mine == nullptr || theirs == nullptr || theirs->isDead() || mine->isMale() == theirs->isMale()) return false;
  // Without a clan there is no level or grace to score, and the breakdown would come back empty.
  if (theirs->family() == nullptr) return false;
  // The other side may have been wed since the picker let them through.
  if (kind_ == Kind::Proposal) {
    return mine->CanPrimaryMarry() && theirs->CanPrimaryMarry() && FamilyManager::Instance().myFamily() != nullptr;
  }
  // A side partner must be free, and no clan gives up its leader.
  return mine->CanTakeConcubine() && mine->HasEmptyConcubineSlot() && theirs->CanPrimaryMarry() &&
         !MarryFlowUtils::IsFamilyLeader(theirs);
}

// An amount out of range is moved to the nearest bound: 12000 copper in a proposal becomes 10000,
// a negative amount 0.
void BetrothalOffer::SetCopper(int copper) { copper_ = std::clamp(copper, 0, copperMax()); }

void BetrothalOffer::SetYuanbao(int yuanbao) { yuanbao_ = std::clamp(yuanbao, 0, yuanbaoMax()); }

// Ids past the eighth are dropped from the end. Whether each stack still exists is looked up
// later, when it is scored or charged.
void BetrothalOffer::SetGifts(std::vector<ItemUnitId> unitIds) {
  if (static_cast<int>(unitIds.size()) > ItemSlotLimit) unitIds.resize(ItemSlotLimit);
  gifts_ = std::move(unitIds);
}

// Copper is divided in whole numbers, so 149 copper gives 2 points and 49 gives none. Other items
// are worth nothing here; treasures are scored through GiftPoints.
int BetrothalOffer::PriceToSuccessPoints(int itemId, int count) {
  if (count <= 0) return 0;
  if (itemId == item_元宝_ID) return count * PointsPerYuanbao;
  if (itemId == item_铜币_ID) return count / CopperPerPoint;
  return 0;
}

int BetrothalOffer::CalcRawNazhengPoints() const {
  int points = PriceToSuccessPoints(item_元宝_ID, yuanbao_) + PriceToSuccessPoints(item_铜币_ID, copper_);
  for (const ItemUnitId unitId : gifts_) points += GiftPoints(unitId);
  return points;
}

// The cap covers money and treasures together. Treasures worth 1000 count as 900 alone, but adding
// a single yuanbao raises the ceiling to 1100 and the full 1010 counts.
int BetrothalOffer::CalcNazhengBonus() const {
  return std::min(CalcRawNazhengPoints(), yuanbao_ >= 1 ? NazhengCapWithYuanbao : NazhengCap);
}

std::vector<BetrothalOffer::BonusLine> BetrothalOffer::CalcBonusBreakdown() const {
  std::vector<BonusLine> lines;
  const RoleBasic* theirs = target();
  const Family* theirFamily = theirs != nullptr ? theirs->family() : nullptr;
  const Family* myFamily = FamilyManager::Instance().myFamily();
  if (theirs == nullptr || theirFamily == nullptr) return lines;
  // For sources that are listed only when they help. Lines pushed directly stay visible at zero or
  // below, so the player sees what holds the offer back.
  const auto addIfPositive = [&](std::string label, int value) {
    if (value > 0) lines.push_back({std::move(label), value});
  };

  const bool isProposal = kind_ == Kind::Proposal;
  if (isProposal) {
    lines.push_back({"世家等级差异", MarryUtils::CalcFamilyLevelDiffBonus(myFamily != nullptr ? myFamily->level() : 1,
                                                                          theirFamily->level())});
  }
  lines.push_back({"角色好感", theirs->favorToPlayerFamily()});
  lines.push_back({"族级恩义", theirFamily->grace()});
  // A flat 300 however many requests are in store. The count is read here and used up in Commit.
  addIfPositive("请托婚事", theirFamily->proposeBonusCount() > 0 ? ProposalBonusPoints : 0);
  addIfPositive("乐正职司", FamilyOfficeHelper::GetEffectAddValue(myFamily, cfg::FamilyOfficeEffectType::结婚分数增加));
  if (isProposal) {
    // Tested against zero rather than passed to addIfPositive, so a negative value would also be
    // listed and summed.
    if (const int commoner = MarryUtils::CalcCommonerOriginProposePoints(theirs, me()); commoner != 0) {
      lines.push_back({"布衣出身", commoner});
    }
    const cfg::ProposeMarriage* stick = Table<cfg::TbProposeMarriage>().GetOrDefault(divinationResultId_);
    lines.push_back({"纳吉加成", stick != nullptr ? stick->AddSuccessPoints : 0});
  } else if (!MarryFlowUtils::IsMyFamilyMember(theirs)) {
    // Entered as a negative line, since the total is a plain sum. A target from the player's own
    // clan meets no such obstruction.
    lines.push_back({"世家等级阻碍", -MarryUtils::CalcFamilyLevelObstruction(theirFamily->level())});
  }
  lines.push_back({"纳征加成", CalcNazhengBonus()});
  if (isProposal) {
    addIfPositive("月老显灵", FamilyEnshrineProtocol::IsManifesting(GlobalDefines::供奉神_月老)
                                  ? FamilyEnshrineDefines::月老显灵求亲加成点数
                                  : 0);
  }
  return lines;
}

// Left unclamped for the draw: a total of 0 or less loses to every number from 1 up, and 600 or
// more beats them all.
int BetrothalOffer::CalcTotalSuccessPoints() const {
  int total = 0;
  for (const BonusLine& line : CalcBonusBreakdown()) total += line.value;
  return total;
}

int BetrothalOffer::CalcShownSuccessPoints() const { return std::clamp(CalcTotalSuccessPoints(), 0, MaxSuccessPoints); }

std::string BetrothalOffer::FormatBonusValue(int value) { return SignedNumber(value); }

std::string BetrothalOffer::FormatChanceLine(int shownPoints) {
  if (shownPoints >= MaxSuccessPoints) return fmt::format("成算已满{}，此番必成。", MaxSuccessPoints);
  if (shownPoints <= 0) return fmt::format("成算全无，此番必不能成；满{}方可必成。", MaxSuccessPoints);
  // Both ends are handled above, so this stays within 0 to 99. 450 points give 75, while 5 points
  // round down to 0 and are worded as less than 1%.
  const int percent = shownPoints * 100 / MaxSuccessPoints;
  const std::string chance = percent > 0 ? fmt::format("约有{}%", percent) : std::string("不足1%的");
  return fmt::format("{}把握：临场掷数，不过成算即成；满{}必成。", chance, MaxSuccessPoints);
}

Refusal BetrothalOffer::ProposeRefusal() const {
  if (NeedsDivination()) return "请先完成纳吉占卜后再求亲";
  return std::nullopt;
}

// Covers the money only; the treasures are looked at in TryConsumeProposeCost. Copper is asked
// about first, and a shortage there ends the check.
bool BetrothalOffer::CheckBetrothalEnough() const {
  if (copper_ > 0 && !ItemProtocol::CheckItemEnough({item_铜币_ID, copper_})) return false;
  return yuanbao_ <= 0 || ItemProtocol::CheckItemEnough({item_元宝_ID, yuanbao_});
}

bool BetrothalOffer::TryConsumeProposeCost() const {
  ItemManager& items = ItemManager::Instance();
  // All or nothing: a gift sold in the meantime must not leave the money spent.
  if (copper_ > 0 && !items.CheckItemEnough({item_铜币_ID, copper_})) return false;
  if (yuanbao_ > 0 && !items.CheckItemEnough({item_元宝_ID, yuanbao_})) return false;
  // The last check before goods leave the store: every treasure needs a unit left, or nothing is
  // removed.
  for (const ItemUnitId unitId : gifts_) {
    const GoodsStack* stack = StackOf(unitId);
    if (stack == nullptr || stack->count < 1) return false;
  }
  if (copper_ > 0 && !items.TryRemoveItem({item_铜币_ID, copper_})) return false;
  if (yuanbao_ > 0 && !items.TryRemoveItem({item_元宝_ID, yuanbao_})) return false;
  for (const ItemUnitId unitId : gifts_) items.TryRemoveItem(unitId, 1);
  return true;
}

// Treasures are noted by template id, because a unit id leads nowhere once its stack is used up. A
// stack already gone is left out, and the charge that follows then refuses the offer.
ProposeMarriageDeposit BetrothalOffer::BuildProposeMarriageDeposit() const {
  ProposeMarriageDeposit deposit{myRoleId_, targetRoleId_, form_, copper_, yuanbao_, {}};
  for (const ItemUnitId unitId : gifts_) {
    if (const GoodsStack* stack = StackOf(unitId); stack != nullptr) deposit.gifts.push_back({stack->templateId, 1});
  }
  return deposit;
}

// The kind picks which favor modifier applies, and the target's sex picks the wording.
void BetrothalOffer::Decline(const RoleBasic& theirs) const {
  const bool isMaleTarget = theirs.isMale();
  int favorSource = GlobalDefines::角色好感_求亲被拒绝;
  std::string text;
  if (kind_ == Kind::Proposal) {
    text = isMaleTarget
               ? "在下如今功业未就，男儿当以家业前程为重，实在无暇顾及儿女情长，若此时成婚，岂非白白耽误了小姐的青春？"
               : "小女不过是蒲柳之姿，且生性愚钝，实在配不上贵府的乘龙快婿。";
  } else {
    favorSource = kind_ == Kind::Concubine ? GlobalDefines::角色好感_纳妾被拒绝 : GlobalDefines::角色好感_纳侍被拒绝;
    text =
        isMaleTarget
            ? "在下虽非名门贵胄，却也期盼能与人结发同心、堂堂正正做正夫。这等入府为侍、仰人鼻息的日子，实在非我所愿。"
            : "小女虽出身寒微，却也听家中长辈教诲过‘宁做寒门妻，不为高门妾’的理儿。贵府的恩典，小女实在无福消受。";
  }
  RoleProtocol::ApplyFavorModifier(theirs.id(), favorSource);
  NotifyManager::Instance().SimpleNotify(actionTitle() + "失败", text);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_FAIL_KEY, 1);
}

// Only a proposal keeps its deposit, since the run to fetch the bride can still fail. A side
// partner joins at once, so there the deposit is dropped.
void BetrothalOffer::Accept(ProposeMarriageDeposit deposit) const {
  if (kind_ == Kind::Proposal) {
    // Stored before the procession screen opens, because the run may have to give the deposit back
    // as early as its opening.
    MarryManager::Instance().SetProposeMarriageDeposit(std::move(deposit));
    ShowTips("求亲成功");
    MarriagePresenter().ShowFetchBrideUI(myRoleId_, targetRoleId_);
  } else {
    MarryProtocol::TakeConcubineFromExistingRole(myRoleId_, targetRoleId_);
    ShowTips(actionTitle() + "成功");
  }
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
}

BetrothalOffer::Outcome BetrothalOffer::Commit() {
  const RoleBasic* mine = me();
  const RoleBasic* theirs = target();
  if (const Refusal refusal = ProposeRefusal()) {
    Refuse(*refusal);
    return Outcome::Refused;
  }
  // IsValid also proves that both roles exist, which the dereferences below rely on.
  if (!IsValid() || !CheckBetrothalEnough()) return Outcome::Refused;
  if (GenealogyRules::IsCloseKinForbidden(mine, theirs)) {
    Refuse(GenealogyRules::CloseKinForbiddenTip);
    return Outcome::Refused;
  }
  // Summed before the request bonus is used up in the next step; the breakdown reads its count, so
  // the other order could cost the draw 300 points.
  const int total = CalcTotalSuccessPoints();
  // Spent whatever comes of it.
  FamilyProtocol::TryConsumeProposeBonus(theirs->familyId());
  // With a total of 450, draws from 1 to 450 win and 451 to 600 lose, which matches the 75% shown.
  if (GameRng::Range(1, MaxSuccessPoints) > total) {
    Decline(*theirs);
    return Outcome::Declined;
  }
  // Recorded before the charge: a gift of one unit leaves no stack to read afterwards.
  ProposeMarriageDeposit deposit = BuildProposeMarriageDeposit();
  if (!TryConsumeProposeCost()) return Outcome::Refused;
  Accept(std::move(deposit));
  return Outcome::Accepted;
}

}  // namespace qelmara
