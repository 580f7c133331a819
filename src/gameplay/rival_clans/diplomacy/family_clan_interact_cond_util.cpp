/*
 * Decides whether an interaction with a rival clan is open to the player and, if not, words the
 * reason. Each condition is reduced to a clan value, an operator and a threshold; MeetOne
 * evaluates it, and the formatting methods turn the same three parts into text. CanExecute gives
 * the plain answer, while InteractRefusal starts from it and then repeats its tests in the same
 * order to find the one to report. A test added to one of them therefore belongs in the other too.
 * Nothing here changes the clan.
 */
#include "gameplay/rival_clans/diplomacy/family_clan_interact_cond_util.h"

#include <fmt/format.h>

#include <vector>

#include "base/text.h"
#include "gameplay/families/family.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_handlers.h"

namespace qelmara {

int FamilyClanInteractCondUtil::GetAttrValue(const Family* clan, cfg::InteractAttrType attr) {
  const FamilyNpcInteract* npc = clan != nullptr ? clan->Npc() : nullptr;
  if (npc == nullptr) return 0;
  switch (attr) {
    case cfg::InteractAttrType::营建储备:
      return npc->BuildReserve();
    case cfg::InteractAttrType::恩义:
      return npc->Grace();
    case cfg::InteractAttrType::渗透:
      return npc->Infiltration();
    case cfg::InteractAttrType::奢靡:
      return npc->Decadence();
    case cfg::InteractAttrType::和谐:
      return npc->Harmony();
  }
  // An attribute without a case above also reads as 0.
  return 0;
}

bool FamilyClanInteractCondUtil::Compare(int current, cfg::OpType op, int threshold) {
  switch (op) {
    case cfg::OpType::小于:
      return current < threshold;
    case cfg::OpType::小于等于:
      return current <= threshold;
    case cfg::OpType::等于:
      return current == threshold;
    case cfg::OpType::大于:
      return current > threshold;
    case cfg::OpType::大于等于:
      return current >= threshold;
  }
  // An unknown operator fails its condition, so it blocks the interaction instead of opening it.
  return false;
}

std::string FamilyClanInteractCondUtil::AttrDisplayName(cfg::InteractAttrType attr) {
  switch (attr) {
    case cfg::InteractAttrType::营建储备:
      return "资金储备";
    case cfg::InteractAttrType::恩义:
      return "恩义";
    case cfg::InteractAttrType::渗透:
      return "渗透";
    case cfg::InteractAttrType::奢靡:
      return "奢靡";
    case cfg::InteractAttrType::和谐:
      return "和谐";
  }
  // An attribute without a name shows its number, so the tip still tells which one it was.
  return std::to_string(static_cast<int>(attr));
}

std::string FamilyClanInteractCondUtil::OpSymbol(cfg::OpType op) {
  switch (op) {
    case cfg::OpType::小于:
      return "<";
    case cfg::OpType::小于等于:
      return "≤";
    case cfg::OpType::等于:
      return "=";
    case cfg::OpType::大于:
      return ">";
    case cfg::OpType::大于等于:
      return "≥";
  }
  return "?";
}

bool FamilyClanInteractCondUtil::MeetOne(const Family* clan, const cfg::FamInteractTriggerCond& cond) {
  return Compare(GetAttrValue(clan, cond.Attr), cond.Op, cond.Value);
}

bool FamilyClanInteractCondUtil::MeetTriggerCond(const Family* clan, CondList conds) {
  // Without this test a missing clan would read 0 everywhere and could pass a condition such as
  // "less than 5".
  if (clan == nullptr || clan->Npc() == nullptr) return false;
  for (const auto& cond : conds) {
    if (!MeetOne(clan, cond)) return false;
  }
  return true;
}

Refusal FamilyClanInteractCondUtil::TriggerCondRefusal(const Family* clan, CondList conds) {
  if (clan == nullptr || clan->Npc() == nullptr) return NoClanTip;
  for (const auto& cond : conds) {
    if (!MeetOne(clan, cond)) return FormatCondBlockTip(clan, cond);
  }
  return std::nullopt;
}

// Grace of at least 30, on a clan that has 12, gives "恩义需≥30（当前12）".
std::string FamilyClanInteractCondUtil::FormatCondBlockTip(const Family* clan,
                                                           const cfg::FamInteractTriggerCond& cond) {
  return fmt::format("{0}需{1}{2}（当前{3}）", AttrDisplayName(cond.Attr), OpSymbol(cond.Op), cond.Value,
                     GetAttrValue(clan, cond.Attr));
}

// Lists the requirements without the clan's current values, for example "恩义≥30,和谐<50".
std::string FamilyClanInteractCondUtil::FormatTriggerCond(CondList conds) {
  if (conds.empty()) return "无";
  std::vector<std::string> parts;
  for (const auto& cond : conds)
    parts.push_back(fmt::format("{0}{1}{2}", AttrDisplayName(cond.Attr), OpSymbol(cond.Op), cond.Value));
  return Join(parts, ",");
}

// MeetTriggerCond comes first because it also rules out the null clan that the cost tests
// dereference. A value equal to the cost is enough: 20 pays for 20. The handler is asked last,
// once everything else has passed.
bool FamilyClanInteractCondUtil::CanExecute(const Family* clan, CondList conds, int consumeInfiltration,
                                            int consumeGrace, const IFamilyClanInteractHandler* handler) {
  if (!MeetTriggerCond(clan, conds)) return false;
  if (consumeInfiltration > 0 && clan->infiltration() < consumeInfiltration) return false;
  if (consumeGrace > 0 && clan->grace() < consumeGrace) return false;
  return handler == nullptr || !handler->RuntimeRefusal(clan);
}

Refusal FamilyClanInteractCondUtil::InteractRefusal(const Family* clan, CondList conds, int consumeInfiltration,
                                                    int consumeGrace, const IFamilyClanInteractHandler* handler) {
  if (clan == nullptr || clan->Npc() == nullptr) return NoClanTip;
  if (CanExecute(clan, conds, consumeInfiltration, consumeGrace, handler)) return std::nullopt;
  // The list is walked again because CanExecute returns no more than a yes or no.
  if (Refusal refusal = TriggerCondRefusal(clan, conds)) return refusal;
  if (consumeInfiltration > 0 && clan->infiltration() < consumeInfiltration) {
    return fmt::format("渗透不足（需消耗{}）", consumeInfiltration);
  }
  if (consumeGrace > 0 && clan->grace() < consumeGrace) return fmt::format("恩义不足（需消耗{}）", consumeGrace);
  // A rule that draws may pass the second time.
  if (handler != nullptr) {
    if (Refusal refusal = handler->RuntimeRefusal(clan)) return refusal;
  }
  // Reached when the handler refused inside CanExecute but accepts now. An empty result would read
  // as permission, so a general reason is given instead.
  return "条件不满足";
}

}  // namespace qelmara
