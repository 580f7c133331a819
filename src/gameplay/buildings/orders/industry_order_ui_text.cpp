/*
 * Builds the texts that the player reads about an order, from the issuer's name to the tip after
 * delivery. The reward has two wordings: a brief one with plain amounts, and one that puts the
 * caller's influence cap text in place of a court order's influence. The confirm question and the
 * final tip both go through FormatRewardAt, so they choose between the two in the same way.
 */
#include "gameplay/buildings/orders/industry_order_ui_text.h"

#include <fmt/format.h>
#include "config/config_helper.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/global_defines.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/families/family_manager.h"
#include "messages/court/affair_module.h"

namespace qelmara {

std::string IndustryOrderUIText::FormatIssuerName(const msg::IndustryOrderActive* order,
                                                  const cfg::IndustryOrder* row) {
  if (order == nullptr || row == nullptr) return "";
  if (row->IssuerType == cfg::OrderIssuerType::朝廷) return "朝廷";
  if (order->issuer_family_id() == 0) return "";
  const Family* family = FamilyManager::Instance().GetNpcFamily(order->issuer_family_id());
  // An id that finds no NPC family still gets a general clan name, while id 0 above gives no name
  // at all.
  return family != nullptr ? family->name() + "氏世家" : "邻族世家";
}

// Serves reward items as well as required goods. Two goods read like "3X + 2Y", where X and Y are
// the items' emoji tags, and an empty map gives an empty text.
std::string IndustryOrderUIText::FormatRequirements(const OrderedMap<int, int>& items) {
  std::string text;
  for (const auto& [itemId, count] : items) {
    if (!text.empty()) text += " + ";
    text += std::to_string(count) + ConfigHelper::EmojiTag(itemId);
  }
  return text;
}

std::string IndustryOrderUIText::FormatRewardBrief(const cfg::IndustryOrder* row) {
  if (row == nullptr) return "";
  std::string text;
  // Follows the same split as ApplyReward, influence for the court and copper for a clan, so a
  // change to one must be made in the other.
  if (row->IssuerType == cfg::OrderIssuerType::朝廷) {
    if (row->RewardInfluence > 0) text = fmt::format("{0}威望", row->RewardInfluence);
  } else if (const int copper = IndustryOrderManager::CalcFamilyRewardCopper(row); copper > 0) {
    text = fmt::format("{0}{1}", copper, ConfigHelper::EmojiTag(GlobalDefines::item_铜币_ID));
  }
  if (!row->RewardItems.empty()) {
    if (!text.empty()) text += ",";
    text += FormatRequirements(row->RewardItems);
  }
  return text;
}

std::string IndustryOrderUIText::FormatRequirementLine(const msg::IndustryOrderActive* order,
                                                       const cfg::IndustryOrder* row, const std::string& influenceCap) {
  if (order == nullptr || row == nullptr) return "";
  return "需要：" + FormatRequirements(row->Requirements) + " 获得：" + FormatRewardAt(row, influenceCap);
}

std::string IndustryOrderUIText::FormatRemainTurns(int years) { return fmt::format("剩余完成：{0} 年", years); }

std::string IndustryOrderUIText::BuildCompleteConfirm(const msg::IndustryOrderActive* order,
                                                      const cfg::IndustryOrder* row, const std::string& influenceCap) {
  if (order == nullptr || row == nullptr) return "";
  return "是否消耗" + FormatRequirements(row->Requirements) + "完成该订单，完成可获得" +
         FormatRewardAt(row, influenceCap) + "？";
}

std::string IndustryOrderUIText::FormatRewardAt(const cfg::IndustryOrder* row, const std::string& influenceCap) {
  // The cap text is used only when a court order has influence to give. In all other cases, an
  // empty cap text included, the brief wording stands.
  const bool capped = row != nullptr && !influenceCap.empty() && row->IssuerType == cfg::OrderIssuerType::朝廷 &&
                      row->RewardInfluence > 0;
  if (!capped) return FormatRewardBrief(row);
  const std::string rest = row->RewardItems.empty() ? std::string() : FormatRequirements(row->RewardItems);
  // Items come first and the cap text last, as in "2X；" followed by the cap text.
  return rest.empty() ? influenceCap : rest + "；" + influenceCap;
}

std::string IndustryOrderUIText::BuildCompleteRewardTips(const cfg::IndustryOrder* row,
                                                         const std::string& influenceCap) {
  const std::string brief = FormatRewardBrief(row);
  // Also covers a null row, for which the brief is empty.
  if (brief.empty()) return "订单已完成";
  const std::string landed = FormatRewardAt(row, influenceCap);
  // Equal texts mean that no cap text was put in, so the plain amounts are shown.
  if (landed == brief) return "订单完成，获得" + brief;
  // Only the cap's words are left when the prestige was all there was.
  if (landed == influenceCap) return "订单完成；" + influenceCap;
  return "订单完成，获得" + landed;
}

}  // namespace qelmara
