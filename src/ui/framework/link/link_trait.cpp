/*
 * Writes a trait's effects out as Chinese sentences, and labels trait links with the trait's name.
 * GetTraitDesc looks the trait up and hands it to BuildPlayerTraitDesc, which joins one helper's
 * sentence after another in a fixed order. A helper with nothing to tell gives an empty string, so
 * the parts can be joined without tests between them.
 */
#include "ui/framework/link/link_trait.h"

#include <algorithm>
#include <array>
#include <set>

#include "base/ordered.h"
#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_trait.h"

namespace qelmara {
namespace {

using Names = std::vector<std::string>;

// Each is numbered from 1.
const Names kTypePrefixes{"教育特质：", "优点：", "缺点：", "遗传特质：", "", "学前特质：", "家用特质："};
// The order is a rule: ArtBonuses pairs these by position with its values, and TrainingRates by
// the number of the AttrType.
const Names kArts{"礼", "乐", "射", "御", "书", "数"};
const Names kCareers{"朝廷", "边军", "药王谷", "万毒门", "锦衣卫", "侠客盟"};

// Takes an enum or an int. With six names, 1 gives the first and 6 the last; 0, 7 and negatives
// give an empty string.
std::string NameOf(const Names& names, auto number) {
  const int index = static_cast<int>(number) - 1;
  return index >= 0 && index < std::ssize(names) ? names[index] : std::string();
}

// A rate is a fraction: 0.15 is rounded to 15 before the % is put on.
std::string SignedPercent(float rate) { return SignedNumber(RoundToInt(rate * 100.f)) + "%"; }
std::string Sentence(const Names& parts) { return parts.empty() ? std::string() : Join(parts, "，") + "。"; }

std::string ArtBonuses(const cfg::AttrValues& bonus) {
  const std::array values{bonus.Rites, bonus.Art, bonus.Archery, bonus.Charioteering, bonus.Calligraphy, bonus.Math};
  Names parts;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] != 0) parts.push_back(kArts[i] + SignedNumber(values[i]));
  }
  return Sentence(parts);
}

std::string TrainingRates(const cfg::Trait& trait) {
  Names parts;
  for (const auto& [art, rate] : trait.BindAttrExpRate) {
    if (rate == 0 || art == cfg::AttrType::None || art == cfg::AttrType::All) continue;
    parts.push_back(NameOf(kArts, art) + "培养" + SignedPercent(rate));
  }
  return Sentence(parts);
}

std::string CareerPromotions(const cfg::Trait& trait) {
  // Careers with the same rate share one clause: 1 and 3 at 0.1 become 朝廷/药王谷 with 10 percent.
  OrderedMap<float, std::set<int>> careersByRate;
  for (const auto& [career, rate] : trait.CareerPromotionRates) {
    if (rate != 0) careersByRate[rate].insert(career);
  }
  Names parts;
  for (const auto& [rate, careers] : careersByRate) {
    Names names;
    for (const int career : careers) names.push_back(NameOf(kCareers, career));
    // Careers without a name here are dropped, and a rate left with none gets no clause.
    std::erase(names, "");
    if (!names.empty()) parts.push_back("入仕" + Join(names, "/") + "升迁" + SignedPercent(rate));
  }
  return Sentence(parts);
}

std::string HouseholdGoods(const cfg::Trait& trait) {
  Names parts;
  // The copy puts the goods in order of id, so the sentence doesn't depend on the table's own
  // order.
  for (const auto& [id, count] : std::map<int, int>(trait.HouseholdItems.begin(), trait.HouseholdItems.end())) {
    if (count < 1) continue;
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(id);
    parts.push_back(
        fmt::format("{}×{}", item != nullptr && !item->Name.empty() ? item->Name : std::to_string(id), count));
  }
  return parts.empty() ? std::string() : "每年家用" + Sentence(parts);
}

std::string BuildPlayerTraitDesc(const cfg::Trait& trait) {
  std::string text = NameOf(kTypePrefixes, trait.TraitType) + trait.Desc;
  if (!trait.Desc.empty() && !trait.Desc.ends_with("。")) text += "。";
  text += ArtBonuses(trait.AddAttrValues) + TrainingRates(trait) + CareerPromotions(trait);
  // A loss of 100 percent or more is told in words; -0.5 falls through to the percentage.
  if (trait.FertilityRate <= -1) {
    text += "无法生育。";
  } else if (trait.FertilityRate != 0) {
    text += "生育力" + SignedPercent(trait.FertilityRate) + "。";
  }
  if (trait.HealthDelta != 0) text += "健康值" + SignedPercent(trait.HealthDelta) + "。";
  if (trait.HarmonyDelta != 0) text += "家族和谐" + SignedNumber(trait.HarmonyDelta) + "。";
  if (trait.DecadenceDelta != 0) text += "家族奢靡" + SignedNumber(trait.DecadenceDelta) + "。";
  return text + HouseholdGoods(trait);
}

}  // namespace

std::string LinkTrait::GetTraitDesc(int traitId) {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  return trait != nullptr ? BuildPlayerTraitDesc(*trait) : std::string();
}

void LinkTrait::Deserialization(const LinkParameters& parameters) {
  traitId_ = ParseInt(ValueOf(parameters, "traitId")).value_or(0);
}

std::string LinkTrait::GetDisplayText() const {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId_);
  return trait != nullptr ? "[" + trait->Name + "]" : std::string();
}

}  // namespace qelmara
