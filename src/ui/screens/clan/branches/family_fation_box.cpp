/*
 * Fills and runs one row of the branch screen: either a single house, folded or opened, or a row
 * that sets one upkeep tier for all outer or all servant houses. Create wires the buttons and must
 * come before the clicks can work; Bind or BindGlobal then fills the row, and the same box can
 * pass from one kind to the other. view_ holds the house's figures and is empty on a global row,
 * which is how most click handlers know to do nothing. Changes go through the helpers or the
 * owner, which is then asked to refresh.
 */
#include "ui/screens/clan/branches/family_fation_box.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/rounding.h"
#include "config/tables/tb_faction_authority_tier.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/loyalty/family_faction_attitude_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/rebellion/outer_faction_intrigue_pass.h"
#include "gameplay/branches/rebellion/outer_faction_rebellion_pass.h"
#include "gameplay/branches/rebellion/servant_faction_leave_pass.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/ui_utils.h"
#include "ui/screens/clan/branches/family_fation_contribution_ui.h"
#include "ui/screens/clan/branches/family_fation_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {
namespace {

constexpr int kKeyRoleSlots = 4;

// Lowest tier first, which the buttons, TryGetLowestUpkeepButtonRect and IsOnLowestUpkeepTier rely
// on. The pointers lead to the table's own rows, so those must stay in place while an entry holds
// one.
std::vector<const cfg::FactionUpkeepTier*> TiersInOrder() {
  std::vector<const cfg::FactionUpkeepTier*> tiers;
  for (const cfg::FactionUpkeepTier& row : Table<cfg::TbFactionUpkeepTier>().DataList()) tiers.push_back(&row);
  std::ranges::stable_sort(tiers, {}, &cfg::FactionUpkeepTier::Tier);
  return tiers;
}

// The pointer form of any_cast gives null for an empty or differently typed value instead of
// throwing. The value must have been stored as exactly this pointer type, const included.
const cfg::FactionUpkeepTier* TierOf(const std::any& userData) {
  const auto* tier = std::any_cast<const cfg::FactionUpkeepTier*>(&userData);
  return tier != nullptr ? *tier : nullptr;
}

std::string Percent(float ratio) { return fmt::format("{}%", RoundToInt(static_cast<double>(ratio) * 100)); }

// A tier without a configured name shows its enum's text.
std::string TierLabel(const FamilyFactionView& view) {
  return view.AuthorityTierCfg != nullptr && !view.AuthorityTierCfg->Name.empty() ? view.AuthorityTierCfg->Name
                                                                                  : cfg::ToString(view.AuthorityTier);
}

// Empty while the player has no clan.
std::string ClanName() {
  const Family* clan = FamilyManager::Instance().myFamily();
  return clan != nullptr ? clan->name() : std::string();
}

std::string Copper(std::int64_t value) {
  return MiscUtils::FormatThousands(value) + EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID);
}

// The leader's word for the person follows the name.
std::string FormatKeyRoleName(const RoleBasic& role) {
  const Family* clan = FamilyManager::Instance().myFamily();
  const RoleId leaderId = clan != nullptr ? clan->leaderId() : 0;
  // The leader gets no word for himself, and neither does anyone whose relation comes back empty
  // or as "自己". Others read as the name, a dot and the relation.
  if (leaderId != 0 && leaderId != role.id()) {
    const std::string relation = RoleRelationUtils::GetRelation(leaderId, role.id());
    if (!relation.empty() && relation != "自己") return role.fullName() + "·" + relation;
  }
  return role.fullName();
}

// Asks about the whole hierarchy, so a node that is switched on under a hidden parent gives
// nothing either.
std::optional<Rect> ActiveRect(const engine::Node& node) {
  if (!node.activeInHierarchy()) return std::nullopt;
  return node.screenRect();
}

void PlayReward() { AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1); }

}  // namespace

bool FamilyFationBox::IsGlobalRow() const { return rowKind_ != FamilyFationRowKind::Faction; }

// The handlers capture this box, so it must stay at its address while the buttons live. They read
// view_ when clicked, so binding another house needs no rewiring.
void FamilyFationBox::Create(FamilyFationUI& owner) {
  owner_ = &owner;
  created_ = true;
  btnp展开.OnClick([this] { ToggleExpand(); });
  btnp人数详情.OnClick([this] { OnMembersClick(); });
  btnp权柄详情.OnClick([this] { OnAuthorityClick(); });
  btnp家用消耗详情.OnClick([this] { OnHouseholdExplainClick(); });
  btnp仆家晋升.OnClick([this] { OnPromoteClick(); });
  btnp逐出.OnClick([this] { OnExpelClick(); });
}

void FamilyFationBox::Bind(const FamilyFactionView& view, bool isExpanded) {
  rowKind_ = FamilyFationRowKind::Faction;
  view_ = view;
  expanded_ = isExpanded;
  // Reads rowKind_, which must be set by now. ApplyExpandVisual has to follow, since it puts back
  // the parts that a global row had hidden.
  ApplyRowModeVisual();
  ApplyExpandVisual(expanded_);
  // Filled for an open row too, as go未展开 stays on for a house whether it is open or not.
  RefreshCollapsed();
  if (expanded_) RefreshExpanded();
}

void FamilyFationBox::BindGlobal(FamilyFationRowKind kind) {
  rowKind_ = kind;
  // Dropping the view and the open state keeps the last house's figures from answering clicks or
  // guides on a global row.
  view_.reset();
  expanded_ = false;
  ApplyRowModeVisual();
  textp全局供养标题.SetText(kind == FamilyFationRowKind::OuterGlobal ? "外家" : "仆家");
  RefreshGlobalSupport();
}

void FamilyFationBox::BindOuterGlobal() { BindGlobal(FamilyFationRowKind::OuterGlobal); }
void FamilyFationBox::BindServantGlobal() { BindGlobal(FamilyFationRowKind::ServantGlobal); }

void FamilyFationBox::ToggleExpand() {
  if (IsGlobalRow() || owner_ == nullptr) return;
  // Only asks for the other state. expanded_ itself changes at the next Bind.
  owner_->OnBoxExpandToggle(*this, !expanded_);
}

void FamilyFationBox::ApplyRowModeVisual() {
  const bool global = IsGlobalRow();
  go仆家全局.SetActive(global);
  imgbg.SetActive(!global);
  btnp展开.SetActive(!global);
  go未展开.SetActive(!global);
  // These are only ever switched off here. For a house, ApplyExpandVisual sets the first two and
  // RefreshExpanded the expel button.
  if (global) {
    go已展开.SetActive(false);
    go简易信息.SetActive(false);
    btnp逐出.SetActive(false);
  }
}

void FamilyFationBox::ApplyExpandVisual(bool expanded) {
  go已展开.SetActive(expanded);
  go简易信息.SetActive(!expanded);
  const Vec2 scale = rtf展开.scale();
  // A vertical scale of -1 turns the mark upside down on an open row; its horizontal scale is
  // kept.
  rtf展开.SetScale({scale.x, expanded ? -1.f : 1.f});
}

// Prefers the surname in the branch's own genealogy book and falls back to the clan's name, which
// may be empty as well.
std::string FamilyFationBox::ResolveBranchSurname() const {
  const GenealogyBook* book = GenealogyManager::Instance().Get(FactionId());
  if (book != nullptr && !book->surname().empty()) return book->surname();
  return ClanName();
}

void FamilyFationBox::RefreshCollapsed() {
  if (!view_) return;
  const FamilyFactionView& view = *view_;
  go本家.SetActive(view.IsMainHouse);
  go外家.SetActive(!view.IsMainHouse);
  // The main house has no loyalty, so everything that tells of it is hidden there.
  go忠诚竖条简易信息.SetActive(!view.IsMainHouse);
  go忠诚简易信息.SetActive(!view.IsMainHouse);
  textp忠诚简易信息.SetActive(!view.IsMainHouse);
  if (view.IsMainHouse) {
    textp势力名称.SetText("本家 · " + ClanName());
  } else {
    const std::string surname = ResolveBranchSurname();
    textp外家名称.SetText(surname);
    textp势力名称.SetText((view.IsServantHouse ? "仆家 · " : "外家 · ") + surname);
    const FamilyFactionLoyaltyDelta delta = FamilyFactionLoyaltyHelper::PreviewAnnualDelta(view.FactionId);
    // The folded row shows only the direction: a loyalty of 60 that would drop by 5 reads "60 ↓",
    // and one that would not change has no arrow. The opened row gives the figure.
    const int change = delta.LoyaltyAfter - delta.LoyaltyBefore;
    textp忠诚简易信息.SetText(change == 0  ? fmt::format("{}", view.Loyalty)
                              : change < 0 ? fmt::format("{} <color=#B64E48>↓</color>", view.Loyalty)
                                           : fmt::format("{} <color=#51804F>↑</color>", view.Loyalty));
  }
  textp权柄简易信息.SetText(Percent(view.AuthorityRatio));
  textp权柄等级简易信息.SetText(TierLabel(view));
  textp人数简易信息.SetText(fmt::format("{}", view.AliveCount));
  // The dot follows the view's flag alone, so any earlier binding is dropped before the count is
  // set.
  reddot势力.UnBind();
  reddot势力.RefreshWithCount(view.HasIntrigueRedDot ? 1 : 0);
}

void FamilyFationBox::RefreshExpanded() {
  if (!view_) return;
  // Built afresh, so the opened part does not rest on the view that Bind was given. The reference
  // below must be taken after this assignment.
  view_ = FamilyFactionQuery::BuildView(view_->FactionId);
  const FamilyFactionView& view = *view_;
  slider权柄进度.SetRange(0, 1);
  // Set without notifying, since no player moved it. The bar is clamped but the text is not: a
  // ratio of 1.2 fills the bar and reads 120%.
  slider权柄进度.SetValueWithoutNotify(std::clamp(view.AuthorityRatio, 0.f, 1.f));
  textp权柄进度.SetText(Percent(view.AuthorityRatio));
  textp权柄等级.SetText(TierLabel(view));
  textp人数.SetText(fmt::format("{} 人", view.AliveCount));
  textp忠诚名称.SetText(view.IsMainHouse ? "家族威望" : "忠诚");
  // A rich table's standing is lost at the cap: the row promised +30 a year to a house that could gain none.
  const Family* family = FamilyManager::Instance().myFamily();
  const std::string capped = family != nullptr ? family->DescribeInfluenceCap() : std::string();
  const int fareStanding = view.IsMainHouse ? FamilyFactionHouseholdHelper::GetMainHouseInfluenceDelta() : 0;
  // The cap swallows gains but not losses. With a fare of +30 and a cap in force this is 0; a fare
  // of -10 stays -10 either way.
  const int prestige = fareStanding > 0 && !capped.empty() ? 0 : fareStanding;
  if (view.IsMainHouse) {
    const auto* tier = FamilyFactionHouseholdHelper::GetUpkeepTierCfg(view.UpkeepTier);
    // The tier's favour falls on every member, the head too, and is told nowhere else on the row; it stands while the
    // fare does, so it goes on a line of its own, not among the year's changes.
    const std::string favor = FamilyFactionHouseholdHelper::DescribeUpkeepFavor(view.FactionId);
    // Names the tier, then the change before the cap, so that the player sees what is being lost.
    // The cap's reason is added only when it took a gain away: +30 stands here with the reason
    // behind it, while the headline below says that nothing changes.
    textp忠诚缘由.SetText(fmt::format("威望增减：本家供养「{}」{}{}{}", tier != nullptr ? tier->Name : "",
                                      fareStanding == 0 ? "0" : fmt::format("{:+}", fareStanding),
                                      prestige != fareStanding ? "，" + capped : "",
                                      favor.empty() ? "" : "\n" + favor));
  } else {
    textp忠诚缘由.SetText("忠诚增减：" + FamilyFactionLoyaltyHelper::DescribeAnnualDelta(view.FactionId));
  }
  if (view.IsMainHouse) {
    // A negative number brings its own sign, so only the gains have a plus in their format.
    textp忠诚.SetText(prestige == 0  ? std::string("<size=32>次年不变</size>")
                      : prestige < 0 ? fmt::format("<color=#B64E48><size=32>次年{}</size></color>", prestige)
                                     : fmt::format("<color=#7FC97D><size=32>次年+{}</size></color>", prestige));
  } else {
    const FamilyFactionLoyaltyDelta delta = FamilyFactionLoyaltyHelper::PreviewAnnualDelta(view.FactionId);
    const int change = delta.LoyaltyAfter - delta.LoyaltyBefore;
    // A loyalty of 60 with a change of -5 reads "60 (次年-5)".
    textp忠诚.SetText(change == 0 ? fmt::format("{}<size=32> (次年不变)</size>", view.Loyalty)
                      : change < 0
                          ? fmt::format("{}<color=#B64E48><size=32> (次年{})</size></color>", view.Loyalty, change)
                          : fmt::format("{}<color=#7FC97D><size=32> (次年+{})</size></color>", view.Loyalty, change));
  }
  btnp逐出.SetActive(!view.IsMainHouse);
  // The tiers' figures are loyalty, which the main house has none of.
  textp供养标题.SetText(view.IsMainHouse ? "供养（格中忠诚增减只关外家）" : "供养（格中为每年忠诚增减）");
  RefreshSupportLevels();
  RefreshHouseholdOrServantCost();
  RefreshKeyRoles();
}

void FamilyFationBox::RefreshSupportLevels() {
  const int current = view_ ? view_->UpkeepTier : 0;
  goFamilyFationSupportLevelBox.StartRender();
  for (const cfg::FactionUpkeepTier* tier : TiersInOrder()) {
    goFamilyFationSupportLevelBox.Render([&](auto& entry, bool isFirstUse) {
      // Entries are reused between renders, so the click is wired once and looks up userData when
      // it comes. Capturing the tier instead would tie the button to the first one it showed. As
      // the entry is captured by reference, it must not move.
      if (isFirstUse) entry.btnpClick.OnClick([this, &entry] { OnTierClick(TierOf(entry.userData)); });
      entry.userData = tier;
      entry.textp档位名称.SetText(tier->Name);
      entry.textp档位忠诚加成.SetText(tier->LoyaltyDelta > 0 ? fmt::format("+{}", tier->LoyaltyDelta)
                                                             : fmt::format("{}", tier->LoyaltyDelta));
      entry.btnpClick.SetSelected(tier->Tier == current);
    });
  }
  goFamilyFationSupportLevelBox.EndRender();
}

void FamilyFationBox::OnTierClick(const cfg::FactionUpkeepTier* tier) {
  if (tier == nullptr || !view_) return;
  // When the helper refuses the tier nothing is refreshed, and the selected button stays as it
  // was.
  if (FamilyFactionHouseholdHelper::TrySetUpkeepTier(view_->FactionId, tier->Tier) && owner_ != nullptr) {
    owner_->RefreshIfShown();
  }
}

// A servant house costs a salary and food in copper, while the others are kept with a list of
// goods; only one of the two blocks is on. Both refreshes take view_ to be set, which
// RefreshExpanded has checked.
void FamilyFationBox::RefreshHouseholdOrServantCost() {
  const bool servant = view_ && view_->IsServantHouse;
  rtf家用清单.SetActive(!servant);
  btnp家用消耗详情.SetActive(!servant);
  rtf仆家消耗.SetActive(servant);
  servant ? RefreshServantCost() : RefreshHousehold();
}

void FamilyFationBox::RefreshHousehold() {
  std::vector<ConsumeItemData> entries;
  for (const auto& [itemId, count] : view_->HouseholdDemand) {
    if (count >= 1) entries.push_back({.itemId = itemId, .count = count});
  }
  // Sorting by item id gives the list a steady order, whatever order the demand comes in.
  std::ranges::stable_sort(entries, {}, &ConsumeItemData::itemId);
  std::int64_t value = 0;
  for (int i = 0; i < std::ssize(entries); ++i) {
    // Numbered after the sort, because the stripes follow the order on screen.
    entries[i].index = i;
    // Multiplied in 64 bits: a price of 50,000 for 50,000 pieces makes 2,500,000,000, more than a
    // 32-bit int holds.
    value += static_cast<std::int64_t>(YearLedgerSnapshot::GetBuyPriceCopper(entries[i].itemId)) * entries[i].count;
  }
  textp家用清单.SetText("家用清单 <color=#B64E48><size=30>(价值 " + MiscUtils::FormatThousands(value) + " " +
                        EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID) + ")</size></color>");
  go无家用.SetActive(entries.empty());
  goFamilyFationConsumeBox.Fill(entries, [](auto& entry, const ConsumeItemData& data) {
    // An item that the table lacks is shown by its id.
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(data.itemId);
    entry.textp名字.SetText(fmt::format("{}{} {}", EmojiHelper::GetEmoji(data.itemId),
                                        item != nullptr ? item->Name : fmt::format("{}", data.itemId), data.count));
    // Every other line is striped, starting with the first.
    entry.go竖条.SetActive(data.index % 2 == 0);
  });
}

void FamilyFationBox::RefreshServantCost() {
  const ServantFactionCost cost = FamilyFactionServantCostHelper::PreviewFaction(FactionId());
  textp职位年俸.SetText("职位年俸：\t" + Copper(cost.SalaryCopper));
  textp伙食费.SetText("伙食费：\t\t" + Copper(cost.FoodCopper));
}

void FamilyFationBox::RefreshKeyRoles() {
  const FamilyFactionView& view = *view_;
  goFamilyFationKeyRoleBox.StartRender();
  // All four slots are drawn even when the house has fewer key people, so the row keeps its shape;
  // those left over are blanked.
  for (int slot = 0; slot < kKeyRoleSlots; ++slot) {
    goFamilyFationKeyRoleBox.Render([&](auto& entry, bool) {
      const RoleBasic* role = slot < std::ssize(view.KeyRoles) ? view.KeyRoles[slot] : nullptr;
      // Cleared first, since a reused slot that is now empty must not answer for the person it
      // held before.
      entry.btnp角色.OnClick({});
      entry.go存在角色.SetActive(role != nullptr);
      // Stays empty for a blank slot. An empty optional equals none of the four kinds, so the
      // comparisons below switch every attitude mark off.
      std::optional<cfg::FactionAttitudeKind> attitude;
      if (role == nullptr) {
        entry.textp名字.SetText("");
        entry.textp职业.SetText("");
        entry.go勾心斗角.SetActive(false);
      } else {
        const RoleId roleId = role->id();
        entry.go勾心斗角.SetActive(OuterFactionIntrigueHelper::HasIntrigueFlag(role));
        // Keeps the id and not the pointer; OnKeyRoleClick looks the person up again and turns
        // away if they are gone or dead by then.
        entry.btnp角色.OnClick([this, roleId] { OnKeyRoleClick(roleId); });
        entry.avatarRoleMask.Fill(role->MainInfo());
        entry.textp名字.SetText(FormatKeyRoleName(*role));
        entry.textp职业.SetText(RoleDutyHelper::GetDisplayText(role));
        // An attitude that the view already worked out is preferred, and only a missing one is
        // resolved here.
        const auto found = view.KeyRoleAttitudes.find(roleId);
        attitude =
            found != view.KeyRoleAttitudes.end() ? found->second : FamilyFactionAttitudeHelper::ResolveAttitude(role);
      }
      entry.go离心.SetActive(attitude == cfg::FactionAttitudeKind::离心);
      entry.go不满.SetActive(attitude == cfg::FactionAttitudeKind::不满);
      entry.go安分.SetActive(attitude == cfg::FactionAttitudeKind::安分);
      entry.go忠贞.SetActive(attitude == cfg::FactionAttitudeKind::忠贞);
    });
  }
  goFamilyFationKeyRoleBox.EndRender();
}

void FamilyFationBox::OnKeyRoleClick(RoleId roleId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr || role->isDead()) return;
  // The intrigue mark changes what a click does: without it the person's page opens, with it the
  // click settles the intrigue and refreshes the screen, so that the mark can go.
  if (!OuterFactionIntrigueHelper::HasIntrigueFlag(role)) {
    UIManager::Instance().Show<RoleUI>({.roleId = roleId, .familyRelationTab = RoleUIFamilyRelationTab::Son});
    return;
  }
  OuterFactionIntrigueTrigger::OnInteractionCompleted(role);
  if (owner_ != nullptr) owner_->RefreshIfShown();
}

void FamilyFationBox::OnMembersClick() const {
  if (!view_) return;
  // The house's living members, eldest first.
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.factionId = view_->FactionId;
  query.isDead = false;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query, .onRoleClick = [](RoleId id) {
         UIManager::Instance().Show<RoleUI>({.roleId = id, .familyRelationTab = RoleUIFamilyRelationTab::Son});
       }});
}

void FamilyFationBox::OnAuthorityClick() const {
  if (!view_) return;
  UIManager::Instance().Show<FamilyFationContributionUI>({.factionId = view_->FactionId});
}

void FamilyFationBox::OnHouseholdExplainClick() const {
  // The button is hidden for servant houses, which have no list of goods to explain.
  if (!view_ || view_->IsServantHouse) return;
  NotifyManager::Instance().SimpleNotify("家用消耗说明",
                                         FamilyFactionHouseholdHelper::BuildHouseholdExplain(view_->FactionId));
}

void FamilyFationBox::OnPromoteClick() {
  if (!view_ || !view_->IsServantHouse) return;
  // Copied for the dialog's callback, which runs only once the player confirms. By then this box
  // may be bound to another house, and the callback must still act on the one that was asked
  // about.
  const int factionId = view_->FactionId;
  FamilyFationUI* owner = owner_;
  NotifyManager::Instance().Notify(
      "晋升外家", "是否将仆家「" + ResolveBranchSurname() + "」晋升为外家，此后将按家用供养，是否确认？",
      [factionId, owner] {
        // A refused promotion plays no sound and refreshes nothing.
        if (!FamilyFactionHelper::TryPromoteServantToOuter(factionId)) return;
        PlayReward();
        if (owner != nullptr) owner->RefreshIfShown();
      });
}

void FamilyFationBox::OnExpelClick() {
  if (!view_ || view_->IsMainHouse) return;
  const int factionId = view_->FactionId;
  FamilyFationUI* owner = owner_;
  // The two kinds part ways here: a servant house leaves as a whole branch, while expelling an
  // outer house sets off a rebellion.
  if (view_->IsServantHouse) {
    NotifyManager::Instance().Notify("逐出仆家",
                                     "是否逐出仆家「" + ResolveBranchSurname() + "」？确认后该支将整支离族，是否确认？",
                                     [factionId, owner] {
                                       if (!ServantFactionLeavePass::TryExpelBranch(factionId)) return;
                                       PlayReward();
                                       if (owner != nullptr) owner->RefreshIfShown();
                                     });
    // Without this return the question about an outer house would be put as well.
    return;
  }
  NotifyManager::Instance().Notify(
      "逐出外家", "是否逐出外家「" + ResolveBranchSurname() + "」？对方或将起兵相抗，酿成内战，是否确认？",
      [factionId, owner] {
        // No reward sound here, as what follows is a war within the clan.
        if (OuterFactionRebellionPass::TryActivateRebellion(factionId) && owner != nullptr) owner->RefreshIfShown();
      });
}

void FamilyFationBox::RefreshGlobalSupport() {
  const bool outer = rowKind_ == FamilyFationRowKind::OuterGlobal;
  // Empty when the houses are kept at different tiers.
  const std::optional<int> common = outer ? FamilyFactionHouseholdHelper::TryGetUniformOuterUpkeepTier()
                                          : FamilyFactionServantCostHelper::TryGetUniformServantUpkeepTier();
  // The outer houses' values come for all tiers in one call, so they are fetched before the loop;
  // the servants' totals are asked for tier by tier inside it.
  const OrderedMap<int, int> outerValues =
      outer ? FamilyFactionHouseholdHelper::PreviewOuterHouseholdValuesByUpkeepTier() : OrderedMap<int, int>();
  goGlobalServantSupportLevelBox.StartRender();
  for (const cfg::FactionUpkeepTier* tier : TiersInOrder()) {
    goGlobalServantSupportLevelBox.Render([&](auto& entry, bool isFirstUse) {
      // Wired once per entry and read through userData, as in RefreshSupportLevels.
      if (isFirstUse) entry.btnpClick.OnClick([this, &entry] { OnGlobalTierClick(TierOf(entry.userData)); });
      entry.userData = tier;
      entry.textp档位名称.SetText(tier->Name);
      std::int64_t value = 0;
      if (outer) {
        const auto found = outerValues.find(tier->Tier);
        // A tier that the preview does not mention costs 0.
        value = found != outerValues.end() ? found->second : 0;
      } else {
        value = FamilyFactionServantCostHelper::PreviewPlayerTotalAtUpkeepTier(tier->Tier).Total();
      }
      entry.textp档位消耗.SetText(Copper(value));
      // An empty common equals no tier, so no button is lit when the houses differ.
      entry.btnpClick.SetSelected(common == tier->Tier);
    });
  }
  goGlobalServantSupportLevelBox.EndRender();
  // The row stands only over branches; kept at different tiers, no button can be lit, and the screen says why.
  textp全局供养说明.SetText(common ? "一体供养" : "一体供养 · 各家不一，点选即统一");
}

void FamilyFationBox::OnGlobalTierClick(const cfg::FactionUpkeepTier* tier) {
  if (tier == nullptr || !IsGlobalRow() || owner_ == nullptr) return;
  // Handed to the owner, since the choice concerns many houses and this box knows only its own
  // row.
  owner_->SetGlobalUpkeepTier(rowKind_ == FamilyFationRowKind::OuterGlobal, tier->Tier);
}

// This and the other TryGet methods tell a guide where to point. Each gives nothing when the row
// is of the wrong kind, is folded although the target lies in the opened part, or when the target
// is hidden.
std::optional<Rect> FamilyFationBox::TryGetExpandButtonRect() const {
  if (IsGlobalRow()) return std::nullopt;
  return ActiveRect(btnp展开);
}

std::optional<Rect> FamilyFationBox::TryGetUpkeepRect() const {
  if (IsGlobalRow() || !expanded_) return std::nullopt;
  return ActiveRect(rtf供养);
}

std::optional<Rect> FamilyFationBox::TryGetHouseholdListRect() const {
  if (IsGlobalRow() || !expanded_ || !view_ || view_->IsServantHouse) return std::nullopt;
  return ActiveRect(rtf家用清单);
}

std::optional<Rect> FamilyFationBox::TryGetServantCostRect() const {
  if (IsGlobalRow() || !expanded_ || !view_ || !view_->IsServantHouse) return std::nullopt;
  return ActiveRect(rtf仆家消耗);
}

std::optional<Rect> FamilyFationBox::TryGetLowestUpkeepButtonRect() const {
  // The count is checked before entry 0 is touched. That entry is the lowest tier, because
  // RefreshSupportLevels renders them in ascending order.
  if (IsGlobalRow() || !expanded_ || goFamilyFationSupportLevelBox.usedCount() < 1) return std::nullopt;
  return ActiveRect(goFamilyFationSupportLevelBox[0].btnpClick);
}

bool FamilyFationBox::IsOnLowestUpkeepTier() const {
  if (IsGlobalRow() || !view_) return false;
  const std::vector<const cfg::FactionUpkeepTier*> tiers = TiersInOrder();
  // Compares with the view as last built, so a tier changed elsewhere counts only after a refresh.
  return !tiers.empty() && view_->UpkeepTier == tiers.front()->Tier;
}

std::optional<Rect> FamilyFationBox::TryGetFirstKeyRoleButtonRect() const {
  if (IsGlobalRow() || !expanded_ || goFamilyFationKeyRoleBox.usedCount() < 1) return std::nullopt;
  const auto& slot = goFamilyFationKeyRoleBox[0];
  // A used slot may still be blank, as all four are always rendered.
  if (!slot.go存在角色.activeInHierarchy()) return std::nullopt;
  // With the mark that hangs over the portrait's foot, so that a guide's hole shows the whole of it.
  std::optional<Rect> all = ActiveRect(slot.btnp角色);
  if (!all) return std::nullopt;
  // Grows the rectangle around each child that is switched on. Asking the child alone is enough,
  // since its parent was found active in the hierarchy above.
  for (const engine::Node* mark : slot.go存在角色.children()) {
    if (mark->activeSelf()) all = UIUtils::Enclosing(*all, mark->screenRect());
  }
  return all;
}

}  // namespace qelmara
