/*
 * Sells each examinee the sponsorship plans one after another and adds up the chance they bring.
 * The number of plans bought doubles as an index into the id-sorted list, so the next plan, the
 * refusal and the charge all follow from it.
 */
#include "gameplay/court/keju/keju_sponsorship.h"

#include <algorithm>

#include "config/tables/tb_keju_sponsor.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

KejuSponsorship KejuSponsorship::Offered() {
  KejuSponsorship offer;
  for (const cfg::KejuSponsor& row : Table<cfg::TbKejuSponsor>().DataList()) offer.plans_.push_back(&row);
  // Once an examinee has bought one plan, plans_[1] is next, so this order must not change after
  // the first purchase.
  std::ranges::stable_sort(offer.plans_, [](const auto* a, const auto* b) { return a->Id < b->Id; });
  return offer;
}

const cfg::KejuSponsor* KejuSponsorship::NextPlan(RoleId roleId) const {
  const auto it = bought_.find(roleId);
  const int bought = it != bought_.end() ? it->second : 0;
  return bought < std::ssize(plans_) ? plans_[bought] : nullptr;
}

Refusal KejuSponsorship::SponsorRefusal(RoleId roleId) const {
  if (plans_.empty()) return "";
  if (NextPlan(roleId) == nullptr) return UsedUpTip;
  return std::nullopt;
}

bool KejuSponsorship::Sponsor(RoleId roleId) {
  if (const Refusal refusal = SponsorRefusal(roleId)) return Refuse(*refusal);
  const cfg::KejuSponsor& plan = *NextPlan(roleId);
  // Payment comes before the bonus and the count, so a failed charge leaves both unchanged.
  if (!ItemProtocol::CheckItemEnough(plan.Price) || !ItemManager::Instance().TryRemoveItem(plan.Price)) return false;
  bonus_[roleId] += plan.AddProperty;
  ++bought_[roleId];
  return true;
}

int KejuSponsorship::Bonus(RoleId roleId) const {
  const auto it = bonus_.find(roleId);
  return it != bonus_.end() ? it->second : 0;
}

}  // namespace qelmara
