#include "sim/kin_census.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr int kLastFertileAge = 44;
constexpr int kYoungUntil = 29;

std::vector<const RoleBasic*> MainHouse() {
  std::vector<const RoleBasic*> house;
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return house;
  for (const RoleId id : family->aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role != nullptr && FamilyFactionHelper::IsMainHouseMember(role)) house.push_back(role);
  }
  return house;
}

}  // namespace

void KinCensus::BeginYear() {
  turn_ = CurrentTurn();
  members_.clear();
  const std::vector<const RoleBasic*> house = MainHouse();
  // Wives of an age to bear with a living husband, young and middle-aged; the chance that the year's rows give them
  // (both fertilities at the wedded rate, before the house's room); and the unwed of an age to marry.
  int youngWives = 0, olderWives = 0, unwedMen = 0, unwedWomen = 0, pregnant = 0;
  float expected = 0;
  // The house by age: under 16, 16-29, 30-44, 45-59 and older.
  std::array<int, 5> bands{};
  for (const RoleBasic* role : house) {
    members_.push_back(role->id());
    const int age = role->yearAge();
    const int band = age < GlobalDefines::ADULT_AGE_YEAR ? 0
                     : age <= kYoungUntil                ? 1
                     : age <= kLastFertileAge            ? 2
                     : age < 60                          ? 3
                                                         : 4;
    ++bands[static_cast<std::size_t>(band)];
    if (age < GlobalDefines::ADULT_AGE_YEAR || age > kLastFertileAge) continue;
    const RoleBasic* partner = RoleManager::Instance().GetAliveRole(role->GetCurPrimaryPartnerId());
    if (partner == nullptr) {
      ++(role->isMale() ? unwedMen : unwedWomen);
      continue;
    }
    if (role->isMale()) continue;
    if (role->HasTrait(GlobalDefines::特质_生怀六甲)) ++pregnant;
    ++(age <= kYoungUntil ? youngWives : olderWives);
    const float weight = partner->GetFertility() * static_cast<float>(GlobalDefines::基础受孕率) * role->GetFertility();
    expected += std::min(weight, 100.0f) / 101.0f;
  }
  const auto [living, cap, birthPercent] = RoleConceptionComponent::PlayerMainHouseFill();
  // The variant of the year's line on the house's room, as the news tells it.
  int told = -1;
  for (const auto& entry : JoyfulNewsManager::Instance().briefEntryList()) {
    if (entry.type() == static_cast<int>(cfg::JoyfulBriefType::人丁将满)) told = entry.variant();
  }
  found_ = fmt::format(
      "main={} ages={}/{}/{}/{}/{} cap={} room={}% wives_16_29={} wives_30_44={} pregnant={} unwed_men_16_44={} "
      "unwed_women_16_44={} "
      "births_by_rows={:.1f} births_with_room={:.1f} likely_births={:.1f} news_room_line={}",
      living, bands[0], bands[1], bands[2], bands[3], bands[4], cap, birthPercent, youngWives, olderWives, pregnant,
      unwedMen, unwedWomen, expected, expected * static_cast<float>(birthPercent) / 100.0f,
      RoleConceptionComponent::PlayerMainHouseLikelyBirths(), told < 0 ? "-" : std::to_string(told));
}

std::string KinCensus::TakeYear() const {
  const RoleManager& roles = RoleManager::Instance();
  // Deaths of the house as the year found it: the span ended (born short, under 50, or old), or another cause.
  int shortSpan = 0, oldSpan = 0, otherCause = 0;
  std::string ages;
  for (const RoleId id : members_) {
    const RoleBasic* role = roles.GetRole(id);
    if (role == nullptr || !role->isDead()) continue;
    const bool spanEnded = role->lifespan() > 0 && role->yearAge() >= role->lifespan();
    if (!spanEnded) {
      ++otherCause;
    } else if (role->lifespan() < GlobalDefines::MIN_NORMAL_LIFESPAN) {
      ++shortSpan;
    } else {
      ++oldSpan;
    }
    ages += fmt::format("{}{}{}", ages.empty() ? "" : ",", role->yearAge(), spanEnded ? "" : "*");
  }
  int births = 0;
  for (const RoleBasic* role : MainHouse()) {
    if (role->yearAge() == 0) ++births;
  }
  // The clan's living who share their full name with another of them, whom no list can tell apart.
  std::map<std::string, int> byName;
  if (const Family* family = FamilyManager::Instance().myFamily()) {
    for (const RoleId id : family->aliveRoleList()) {
      if (const RoleBasic* role = roles.GetAliveRole(id)) ++byName[role->fullName()];
    }
  }
  int namesakes = 0;
  for (const auto& [name, count] : byName) namesakes += count > 1 ? count : 0;
  return fmt::format("kin year={} {} births={} died_short={} died_old={} died_other={} death_ages={} namesakes={}",
                     turn_, found_, births, shortSpan, oldSpan, otherCause, ages.empty() ? "-" : ages, namesakes);
}

}  // namespace qelmara
