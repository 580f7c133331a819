/*
 * Tallies school years per child and turns them into log lines. CountStudents adds to a per-role
 * record on each call, and TakeSixteens later reads that record once for each clan member aged
 * sixteen, so the counting has to run once in every year before then. TakeTopArts uses none of
 * this state and reads the arts straight from the living adults.
 */
#include "sim/pupil_census.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/enums/attr_type.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr int kFirstSchoolAge = 6;
// Both the first age no longer counted and the age reported, so a record is complete when it is
// read: ages 6 to 15 give at most ten yearly counts per seat.
constexpr int kTold = 16;
constexpr cfg::AttrType kArts[] = {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射,
                                   cfg::AttrType::御, cfg::AttrType::书, cfg::AttrType::数};

}  // namespace

void PupilCensus::CountStudents() {
  const RoleManager& roles = RoleManager::Instance();
  for (const BuildSchool* school : BuildManager::Instance().GetSchoolBuildList()) {
    for (const RoleId id : school->studentIdList()) {
      const RoleBasic* role = roles.GetAliveRole(id);
      if (role == nullptr || role->yearAge() < kFirstSchoolAge || role->yearAge() >= kTold) continue;
      Schooling& schooling = schooled_[id];
      ++schooling.years;
      ++schooling.yearsByArt[static_cast<int>(school->attrType())];
    }
  }
}

std::vector<std::string> PupilCensus::TakeSixteens() {
  std::vector<std::string> lines;
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return lines;
  const RoleManager& roles = RoleManager::Instance();
  for (const RoleId id : family->aliveRoleList()) {
    const RoleBasic* role = roles.GetAliveRole(id);
    // The age test comes first, so told_ gains entries only for sixteen-year-olds; the flag stops
    // a second line if this is called again in the same year.
    if (role == nullptr || role->yearAge() != kTold || told_[id]) continue;
    told_[id] = true;
    const auto found = schooled_.find(id);
    // A member who never sat in a school still gets a line, with schooled=0 and art=0.
    const Schooling schooling = found != schooled_.end() ? found->second : Schooling{};
    int art = 0;
    int most = 0;
    for (const auto& [kind, years] : schooling.yearsByArt) {
      // Strictly greater, so a tie goes to the lower art number: four years each in 3 and 5 report
      // 3.
      if (years > most) {
        most = years;
        art = kind;
      }
    }
    int best = 0;
    int sum = 0;
    for (const cfg::AttrType kind : kArts) {
      best = std::max(best, role->GetAttr(kind));
      sum += role->GetAttr(kind);
    }
    lines.push_back(fmt::format("pupil year={} id={} schooled={} art={} art_value={} best={} sum={}", CurrentTurn(), id,
                                schooling.years, art, art != 0 ? role->GetAttr(static_cast<cfg::AttrType>(art)) : 0,
                                best, sum));
  }
  return lines;
}

std::optional<std::string> PupilCensus::TakeTopArts() const {
  constexpr int kEvery = 50;
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || CurrentTurn() % kEvery != 0) return std::nullopt;
  std::string line = fmt::format("arts year={}", CurrentTurn());
  for (const cfg::AttrType kind : kArts) {
    // With no living adult the art is printed as 0.
    int top = 0;
    for (const RoleId id : family->aliveRoleList()) {
      const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
      if (role != nullptr && role->isAdult()) top = std::max(top, role->GetAttr(kind));
    }
    line += fmt::format(" {}={}", static_cast<int>(kind), top);
  }
  return line;
}

}  // namespace qelmara
