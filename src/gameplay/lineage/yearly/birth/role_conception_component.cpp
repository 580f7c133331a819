#include "gameplay/lineage/yearly/birth/role_conception_component.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "base/ordered.h"
#include "base/ranges.h"
#include "config/tables/tb_family_level.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/news/family_news_rules.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

struct ConceptionCandidate {
  const RoleBasic* father;
  ConceptionBond bond;
  float weight = 0;
};

// Mothers, and the men of each, in the order they were found.
using MotherCandidates = OrderedMap<RoleBasic*, std::vector<ConceptionCandidate>>;

int ResolveBaseRate(ConceptionBond bond) {
  if (bond == ConceptionBond::Primary) return GlobalDefines::基础受孕率;
  return bond == ConceptionBond::Side ? GlobalDefines::侧室基础受孕率 : GlobalDefines::暗侣基础受孕率;
}

// The first time that a couple is found fixes its bond.
void TryAddPair(MotherCandidates& mothers, RoleBasic* role, RoleId partnerId, ConceptionBond bond) {
  RoleBasic* partner = RoleManager::Instance().GetAliveRole(partnerId);
  if (partner == nullptr || !partner->isAdult() || partner->isMale() == role->isMale()) return;
  const RoleBasic* father = role->isMale() ? role : partner;
  RoleBasic* mother = role->isMale() ? partner : role;
  if (!RoleConceptionComponent::CanMotherConceive(mother)) return;

  std::vector<ConceptionCandidate>& men = mothers[mother];
  if (std::ranges::find(men, father, &ConceptionCandidate::father) == men.end()) men.push_back({father, bond});
}

MotherCandidates CollectConceptionPairs(const RoleList& aliveRoles) {
  const RoleList adults = Filter(aliveRoles, [](const RoleBasic* role) { return !role->isDead() && role->isAdult(); });
  MotherCandidates mothers;
  for (RoleBasic* role : adults) {
    for (const msg::PartnerRecord& record : role->partnerList()) {
      if (RoleBasic::IsOpenSideRecord(record)) {
        TryAddPair(mothers, role, record.partner_id(), ConceptionBond::Side);
      } else if (record.end_turn() == 0 && GenealogyRules::IsPrimaryTier(record.partner_tier())) {
        TryAddPair(mothers, role, record.partner_id(), ConceptionBond::Primary);
      }
    }
  }
  for (RoleBasic* role : adults) {
    for (const RoleId loverId : role->secretLoverIdList())
      TryAddPair(mothers, role, loverId, ConceptionBond::SecretLover);
  }
  return mothers;
}

const ConceptionCandidate& PickFatherByWeight(const std::vector<ConceptionCandidate>& men, float total) {
  const float roll = GameRng::Range(0.0f, total);
  float sum = 0;
  for (const ConceptionCandidate& man : men) {
    sum += man.weight;
    if (sum > roll) return man;
  }
  return men.back();
}

// The share of the full rate that a mother keeps as her household fills what her clan's level keeps: all of it up to
// the tuned share, none once full. Nearly everyone marries and lives out a lifespan, so without this the clans grew
// without bound. The player's clan keeps a larger household than a rival of its level, and its main house is counted on
// its own, so that branches which fill the clan never end the player's line.
bool IsOfABranch(const RoleBasic& role) {
  const FamilyFactionKind kind = FamilyFactionHelper::ResolveKind(role.factionId());
  return kind == FamilyFactionKind::Outer || kind == FamilyFactionKind::Servant;
}

float Share(int percent) { return static_cast<float>(std::clamp(percent, 0, 99)) / 100.0f; }

// The player's main house keeps the full rate while roomy, then loses most of it quickly and the rest evenly until it
// is full. A fall as steep as a rival's all the way made the house swing over a century, since the cohort that a full
// house did not bear was missed again a generation later: it lost a quarter in a decade at the top of the ladder.
float MainHouseRoom(float filled) {
  const float roomy = Share(GlobalDefines::本家人丁宽裕百分比);
  const float thinning = std::max(roomy, Share(GlobalDefines::本家人丁渐稀百分比));
  const float kept = static_cast<float>(std::clamp(GlobalDefines::本家人丁渐稀生育百分比, 0, 100)) / 100.0f;
  if (filled <= roomy) return 1;
  if (filled <= thinning) return 1.0f - (1.0f - kept) * (filled - roomy) / (thinning - roomy);
  return std::clamp(kept * (1.0f - filled) / (1.0f - thinning), 0.0f, 1.0f);
}

// Each clan's living, counted once a pass: no one is born or dies while the year's conceptions are drawn.
using Households = std::unordered_map<FamilyId, int>;

float HouseholdRoom(const RoleBasic& mother, int playerMainHouse, Households& households) {
  const FamilyManager& families = FamilyManager::Instance();
  const Family* clan = mother.familyId() != 0 ? families.GetFamily(mother.familyId()) : nullptr;
  const cfg::FamilyLevel* level = clan != nullptr ? clan->GetLevelCfg() : nullptr;
  if (level == nullptr) return 1;
  const bool isPlayers = clan->familyId() == families.myFamilyId();
  const int cap = isPlayers ? level->PlayerHouseholdCap : level->NpcHouseholdCap;
  if (cap < 1) return 1;
  const auto [counted, isNew] = households.try_emplace(clan->familyId(), 0);
  if (isNew) counted->second = clan->GetAliveRoleCount();
  const bool ofTheMainHouse = isPlayers && !IsOfABranch(mother);
  const float filled = static_cast<float>(ofTheMainHouse ? playerMainHouse : counted->second) / static_cast<float>(cap);
  if (ofTheMainHouse) return MainHouseRoom(filled);
  const float roomy = Share(GlobalDefines::人丁宽裕百分比);
  return std::clamp((1.0f - filled) / (1.0f - roomy), 0.0f, 1.0f);
}

RoleList PlayerMainHouse() {
  RoleList house;
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return house;
  for (const RoleId id : player->aliveRoleList()) {
    RoleBasic* member = RoleManager::Instance().GetAliveRole(id);
    if (member != nullptr && !IsOfABranch(*member)) house.push_back(member);
  }
  return house;
}

int CountPlayerMainHouse() { return static_cast<int>(PlayerMainHouse().size()); }

// Weighs each man and drops those who cannot father; the sum of the weights is the mother's year's chance in
// hundredths, before her household takes its share.
float WeighFathers(const RoleBasic& mother, std::vector<ConceptionCandidate>& men) {
  const float motherFertility = mother.GetFertility();
  float total = 0;
  for (ConceptionCandidate& man : men) {
    man.weight = man.father->GetFertility() * static_cast<float>(ResolveBaseRate(man.bond)) * motherFertility;
    total += man.weight;
  }
  std::erase_if(men, [](const ConceptionCandidate& man) { return man.weight <= 0; });
  return total;
}

void TryConceiveForMother(RoleBasic& mother, std::vector<ConceptionCandidate>& men, int playerMainHouse,
                          Households& households) {
  const float total = WeighFathers(mother, men);
  const float room = HouseholdRoom(mother, playerMainHouse, households);
  // The chance is capped at a hundred before the household takes its share, or a mother of many men would not feel it.
  const float chance = std::min(total, 100.0f) * room;
  if (men.empty() || room <= 0 || chance < static_cast<float>(GameRng::Range(0, 100))) return;

  const ConceptionCandidate& picked = PickFatherByWeight(men, total);
  RoleConceptionComponent::ApplyConception(mother, picked.father->id(), picked.bond);
}

}  // namespace

RoleConceptionComponent::HouseholdFill RoleConceptionComponent::PlayerMainHouseFill() {
  const Family* player = FamilyManager::Instance().myFamily();
  const cfg::FamilyLevel* level = player != nullptr ? player->GetLevelCfg() : nullptr;
  if (level == nullptr || level->PlayerHouseholdCap < 1) return {};
  const int living = CountPlayerMainHouse();
  const float room = MainHouseRoom(static_cast<float>(living) / static_cast<float>(level->PlayerHouseholdCap));
  return {
      .living = living, .cap = level->PlayerHouseholdCap, .birthPercent = static_cast<int>(std::lround(room * 100.0f))};
}

float RoleConceptionComponent::PlayerMainHouseLikelyBirths() {
  const RoleList house = PlayerMainHouse();
  const std::unordered_set<const RoleBasic*> ofTheHouse(house.begin(), house.end());
  const int living = static_cast<int>(house.size());
  Households households;
  MotherCandidates mothers = CollectConceptionPairs(house);
  float births = 0;
  for (auto it = mothers.begin(); it != mothers.end(); ++it) {
    if (!ofTheHouse.contains(it.key())) continue;
    const float total = WeighFathers(*it.key(), it.value());
    const float room = HouseholdRoom(*it.key(), living, households);
    if (it.value().empty() || room <= 0) continue;
    // The draw is a whole number from 0 to 100, and a chance of c comes true for each draw up to c.
    births += (std::floor(std::min(total, 100.0f) * room) + 1.0f) / 101.0f;
  }
  return births;
}

void RoleConceptionComponent::GameTurnStart(const RoleList& aliveRoles) {
  conceptionList().clear();
  MotherCandidates mothers = CollectConceptionPairs(aliveRoles);
  const int playerMainHouse = CountPlayerMainHouse();
  Households households;
  for (auto it = mothers.begin(); it != mothers.end(); ++it)
    TryConceiveForMother(*it.key(), it.value(), playerMainHouse, households);
}

bool RoleConceptionComponent::CanMotherConceive(const RoleBasic* mother) {
  return mother != nullptr && !mother->isDead() && mother->isAdult() && !mother->HasTrait(GlobalDefines::特质_生怀六甲);
}

void RoleConceptionComponent::ApplyConception(RoleBasic& mother, RoleId realFatherId, ConceptionBond bond) {
  mother.AddTrait(GlobalDefines::特质_生怀六甲);
  mother.ResetConceptionComponent();
  mother.SetConceptionBabyFather(bond == ConceptionBond::SecretLover ? mother.GetCurPrimaryPartnerId() : realFatherId);
  mother.SetConceptionBabyRealFather(realFatherId);

  // Last, so that a listener already counts her.
  if (!MakesFamilyNews(mother)) return;
  conceptionList().push_back(mother.id());
  JoyfulNewsManager::Instance().RegisterConceptionRedDotForCurrentTurn();
}

std::vector<RoleId>& RoleConceptionComponent::conceptionList() {
  return JoyfulNewsManager::Instance().conceptionList();
}

}  // namespace qelmara
