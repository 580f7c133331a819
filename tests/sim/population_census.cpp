#include "sim/population_census.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/role.h"
#include "sim/heir_choice.h"

namespace qelmara {
namespace {

// The variant of the person's last death line, or -1 when none was written (an expelled person with nowhere to go).
int DeathVariant(const RoleBasic& role) {
  const auto& chronicle = role.MainInfo().chronicle_list();
  for (auto it = chronicle.rbegin(); it != chronicle.rend(); ++it) {
    if (it->has_death()) return it->variant();
  }
  return -1;
}

// Each art's highest, 90th-percentile and middle value among the player clan's living adults, as the people list
// shows them (traits and pills included), so that a scale that drifts over the generations shows.
std::string PlayerAdultArts(const std::vector<RoleId>& living) {
  const RoleManager& roles = RoleManager::Instance();
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  std::vector<const RoleBasic*> adults;
  for (const RoleId id : living) {
    const RoleBasic* role = roles.GetRole(id);
    if (role != nullptr && role->familyId() == mine && role->yearAge() >= GlobalDefines::ADULT_AGE_YEAR)
      adults.push_back(role);
  }
  if (adults.empty()) return "-";
  std::string line;
  for (const cfg::AttrType art : SixArts::All) {
    std::vector<int> values;
    values.reserve(adults.size());
    for (const RoleBasic* role : adults) values.push_back(role->GetAttr(art));
    std::ranges::sort(values);
    const auto at = [&](std::size_t percent) { return values[(values.size() - 1) * percent / 100]; };
    line += fmt::format("{}{}/{}/{}", line.empty() ? "" : ",", values.back(), at(90), at(50));
  }
  return line;
}

// Each art's highest and mean value among the grown members of the player's line, those an heir is chosen from, so
// that what the line's upbringing gives them over the generations shows apart from the spouses who marry in.
std::string PlayerLineArts() {
  const Family* mine = FamilyManager::Instance().myFamily();
  if (mine == nullptr) return "-";
  std::vector<const RoleBasic*> adults;
  for (const RoleBasic* role : HeirRules::CollectGenealogyAliveMembers(*mine)) {
    if (role->yearAge() >= GlobalDefines::ADULT_AGE_YEAR) adults.push_back(role);
  }
  if (adults.empty()) return "-";
  std::string line = fmt::format("{}:", adults.size());
  for (const cfg::AttrType art : SixArts::All) {
    int best = adults.front()->GetAttr(art);
    long sum = 0;
    for (const RoleBasic* role : adults) {
      best = std::max(best, role->GetAttr(art));
      sum += role->GetAttr(art);
    }
    line += fmt::format("{}{}/{:.1f}", line.back() == ':' ? "" : ",", best, double(sum) / double(adults.size()));
  }
  return line;
}

// The chosen heir's age and six arts as the sheet shows them, or "-" without an heir.
std::string HeirArts() {
  const Family* mine = FamilyManager::Instance().myFamily();
  const RoleBasic* heir = mine != nullptr ? HeirChoice::Chosen(*mine) : nullptr;
  return heir != nullptr ? HeirChoice::AgeAndArts(*heir) : "-";
}

// The young's upbringing: members in the steward's training seats, and students on the rolls of the clan's schools.
std::string Upbringing() {
  const Family* mine = FamilyManager::Instance().myFamily();
  if (mine == nullptr) return "focus=0 schools=0 students=0";
  int students = 0;
  const auto schools = mine->GetSchoolBuildList();
  for (const BuildSchool* school : schools) students += school->studentCount();
  return fmt::format("focus={} schools={} students={}", ButlerManager::Instance().focusTrainEntries().size(),
                     schools.size(), students);
}

}  // namespace

void PopulationCensus::Begin() {
  const RoleManager& roles = RoleManager::Instance();
  seenPeople_ = roles.GetRoleList().size();
  living_.clear();
  for (const RoleBasic* role : roles.CollectAllAliveRoles()) living_.push_back(role->id());
  knownClans_.clear();
  for (const Family* family : FamilyManager::Instance().GetFamilies()) knownClans_.insert(family->familyId());
  lastNianProgress_ = FamilyEnshrineProtocol::GetNianProgress();
  lastTurn_ = CurrentTurn();
}

std::string PopulationCensus::TakeYear() {
  RoleManager& roles = RoleManager::Instance();
  const auto& everyone = roles.GetRoleList();
  const int nian = FamilyEnshrineProtocol::GetNianProgress();
  const bool nianStruck = nian < lastNianProgress_ + 1 && lastNianProgress_ > 0;

  int births = 0, generated = 0, generatedAdults = 0;
  for (std::size_t i = seenPeople_; i < everyone.size(); ++i) {
    const RoleBasic* role = everyone[i];
    if (role == nullptr) continue;
    if (role->yearAge() == 0) {
      ++births;
    } else {
      ++generated;
      if (role->yearAge() >= GlobalDefines::ADULT_AGE_YEAR) ++generatedAdults;
    }
    living_.push_back(role->id());
  }
  seenPeople_ = everyone.size();

  int oldAge = 0, story = 0, illness = 0, poison = 0, starved = 0, nianDead = 0, battle = 0, removed = 0, other = 0;
  long long ageAtDeath = 0;
  int deaths = 0;
  std::vector<RoleId> stillLiving;
  stillLiving.reserve(living_.size());
  for (const RoleId id : living_) {
    const RoleBasic* role = roles.GetRole(id);
    if (role == nullptr) continue;
    if (!role->isDead()) {
      stillLiving.push_back(id);
      continue;
    }
    ++deaths;
    ageAtDeath += role->yearAge();
    const bool ill = role->HasTrait(GlobalDefines::特质_身受重伤) || role->HasTrait(GlobalDefines::特质_偶然风寒);
    switch (DeathVariant(*role)) {
      case 0:
        (role->yearAge() >= role->lifespan() ? oldAge : story) += 1;
        break;
      case 2:
        (ill ? illness : nianStruck ? nianDead : battle) += 1;
        break;
      case 3:
        ++poison;
        break;
      case 4:
        ++starved;
        break;
      case 5:
        ++illness;
        break;
      case -1:
        ++removed;
        break;
      default:
        ++other;
        break;
    }
  }
  living_ = std::move(stillLiving);

  // Weddings of the year, counted once a couple on the side of the partner record that a man holds of his wife,
  // or a woman of her husband when she keeps her family.
  int weddings = 0, concubines = 0, marriedWomen = 0, fertileWomen = 0;
  for (const RoleId id : living_) {
    const RoleBasic* role = roles.GetRole(id);
    if (role == nullptr) continue;
    if (!role->isMale() && role->yearAge() >= 16 && role->yearAge() < 45) {
      ++fertileWomen;
      if (role->IsMarry()) ++marriedWomen;
    }
    for (const msg::PartnerRecord& record : role->partnerList()) {
      if (record.begin_turn() <= lastTurn_ - 1 || record.begin_turn() > CurrentTurn()) continue;
      if (role->isMale() && GenealogyRules::IsPrimaryTier(record.partner_tier())) ++weddings;
      if (RoleBasic::IsOpenSideRecord(record)) ++concubines;
    }
  }

  int newClans = 0, endedClans = 0, shortLivedClans = 0, clans = 0, unattached = 0;
  std::string clanSizes;
  std::size_t largest = 0;
  const FamilyManager& families = FamilyManager::Instance();
  for (const Family* family : families.GetFamilies()) {
    if (knownClans_.insert(family->familyId()).second) {
      ++newClans;
      roseIn_[family->familyId()] = CurrentTurn();
    }
    if (family->IsDestroyed()) {
      if (endedClans_.insert(family->familyId()).second) {
        ++endedClans;
        // A clan that ends within two years of rising has not carried a line at all.
        const auto rose = roseIn_.find(family->familyId());
        if (rose != roseIn_.end() && CurrentTurn() - rose->second <= 2) ++shortLivedClans;
      }
      continue;
    }
    ++clans;
    if (family == families.myFamily()) continue;
    largest = std::max<std::size_t>(largest, family->GetAliveRoleCount());
    clanSizes += fmt::format("{}{}:{}", clanSizes.empty() ? "" : ",", family->level(), family->GetAliveRoleCount());
  }
  // The player's clan by house: main, outer branches, servants.
  int mainHouse = 0, outerHouses = 0, servants = 0;
  for (const RoleId id : living_) {
    const RoleBasic* role = roles.GetRole(id);
    if (role == nullptr) continue;
    if (role->familyId() == 0) ++unattached;
    if (role->familyId() != families.myFamilyId()) continue;
    if (FamilyFactionHelper::IsMainHouseMember(role)) {
      ++mainHouse;
    } else if (FamilyFactionHelper::IsServantHouseMember(role)) {
      ++servants;
    } else {
      ++outerHouses;
    }
  }

  lastNianProgress_ = nian;
  lastTurn_ = CurrentTurn();
  return fmt::format(
      "census year={} births={} generated={} generated_adults={} weddings={} concubines={} deaths={} old_age={} "
      "illness={} poison={} starved={} nian_dead={} battle={} story={} removed={} other={} mean_death_age={:.1f} "
      "fertile_women={} married_women={} clans={} new_clans={} ended_clans={} short_lived_clans={} largest_rival={} "
      "unattached={} "
      "player_main={} player_outer={} player_servants={} nian={} "
      "player_adult_arts={} player_line_arts={} heir_arts={} {} bless={} steward={} clan_sizes={}",
      CurrentTurn(), births, generated, generatedAdults, weddings, concubines, deaths, oldAge, illness, poison, starved,
      nianDead, battle, story, removed, other, deaths > 0 ? double(ageAtDeath) / deaths : 0.0, fertileWomen,
      marriedWomen, clans, newClans, endedClans, shortLivedClans, largest, unattached, mainHouse, outerHouses, servants,
      nian, PlayerAdultArts(living_), PlayerLineArts(), HeirArts(), Upbringing(), ConceptionBlessUtils::Progress(),
      DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_管家).size(),
      clanSizes.empty() ? "-" : clanSizes);
}

}  // namespace qelmara
