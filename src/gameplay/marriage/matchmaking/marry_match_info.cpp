/*
 * Reads hereditary grades off a candidate's trait list, both for the label shown and for the
 * high-quality test.
 */
#include "gameplay/marriage/matchmaking/marry_match_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/enums/trait_type.h"
#include "config/tables/tb_trait.h"

namespace qelmara {
namespace {

constexpr std::array kGradeNames = {"低级", "中级", "高级"};
constexpr int kTopGrade = static_cast<int>(kGradeNames.size());

// 0 for a trait that is not hereditary.
int HereditaryGrade(int traitId) {
  // An id missing from the table counts as not hereditary.
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  return trait != nullptr && trait->TraitType == cfg::TraitType::遗传特质 ? trait->Level : 0;
}

}  // namespace

// Grades outside 1 to 3 are passed over, which keeps the index in range: grade 2 reads
// kGradeNames[1], "中级".
std::string MarryMatchInfo::GetInheritTraitDesc() const {
  for (const int traitId : roleInfo.vitals().trait_id_list()) {
    const int grade = HereditaryGrade(traitId);
    if (grade >= 1 && grade <= kTopGrade) return fmt::format("[拥有1个{}遗传特质]", kGradeNames[grade - 1]);
  }
  return {};
}

// Looks through the whole list, so traits of grades 1 and 3 pass here though the label names "低级".
bool MarryMatchInfo::IsHighQuality() const {
  return std::ranges::any_of(roleInfo.vitals().trait_id_list(),
                             [](int traitId) { return HereditaryGrade(traitId) == kTopGrade; });
}

}  // namespace qelmara
