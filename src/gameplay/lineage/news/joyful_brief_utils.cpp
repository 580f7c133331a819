#include "gameplay/lineage/news/joyful_brief_utils.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "base/text.h"
#include "config/tables/tb_joyful_brief.h"
#include "config/tables/tb_trait.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/queries/family_name_query.h"
#include "gameplay/lineage/chronicle/role_chronicle_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_link.h"
#include "gameplay/roles/role_manager.h"
#include "messages/joyful_news.h"

namespace qelmara {
namespace {

using BriefType = cfg::JoyfulBriefType;

constexpr std::string_view StealLandWithBuildBody =
    "{family_name}移花接木，夺走本族{direction}邻地，「{build_name}」随地易主。";

std::string_view BuiltInBody(BriefType type) {
  switch (type) {
    case BriefType::流民前来:
      return "闻有逃荒流民一队至此，可于管家府务中安置。";
    case BriefType::岁入告负:
      return "可至族内势力处调低供养档位，节省每年的采买费用。";
    case BriefType::府务按才任用:
      return "府中岗位已按才任用。";
    case BriefType::仆家婚事离族:
      return "仆家婚事：今年有{count}人结婚后离开本族。";
    case BriefType::仆家婚事入族:
      return "仆家婚事：今年有{count}人结婚后加入本族。";
    case BriefType::仆家成年:
      return "仆家成年：今年有{count}名仆家子弟成年，可任杂役、应差。";
    case BriefType::仆家丧事:
      return "仆家丧事：今年有{count}人辞世，已就地薄葬。";
    case BriefType::仆家散伙:
      return "再也难忍家族的苛待，举族离去。";
    case BriefType::字辈将尽:
      return "字辈将尽，请至家族一览续定字辈，以免后嗣无名可依。";
    case BriefType::年兽浩劫:
      return "年兽降世，天下大乱。本次浩劫共死去 {count} 人；本家死去 {main_count} 人，外家与仆家共计死去 "
             "{branch_count} 人。";
    default:
      return {};
  }
}

struct Body {
  enum class Source { Row, BuiltIn, StealLand };

  std::string_view text;
  Source source = Source::Row;
};

Body ResolveBody(BriefType type, int variant) {
  const cfg::JoyfulBrief* row = JoyfulBriefUtils::GetBodyConfig(type, variant);
  // Variant 0 tells of a theft that failed, so it cannot stand in for this one.
  const bool tookBuilding = type == BriefType::邻族移花接木 && variant == JoyfulBriefUtils::TheftTookBuilding;
  if (tookBuilding && (row == nullptr || row->Variant != variant))
    return {StealLandWithBuildBody, Body::Source::StealLand};
  if (row != nullptr && !row->Body.empty()) return {row->Body};
  return {BuiltInBody(type), Body::Source::BuiltIn};
}

std::string GetFamilyName(FamilyId familyId) {
  const Family* family = FamilyManager::Instance().GetFamily(familyId);
  return family != nullptr ? FamilyNameQuery::DistinctName(*family) : "";
}

std::string GetTraitName(int traitId) {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  return trait != nullptr ? trait->Name : "";
}

constexpr std::string_view kBirthShareClause = "，眼下只及宽裕时的{share}";
// "共0位" reads as a counting slip, so a count of none is said in words.
constexpr std::string_view kYoungWivesClause = "正当十六至二十九岁的共{young}位";
constexpr std::string_view kNoYoungWives = "竟无一位正当十六至二十九岁";
constexpr std::string_view kUnwedClause = "族中十六至四十四岁而无配偶的还有{unwed}位，为他们早定婚事";
constexpr std::string_view kNoneUnwed = "族中十六至四十四岁者俱已婚配";
constexpr std::string_view kMatchmakingClause =
    "每说成一门亲，便为本家娶进一位媳妇或招进一位女婿；每年可说媒{times}次（「更多」里的「说媒」，选「托媒新缘」），"
    "宜年年用足。";

// Tenths, as a household counts its luck: "约三成", or "不足一成" below one.
std::string BirthShareText(const std::string& percent) {
  static constexpr std::array<std::string_view, 11> kTenths = {"",   "一", "二", "三", "四", "五",
                                                               "六", "七", "八", "九", "十"};
  const int tenths = std::clamp((ParseInt(percent).value_or(0) + 5) / 10, 0, 10);
  return tenths == 0 ? "不足一成" : "约" + std::string(kTenths[static_cast<std::size_t>(tenths)]) + "成";
}

// The calamity's payload is its three counts joined by "|", and a missing one reads as 0. Any other payload is one
// count, which only the built-in texts read as 0 when it is missing.
std::string FillCounts(const Body& body, BriefType type, const std::string& extra) {
  std::string text(body.text);
  const bool builtIn = body.source == Body::Source::BuiltIn;
  if (type == BriefType::人丁将满) {
    // "living|cap|percent of births kept"; a line saved with less drops what it cannot tell.
    const std::vector<std::string> counts = Split(extra, "|");
    text = ReplaceAll(text, "{count}", !counts.empty() && !counts[0].empty() ? counts[0] : "0");
    text = counts.size() < 3 || counts[2].empty() ? ReplaceAll(text, kBirthShareClause, "")
                                                  : ReplaceAll(text, "{share}", BirthShareText(counts[2]));
    // "living|cap|percent|young wives|unwed|matchmakings a year": who could yet bear or wed, and how many a year may
    // be matched; a line saved with fewer drops the sentences it cannot fill.
    if (counts.size() >= 5) {
      if (counts[3] == "0") text = ReplaceAll(text, kYoungWivesClause, kNoYoungWives);
      if (counts[4] == "0") text = ReplaceAll(text, kUnwedClause, kNoneUnwed);
      text = ReplaceAll(text, "{young}", counts[3]);
      text = ReplaceAll(text, "{unwed}", counts[4]);
    } else {
      text = ReplaceAll(text, std::string(kUnwedClause) + "。", "");
    }
    const bool canMatch = counts.size() >= 6 && !counts[5].empty() && counts[5] != "0";
    text = canMatch ? ReplaceAll(text, "{times}", counts[5]) : ReplaceAll(text, kMatchmakingClause, "");
    if (counts.size() < 2 || counts[1].empty()) return ReplaceAll(text, "（宅第可容{cap}口）", "");
    return ReplaceAll(text, "{cap}", counts[1]);
  }
  if (type != BriefType::年兽浩劫) return ReplaceAll(text, "{count}", builtIn && extra.empty() ? "0" : extra);
  const std::vector<std::string> counts = Split(extra, "|");
  std::size_t index = 0;
  for (const char* key : {"{count}", "{main_count}", "{branch_count}"}) {
    text = ReplaceAll(text, key, index < counts.size() && !counts[index].empty() ? counts[index] : "0");
    ++index;
  }
  return text;
}

// The payload is "direction|building", or the building alone.
std::string FillDirectionAndBuilding(const std::string& text, const std::string& extra) {
  const std::size_t bar = extra.find('|');
  const bool hasBoth = bar != std::string::npos && ContainsText(text, "{direction}");
  const std::string named = ReplaceAll(text, "{build_name}", hasBoth ? extra.substr(bar + 1) : extra);
  return ReplaceAll(named, "{direction}", hasBoth ? extra.substr(0, bar) : "");
}

// The payload is "area|count", or the area alone.
std::string FillAreaAndLoss(const std::string& text, const std::string& extra) {
  const std::size_t bar = extra.rfind('|');
  const std::string named = ReplaceAll(text, "{area_name}", extra.substr(0, bar));
  return ReplaceAll(named, "{lost_count}", bar != std::string::npos ? extra.substr(bar + 1) : "");
}

// The first few of the servants who died this year by name, age and how each died; the rest are counted.
std::string NameServantDead(const std::string& ids) {
  constexpr int kNamed = 3;
  std::string text;
  int named = 0;
  int others = 0;
  for (const std::string& idText : Split(ids, ",")) {
    const std::optional<std::int64_t> id = ParseInt64(idText);
    const RoleBasic* dead = id ? RoleManager::Instance().GetRole(*id) : nullptr;
    if (dead == nullptr) continue;
    if (named == kNamed) {
      ++others;
      continue;
    }
    text += fmt::format("{}享年{}岁，{}", FormatRoleLink(dead->id()), dead->yearAge(),
                        RoleChronicleUtils::DescribeDeath(*dead));
    ++named;
  }
  if (others > 0) text += fmt::format("另有{}人。", others);
  return text;
}

}  // namespace

JoyfulBriefUtils::CountPayload JoyfulBriefUtils::SplitCountPayload(const std::string& extra) {
  const std::size_t bar = extra.find('|');
  CountPayload payload{.count = ParseInt(extra.substr(0, bar)).value_or(0)};
  if (bar != std::string::npos) payload.tail = extra.substr(bar + 1);
  return payload;
}

std::string JoyfulBriefUtils::FormatEntry(const msg::JoyfulBriefEntry& entry) {
  const auto type = static_cast<BriefType>(entry.type());
  if (type == BriefType::仆家丧事 && entry.extra_name().find('|') != std::string::npos) {
    // The count reads as the line gives it; the ids of the dead after it name them.
    const CountPayload payload = SplitCountPayload(entry.extra_name());
    msg::JoyfulBriefEntry counted = entry;
    counted.set_extra_name(std::to_string(payload.count));
    return FormatEntry(counted) + NameServantDead(payload.tail);
  }
  const std::string& extra = entry.extra_name();
  const Body body = ResolveBody(type, entry.variant());
  std::string text = FillCounts(body, type, extra);
  // A built-in text takes nothing more, so that a name in the payload is never read as a placeholder.
  if (body.source == Body::Source::BuiltIn) return type == BriefType::仆家散伙 ? extra + text : text;
  if (body.source == Body::Source::StealLand) {
    return FillDirectionAndBuilding(ReplaceAll(text, "{family_name}", GetFamilyName(entry.family_id())), extra);
  }

  text = ReplaceAll(text, "{role_name}", FormatRoleLink(entry.role_id()));
  // The age tells two members of one name apart, and says how young a short span ends.
  if (text.find("{role_age}") != std::string::npos) {
    const RoleBasic* role = RoleManager::Instance().GetRole(entry.role_id());
    text = ReplaceAll(text, "{role_age}", role != nullptr ? std::to_string(role->yearAge()) : std::string("?"));
  }
  text = ReplaceAll(text, "{trait_name}", GetTraitName(entry.trait_id()));
  text = ReplaceAll(text, "{family_name}", GetFamilyName(entry.family_id()));
  text = FillDirectionAndBuilding(text, extra);
  // An order's payload is "name|where its goods are sold" where the text tells it; an older line has the name alone.
  std::string named = extra;
  if (ContainsText(text, "{where_sold}")) {
    const std::size_t bar = extra.find('|');
    text = ReplaceAll(text, "{where_sold}", bar != std::string::npos ? extra.substr(bar + 1) : "");
    named = extra.substr(0, bar);
  }
  for (const char* key : {"{scheme_name}", "{event_name}", "{influence}", "{old_trait_name}", "{branch_name}",
                          "{pill_names}", "{changes}"}) {
    text = ReplaceAll(text, key, named);
  }
  return FillAreaAndLoss(text, named);
}

namespace {

// The lifespan warning's variant for those after the first, as the collector writes it, and the parts of the line that
// the list shows a run of them in: their count, the pills that most of them may take, each member with or without his.
constexpr int kLifespanAlso = 2;
constexpr int kShortLived = 4;
constexpr int kRunCount = 17;
constexpr int kRunPills = 12;
// The same, where every one of the run may take just those pills and none is noted otherwise.
constexpr int kRunPillsAll = 18;
constexpr int kRunMember = 13;
constexpr int kRunMemberWithPills = 14;
constexpr int kRunMemberShortLived = 2;

bool IsAlsoWarned(const msg::JoyfulBriefEntry& entry) {
  return static_cast<BriefType>(entry.type()) == BriefType::寿尽预警 &&
         (entry.variant() == kLifespanAlso || entry.variant() == kLifespanAlso + kShortLived);
}

std::string FormatPart(const msg::JoyfulBriefEntry& like, int variant, const std::string& extra) {
  msg::JoyfulBriefEntry part = like;
  part.set_variant(variant);
  part.set_extra_name(extra);
  return JoyfulBriefUtils::FormatEntry(part);
}

}  // namespace

std::vector<std::string> JoyfulBriefUtils::FormatList(const std::vector<msg::JoyfulBriefEntry>& entries) {
  std::vector<std::string> lines;
  for (auto at = entries.begin(); at != entries.end();) {
    if (!IsAlsoWarned(*at)) {
      lines.push_back(FormatEntry(*at++));
      continue;
    }
    const auto end = std::find_if_not(at, entries.end(), IsAlsoWarned);
    // The pills that most of the run may take, the first such in a tie.
    std::string most;
    std::ptrdiff_t mostCount = 0;
    for (auto it = at; it != end; ++it) {
      const std::ptrdiff_t count = std::count_if(
          at, end, [&it](const msg::JoyfulBriefEntry& other) { return other.extra_name() == it->extra_name(); });
      if (count > mostCount) std::tie(most, mostCount) = std::tuple(it->extra_name(), count);
    }
    const bool allAlike =
        std::all_of(at, end, [&most](const msg::JoyfulBriefEntry& it) { return it.extra_name() == most; });
    msg::JoyfulBriefEntry none;
    none.set_type(at->type());
    std::string line = FormatPart(none, kRunCount, std::to_string(end - at)) +
                       FormatPart(none, allAlike ? kRunPillsAll : kRunPills, most);
    for (auto it = at; it != end; ++it) {
      const int variant = (it->extra_name() == most ? kRunMember : kRunMemberWithPills) +
                          (it->variant() != kLifespanAlso ? kRunMemberShortLived : 0);
      line += (it != at ? "、" : "") + FormatPart(*it, variant, it->extra_name());
    }
    lines.push_back(line + "。");
    at = end;
  }
  return lines;
}

const cfg::JoyfulBrief* JoyfulBriefUtils::GetBodyConfig(BriefType type, int variant) {
  const auto& bodies = Table<cfg::TbJoyfulBrief>();
  const cfg::JoyfulBrief* row = bodies.GetDataBytype_variant(type, variant);
  return row != nullptr ? row : bodies.GetDataBytype_variant(type, 0);
}

}  // namespace qelmara
