/*
 * Turns a chronicle entry into a readable line, and a person's death into a sentence. The entry's
 * type decides whether the body comes from the story table, the study tour table or the shared
 * table keyed by type and variant. An empty body travels up as an empty string, so the whole entry
 * yields no text. Death sentences skip this path and match the archive's lines against the shared
 * table directly.
 */
#include "gameplay/lineage/chronicle/role_chronicle_utils.h"

#include <fmt/format.h>

#include <vector>

#include "base/text.h"
#include "config/enums/history_type.h"
#include "config/tables/tb_fortune_pick.h"
#include "config/tables/tb_role_chronicle_body.h"
#include "config/tables/tb_role_chronicle_story.h"
#include "config/tables/tb_role_chronicle_study_tour.h"
#include "config/tables/tb_short_span_death.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_link.h"

namespace qelmara {
namespace {

using Entry = msg::RoleChronicleEntry;
using Type = cfg::RoleChronicleType;

const cfg::FortunePick* PickOf(const Entry& entry) {
  return Table<cfg::TbFortunePick>().GetOrDefault(entry.fortune_pick().fortune_pick_id());
}

// A fortune pick outranks the other two sources, and its trait comes from the table, not from the
// entry. A trait without a row gives an empty name.
std::string ResolveTraitName(const Entry& entry) {
  int traitId = entry.has_temperament() ? entry.temperament().trait_id() : entry.crown().trait_id();
  if (const cfg::FortunePick* pick = PickOf(entry)) traitId = pick->AddTrait;
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  return trait != nullptr ? trait->Name : "";
}

// Runs all the replacements whatever the entry's type, since an unset message reads as its
// defaults. They run in sequence: an inserted pick name that holds {trait_name} would be filled in
// turn, one that holds {role_name} would not.
std::string FillNames(std::string text, const Entry& entry, const RoleBasic& owner) {
  const cfg::FortunePick* pick = PickOf(entry);
  text = ReplaceAll(text, "{role_name}", owner.GetFullName());
  text = ReplaceAll(text, "{child_name}", FormatRoleLink(entry.mother_birth().child_id()));
  text = ReplaceAll(text, "{partner_name}", FormatRoleLink(entry.partner().partner_id()));
  text = ReplaceAll(text, "{target_name}", FormatRoleLink(entry.relation().target_id()));
  text = ReplaceAll(text, "{fortune_pick_name}", pick != nullptr ? pick->Name : "");
  return ReplaceAll(text, "{trait_name}", ResolveTraitName(entry));
}

std::string FormatBodyTemplate(const Entry& entry, const RoleBasic& owner) {
  const auto* row = RoleChronicleUtils::GetBodyConfig(static_cast<Type>(entry.type()), entry.variant());
  return row != nullptr ? FillNames(row->Body, entry, owner) : "";
}

// The prefix goes on after the check for an empty text; put on before, it would make a tour
// without words pass as a body in FormatEntry.
std::string FormatStudyTourBody(const Entry& entry, const RoleBasic& owner) {
  const auto* row = Table<cfg::TbRoleChronicleStudyTour>().GetOrDefault(entry.study_tour().template_id());
  if (row == nullptr || row->Content.empty()) return {};
  return "游历时" + FillNames(row->Content, entry, owner);
}

std::string FormatStoryBody(const Entry& entry) {
  const auto* row = Table<cfg::TbRoleChronicleStory>().GetOrDefault(entry.story().template_id());
  if (row == nullptr || row->Body.empty()) return {};
  GameEventValues values;
  for (const auto& stored : entry.story().values()) values[stored.key()] = stored.value();
  return GameEventTextResolver::GetContextLink(values, row->Body);
}

std::string ResolveBody(const Entry& entry, const RoleBasic& owner) {
  switch (static_cast<Type>(entry.type())) {
    case Type::事件剧情:
      return FormatStoryBody(entry);
    case Type::名胜游学:
      return FormatStudyTourBody(entry, owner);
    default:
      return FormatBodyTemplate(entry, owner);
  }
}

// What a study tour did to the six arts.
std::string ResolveSuffix(const Entry& entry) {
  // For an entry that is no study tour, attr_delta is the empty default, so nothing is listed and
  // no brackets appear. Changes of 3 and -2 show as +3 and -2, joined by a comma.
  std::vector<std::string> parts;
  for (const cfg::AttrType art : SixArts::All) {
    const int change = SixArts::Get(entry.study_tour().attr_delta(), art);
    if (change != 0) parts.push_back(fmt::format("{0}{1:+}", cfg::ToString(art), change));
  }
  return parts.empty() ? "" : "(" + Join(parts, ",") + ")";
}

// The words for a short span's end that fit the dead's sex and age.
std::string DescribeShortSpanEnd(const RoleBasic& dead, const std::string& cause) {
  // A row for GenderType::None fits both sexes, and both age bounds are included: a row from 20 to
  // 39 fits at 39 but not at 40.
  const cfg::GenderType sex = dead.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female;
  std::vector<const cfg::ShortSpanDeath*> fitting;
  for (const cfg::ShortSpanDeath& row : Table<cfg::TbShortSpanDeath>().DataList()) {
    if ((row.Gender == cfg::GenderType::None || row.Gender == sex) && row.MinAge <= dead.yearAge() &&
        dead.yearAge() <= row.MaxAge && !row.Body.empty()) {
      fitting.push_back(&row);
    }
  }
  // Returning here also keeps an empty list from reaching the modulo below, which would divide by
  // zero.
  if (fitting.empty()) return "生来福薄，年纪尚轻便" + cause;
  // Chosen by the person, not drawn, so that the news, the funeral and the clan's page tell one death alike.
  const auto pick = static_cast<std::size_t>(dead.id() % static_cast<RoleId>(fitting.size()));
  // Id 17 with 5 fitting rows takes index 2. The choice holds while the same rows fit in the same
  // order, so editing the table can change how an old death is told.
  return fitting[pick]->Body;
}

// A type not named here falls to 日常. GetIconKey uses the enum value's text as the sprite name.
cfg::HistoryType HistoryTypeOf(Type type) {
  if (type == Type::抓周 || type == Type::赐冠) return cfg::HistoryType::求学;
  return type == Type::名胜游学 ? cfg::HistoryType::游历 : cfg::HistoryType::日常;
}

}  // namespace

std::string RoleChronicleUtils::FormatEntry(const Entry& entry, const RoleBasic& owner) {
  const std::string body = ResolveBody(entry, owner);
  if (body.empty()) return {};
  return fmt::format("{0}岁：{1}{2}", entry.recorded_age(), body, ResolveSuffix(entry));
}

std::string RoleChronicleUtils::GetIconKey(Type type) { return std::string(cfg::ToString(HistoryTypeOf(type))); }

std::string RoleChronicleUtils::DescribeDeath(const RoleBasic& dead) {
  std::string cause = "已然辞世。";
  bool spanRanOut = false;
  // A save seals the chronicle of the dead, so the cause is read from the seal too.
  for (const Entry& entry : RoleChronicleArchive::Lines(dead.MainInfo())) {
    // The loop has no break: when several death entries have words, the last one sets both the
    // cause and the flag.
    if (entry.type() != static_cast<int>(Type::离世)) continue;
    const cfg::RoleChronicleBody* row = GetBodyConfig(Type::离世, entry.death().death_cause());
    if (row == nullptr || row->Body.empty()) continue;
    cause = row->Body;
    // With a lifespan of 40, a year age of 39 counts as run out and 38 does not. A lifespan of 0
    // or less never counts.
    spanRanOut = entry.death().death_cause() == GlobalDefines::角色编年史_离世_寿尽 && dead.lifespan() > 0 &&
                 dead.yearAge() + 1 >= dead.lifespan();
  }
  // A short span was born to the dead, as the year's warning said: the words for the old alone left a player asking
  // what had killed a woman of thirty-nine.
  if (spanRanOut && dead.yearAge() < GlobalDefines::MIN_NORMAL_LIFESPAN) return DescribeShortSpanEnd(dead, cause);
  return cause;
}

// Null when neither the variant nor variant 0 has a row, so callers test for it.
const cfg::RoleChronicleBody* RoleChronicleUtils::GetBodyConfig(Type type, int variant) {
  const auto& bodies = Table<cfg::TbRoleChronicleBody>();
  const cfg::RoleChronicleBody* row = bodies.GetDataBytype_variant(type, variant);
  return row != nullptr ? row : bodies.GetDataBytype_variant(type, 0);
}

}  // namespace qelmara
