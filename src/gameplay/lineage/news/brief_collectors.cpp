#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <unordered_set>

#include "base/ranges.h"
#include "base/text.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/global_defines.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/interactions/care/pill_interaction_handler.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_utils.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/affair_module.h"
#include "messages/family.h"

namespace qelmara {
namespace {

using BriefType = cfg::JoyfulBriefType;

// The variants of the lifespan warning after the first line of a year, and for one whom no pill can help.
constexpr int kLifespanAlsoEnding = 2;
constexpr int kLifespanNoPillLeft = 3;
// Added to the above for a member whose span ends before the usual age, whose line says why.
constexpr int kLifespanShortLived = 4;

// Without a player's family nobody belongs to it, not even those of no family.
bool IsLivingMember(const RoleBasic& role) {
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  return !role.isDead() && mine != 0 && role.familyId() == mine;
}

// Those of `aliveRoles` who are of the player's clan, in its order. The clan's index of its living is short, so the
// world's list is walked by its pointers alone, without reading the records of every other clan's people.
RoleList PlayerMembersAmong(const RoleList& aliveRoles) {
  RoleList members;
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  if (mine == 0) return members;
  const RoleList& living = RoleManager::Instance().GetAliveRolesOfFamily(mine);
  const std::unordered_set<const RoleBasic*> ofMine(living.begin(), living.end());
  for (RoleBasic* role : aliveRoles) {
    if (ofMine.contains(role)) members.push_back(role);
  }
  return members;
}

const Family* PlayerFamily() {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && family->IsPlayer() ? family : nullptr;
}

bool IsRestless(const Family& family, int factionId) {
  if (factionId == FamilyFactionHelper::GetOfficialFactionId(&family)) return false;
  if (FamilyFactionHelper::ResolveKind(factionId, &family) == FamilyFactionKind::Main) return false;
  const auto* entry = FamilyFactionHelper::GetFactionEntry(&family, factionId);
  return entry != nullptr && entry->loyalty() > 0 && entry->loyalty() <= GlobalDefines::族内势力_忠诚过低近闻上限;
}

std::string BranchSurname(const Family& family, int factionId) {
  const GenealogyBook* book = GenealogyManager::Instance().Get(factionId);
  return book != nullptr && !book->surname().empty() ? book->surname() : family.name();
}

// The longevity pills that one or more of the members whose span ends at the next turn may still take, lowest id first.
std::vector<int> LongevityPillsWanted(const std::vector<const RoleBasic*>& ending) {
  std::vector<int> wanted;
  for (const RoleBasic* role : ending) {
    for (const int pill : PillInteractionHandler::LongevityPillIdsLeft(*role)) {
      if (!Contains(wanted, pill)) wanted.push_back(pill);
    }
  }
  std::ranges::sort(wanted);
  return wanted;
}

std::vector<const RoleBasic*> SpansEndingThisYear(const RoleList& aliveRoles) {
  std::vector<const RoleBasic*> ending;
  for (const RoleBasic* role : PlayerMembersAmong(aliveRoles)) {
    if (IsLivingMember(*role) && role->lifespan() == role->yearAge() + 1 && !Contains(ending, role)) {
      ending.push_back(role);
    }
  }
  return ending;
}

// The members among them whom the pills in the store cannot serve, each taking the first of his pills left that the
// store still holds: a source line for the others would send the player to pay grace for what he already has.
std::vector<const RoleBasic*> NotServedFromTheStore(const std::vector<const RoleBasic*>& ending) {
  std::map<int, int> inStore;
  std::vector<const RoleBasic*> unserved;
  for (const RoleBasic* role : ending) {
    const std::vector<int> left = PillInteractionHandler::LongevityPillIdsLeft(*role);
    const auto served = std::ranges::find_if(left, [&inStore](const int pill) {
      auto [it, fresh] = inStore.try_emplace(pill, 0);
      if (fresh) it->second = ItemManager::Instance().GetCount(pill);
      return it->second > 0;
    });
    if (served == left.end()) {
      unserved.push_back(role);
    } else {
      --inStore[*served];
    }
  }
  return unserved;
}

// The lines that name where a longevity pill is to be had this year.
constexpr int kPillInTreasury = 8;
constexpr int kPillClanOrder = 9;
constexpr int kPillCourtOrder = 10;
constexpr int kPillOutOfGrace = 11;

// The line for the first open order whose reward holds one of the pills wanted, if any.
std::optional<JoyfulNewsManager::BriefSubject> OrderPayingAPill(const std::vector<int>& wanted) {
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr || wanted.empty()) return std::nullopt;
  for (const msg::IndustryOrderActive& order : *orders) {
    const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
    if (row == nullptr || std::ranges::none_of(row->RewardItems, [&wanted](const auto& reward) {
          return Contains(wanted, reward.first) && reward.second > 0;
        })) {
      continue;
    }
    const bool ofTheCourt = order.issuer_family_id() == 0;
    return JoyfulNewsManager::BriefSubject{.variant = ofTheCourt ? kPillCourtOrder : kPillClanOrder,
                                           .familyId = order.issuer_family_id(),
                                           .extraName = row->Name};
  }
  return std::nullopt;
}

// The main house's wives under thirty, its unwed of an age to bear, and those whose span ends this year.
struct HouseCouples {
  int youngWives = 0;
  int unwed = 0;
  int spansEnding = 0;
};

HouseCouples CountHouseCouples(const Family& family) {
  constexpr int kYoungUntil = 29;
  constexpr int kLastFertileAge = 44;
  HouseCouples couples;
  for (const RoleId id : family.aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr || !FamilyFactionHelper::IsMainHouseMember(role)) continue;
    if (role->lifespan() == role->yearAge() + 1) ++couples.spansEnding;
    const int age = role->yearAge();
    if (age < GlobalDefines::ADULT_AGE_YEAR || age > kLastFertileAge) continue;
    if (RoleManager::Instance().GetAliveRole(role->GetCurPrimaryPartnerId()) == nullptr) {
      ++couples.unwed;
    } else if (!role->isMale() && age <= kYoungUntil) {
      ++couples.youngWives;
    }
  }
  return couples;
}

}  // namespace

// A line for each, so that every one of them can be found from the news; only the first gives the whole advice. Each
// line names the longevity pills that its member may still take, since each works once in a life, and the head comes
// first.
void JoyfulNewsManager::CollectLifespanWarnBriefs(const RoleList& aliveRoles) {
  std::vector<const RoleBasic*> ending = SpansEndingThisYear(aliveRoles);
  const Family* family = PlayerFamily();
  const RoleId head = family != nullptr ? family->leaderId() : 0;
  std::ranges::stable_partition(ending, [head](const RoleBasic* role) { return role->id() == head; });
  bool first = true;
  for (const RoleBasic* role : ending) {
    const std::vector<std::string> left = PillInteractionHandler::LongevityPillsLeft(*role);
    const int variant = (left.empty() ? kLifespanNoPillLeft
                         : first      ? 0
                                      : kLifespanAlsoEnding) +
                        (role->yearAge() < GlobalDefines::MIN_NORMAL_LIFESPAN ? kLifespanShortLived : 0);
    if (!left.empty()) first = false;
    TryAddBrief(BriefType::寿尽预警, {.roleId = role->id(), .variant = variant, .extraName = Join(left, "、")},
                Dedupe::SameTypeRole);
  }
  CollectPillSourceBrief(LongevityPillsWanted(NotServedFromTheStore(ending)));
}

// The merchant comes every few years and a warned member dies at the year's end, so his coming is the news that most
// concerns the warned: his line names the longevity pills on his shelves that one of them may still take.
void JoyfulNewsManager::TryAddRoamingMerchantBrief() {
  constexpr int kPillsForTheWarned = 1;
  const std::vector<int> wanted = LongevityPillsWanted(
      SpansEndingThisYear(RoleManager::Instance().GetAliveRolesOfFamily(FamilyManager::Instance().myFamilyId())));
  std::vector<int> onShelf;
  const RoamingMerchantManager& merchant = RoamingMerchantManager::Instance();
  for (const auto* shelf : {&merchant.CopperSlots(), &merchant.YuanbaoSlots()}) {
    for (const auto& place : *shelf) {
      if (!place.sold() && Contains(wanted, place.item_id()) && !Contains(onShelf, place.item_id())) {
        onShelf.push_back(place.item_id());
      }
    }
  }
  if (onShelf.empty()) return AddBriefOnce(BriefType::游商前来);
  std::ranges::sort(onShelf);
  std::vector<std::string> names;
  for (const int pill : onShelf) names.push_back(ItemUtils::GetName(pill));
  TryAddBrief(BriefType::游商前来, {.variant = kPillsForTheWarned, .extraName = Join(names, "、")},
              Dedupe::SameTypeRole);
}

// The warning says where pills are found in general; a rich house that meets no merchant for years asked where one
// is to be had now. So one line names the nearest source this year: a neighbour's treasury that the grace held with it
// can pay from, else an open order that pays one, else a treasury out of the grace's reach, with what raises grace.
void JoyfulNewsManager::CollectPillSourceBrief(const std::vector<int>& wanted) {
  for (const int pill : wanted) {
    if (const FamilyId holder =
            FamilyTreasuryProtocol::FindClanHolding(pill, FamilyTreasuryProtocol::GetGraceCost(pill));
        holder != 0) {
      TryAddBrief(BriefType::寿尽预警,
                  {.variant = kPillInTreasury, .familyId = holder, .extraName = ItemUtils::GetName(pill)},
                  Dedupe::SameTypeRole);
      return;
    }
  }
  if (const std::optional<BriefSubject> order = OrderPayingAPill(wanted)) {
    TryAddBrief(BriefType::寿尽预警, *order, Dedupe::SameTypeRole);
    return;
  }
  for (const int pill : wanted) {
    // The line sends the player to raise the grace by an envoy, which goes only to a clan whose land touches ours.
    if (const FamilyId holder =
            FamilyTreasuryProtocol::FindClanHolding(pill, std::numeric_limits<int>::min(), /*landNearbyOnly=*/true);
        holder != 0) {
      TryAddBrief(BriefType::寿尽预警,
                  {.variant = kPillOutOfGrace, .familyId = holder, .extraName = ItemUtils::GetName(pill)},
                  Dedupe::SameTypeRole);
      return;
    }
  }
}

// The court and the neighbours draw the year's orders after its warnings are told, and a new order may pay the pill
// that no shelf within reach holds: the line then names the order, in place of a shelf out of the grace's reach.
void JoyfulNewsManager::CollectOrderPillSourceBrief() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return;
  const std::vector<int> wanted = LongevityPillsWanted(
      NotServedFromTheStore(SpansEndingThisYear(RoleManager::Instance().GetAliveRolesOfFamily(family->familyId()))));
  const std::optional<BriefSubject> order = OrderPayingAPill(wanted);
  if (!order) return;
  msg::JoyfulBriefEntry* told = FindIf(*briefNews_.mutable_entry_list(), [](const msg::JoyfulBriefEntry& entry) {
    return entry.type() == static_cast<int>(BriefType::寿尽预警) && entry.role_id() == 0;
  });
  if (told == nullptr) {
    TryAddBrief(BriefType::寿尽预警, *order, Dedupe::SameTypeRole);
    // Read beside the warnings it answers, not after the year's later news.
    auto& lines = *briefNews_.mutable_entry_list();
    int at = lines.size() - 1;
    while (at > 0 && lines[at - 1].type() != static_cast<int>(BriefType::寿尽预警)) {
      lines.SwapElements(at - 1, at);
      --at;
    }
    return;
  }
  if (told->variant() != kPillOutOfGrace) return;
  told->set_variant(order->variant);
  told->set_family_id(order->familyId);
  told->set_extra_name(order->extraName);
  NotifyBriefRedDotChanged();
}

// A wound can kill in any year it lasts, so the news tells of it every year, with what eases it. A child cannot be
// sent to rest, and the death of a head with no one of the main line after him ends the clan: both are said.
void JoyfulNewsManager::CollectSeriousInjuryBriefs(const RoleList& aliveRoles) {
  const Family* family = PlayerFamily();
  for (const RoleBasic* role : PlayerMembersAmong(aliveRoles)) {
    if (!IsLivingMember(*role) || !role->HasTrait(GlobalDefines::特质_身受重伤)) continue;
    const bool lastOfTheLine =
        family != nullptr && role->id() == family->leaderId() && HeirRules::PickAutoSuccessor(*family) == nullptr;
    TryAddBrief(BriefType::伤重待医,
                {.roleId = role->id(), .variant = (role->isAdult() ? 0 : 1) + (lastOfTheLine ? 2 : 0)},
                Dedupe::SameTypeRole);
  }
}

// A chill too can kill in any year it lasts. Home rest keeps that off, so a member at rest is no news; a child cannot
// be sent to rest and has only the odds of getting well.
void JoyfulNewsManager::CollectColdChillBriefs(const RoleList& aliveRoles) {
  for (const RoleBasic* role : PlayerMembersAmong(aliveRoles)) {
    if (!IsLivingMember(*role) || !role->HasTrait(GlobalDefines::特质_偶然风寒)) continue;
    if (role->HasTrait(GlobalDefines::特质_身受重伤) || role->isHomeRest()) continue;
    TryAddBrief(BriefType::风寒待养, {.roleId = role->id(), .variant = role->isAdult() ? 0 : 1}, Dedupe::SameTypeRole);
  }
}

// The bar is seen only in the shrine, and once full it strikes at the next year's start unless put down: the news
// tells of its last years, and of the full bar, with what puts it down.
void JoyfulNewsManager::CollectNianWarningBrief() {
  constexpr int kWarnFrom = 95;
  const int progress = FamilyEnshrineProtocol::GetNianProgress();
  if (progress < kWarnFrom) return;
  TryAddBrief(BriefType::年兽将至,
              {.variant = FamilyEnshrineProtocol::IsNianProgressFull() ? 1 : 0, .extraName = std::to_string(progress)},
              Dedupe::SameTypeRole);
}

// Births thin out as the main house fills what its level keeps and stop once it is full; without a word the player
// would not know why the cradles stay empty, nor that a higher level keeps more. The line comes from where they have
// thinned.
void JoyfulNewsManager::CollectHouseholdFullBrief() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return;
  const auto [living, cap, birthPercent] = RoleConceptionComponent::PlayerMainHouseFill();
  if (cap < 1) return;
  if (living * 100 < cap * GlobalDefines::本家人丁渐稀百分比) return CollectFewBirthsBrief(*family, living, cap);
  const bool full = living >= cap;
  const bool atTheTop = FamilyInfluenceHelper::GetNextFamilyLevelId(family->level()) == 0;
  // The share kept is told, since "fewer births" read as a mild word in a year with none. A crowded house holds its
  // numbers by its weddings, each of which brings a spouse in, so it is told who could wed and how many matchmakings
  // the year gives: a house that wed no one lost a member in seventy every year.
  const HouseCouples couples = CountHouseCouples(*family);
  TryAddBrief(
      BriefType::人丁将满,
      {.variant = (atTheTop ? 2 : 0) + (full ? 1 : 0),
       .extraName = fmt::format("{}|{}|{}|{}|{}|{}", living, cap, birthPercent, couples.youngWives, couples.unwed,
                                MarryUtils::GetMatchmakingTimesByInfluence(family->influence()))},
      Dedupe::SameTypeRole);
}

// A great house with room to spare can still shrink, when its wives are past thirty and their husbands past
// forty-five, as after a generation born while the house was full; the news says that it is not the house, and who
// could yet bear.
void JoyfulNewsManager::CollectFewBirthsBrief(const Family& family, int living, int cap) {
  constexpr int kFewBirthsVariant = 4;
  if (living < GlobalDefines::本家添丁稀少人丁下限) return;
  const HouseCouples couples = CountHouseCouples(family);
  // The births that hold the house: its share of the year, or more in a year when more spans end.
  const float needed = std::max(static_cast<float>(living * GlobalDefines::本家添丁稀少千分比) / 1000.0f,
                                static_cast<float>(couples.spansEnding));
  if (RoleConceptionComponent::PlayerMainHouseLikelyBirths() >= needed) return;
  TryAddBrief(BriefType::人丁将满,
              {.variant = kFewBirthsVariant,
               .extraName = fmt::format("{}|{}|100|{}|{}|{}", living, cap, couples.youngWives, couples.unwed,
                                        MarryUtils::GetMatchmakingTimesByInfluence(family.influence()))},
              Dedupe::SameTypeRole);
}

void JoyfulNewsManager::CollectServantAdultBriefs(const RoleList& aliveRoles) {
  const auto count = std::ranges::count_if(PlayerMembersAmong(aliveRoles), [](const RoleBasic* role) {
    return IsLivingMember(*role) && role->yearAge() == GlobalDefines::ADULT_AGE_YEAR &&
           FamilyFactionHelper::IsServantHouseMember(role);
  });
  UpsertCountBrief(BriefType::仆家成年, static_cast<int>(count));
}

void JoyfulNewsManager::CollectInventoryHintBriefs() {
  const ItemManager& items = ItemManager::Instance();
  if (items.GetCount(GlobalDefines::item_地契_ID) > 0) AddBriefOnce(BriefType::地契未用);
  if (!items.GetGoodsByType(cfg::ItemType::珍品).empty()) AddBriefOnce(BriefType::珍品可卖);
}

void JoyfulNewsManager::CollectGenerationNameNearingBrief() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return;
  const GenealogyBook* book = GenealogyManager::Instance().Get(family->officialGenealogyId());
  if (GenealogyGenerationName::IsNearingExhaustion(book)) AddBriefOnce(BriefType::字辈将尽);
}

void JoyfulNewsManager::CollectOuterLoyaltyLowBriefs() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return;

  std::unordered_set<int> peopled;
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(family->familyId())) {
    peopled.insert(role->factionId());
  }
  OrderedSet<int> factionIds;
  FamilyFactionHelper::CollectKnownFactionIds(family, factionIds);
  for (const int factionId : factionIds) {
    if (!peopled.contains(factionId) || !IsRestless(*family, factionId)) continue;
    // A branch already kept well is not told to be kept well: the line says whether its loyalty is mending, and
    // if not, that its people's discontent outweighs the table.
    int variant = 0;
    if (FamilyFactionHouseholdHelper::GetUpkeepTier(factionId, family) >
        FamilyFactionHouseholdHelper::kDefaultUpkeepTier) {
      variant = FamilyFactionLoyaltyHelper::PreviewAnnualDelta(factionId, family).AppliedDelta > 0 ? 1 : 2;
    }
    TryAddBrief(BriefType::外家忠诚过低,
                {.variant = variant, .familyId = factionId, .extraName = BranchSurname(*family, factionId)},
                Dedupe::SameTypeFamily);
  }
}

// The line tells the house to lower a fare, so a house already on the leanest everywhere is not told it.
void JoyfulNewsManager::CollectNetIncomeNegativeBrief() {
  if (YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer() < 0 && FamilyFactionHouseholdHelper::HasLowerFare()) {
    AddBriefOnce(BriefType::岁入告负);
  }
}

}  // namespace qelmara
