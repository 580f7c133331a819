/*
 * Drives the page of one rival clan, from which the player reaches its dealings, schemes, envoy,
 * marriages and war. OnShow resolves the clan and stores familyId_; from then on redraws and taps
 * work from that id and look the clan up when they need it. RefreshContent redraws the page and
 * hands the envoy, the aspiration and the land gate to their own methods. Clan events, and the
 * screens and dialogs opened from here, come back through RefreshDisplay, which does nothing while
 * the page is hidden.
 */
#include "ui/screens/clan/rival_clans/family_main_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/ranges.h"
#include "base/text.h"
#include "config/enums/family_behavior.h"
#include "config/tables/tb_family_clan_behavior.h"
#include "config/tables/tb_family_clan_decadence.h"
#include "config/tables/tb_family_clan_grace.h"
#include "config/tables/tb_family_clan_harmony.h"
#include "config/tables/tb_family_clan_infiltration.h"
#include "config/tables/tb_role_bloodline.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "gameplay/court/affairs/affair_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/families/queries/family_name_query.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/interactions/social/propose_interaction_handlers.h"
#include "gameplay/rival_clans/development/npc_clan_development_pass.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "gameplay/rival_clans/diplomacy/grace_befriend_session.h"
#include "gameplay/rival_clans/diplomacy/infiltration_probe_session.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/clan/rival_clans/family_atmosphere_ui.h"
#include "ui/screens/clan/rival_clans/family_grace_interact_ui.h"
#include "ui/screens/clan/rival_clans/family_infiltration_interact_ui.h"
#include "ui/screens/clan/rival_clans/family_treasury_ui.h"
#include "ui/screens/clan/rival_clans/npc_clan_param.h"
#include "ui/screens/clan/schemes/family_grace_scheme_ui.h"
#include "ui/screens/clan/schemes/family_infiltration_scheme_ui.h"
#include "ui/screens/clan/schemes/family_scheme_main_ui.h"
#include "ui/screens/clan/war/family_war_ui.h"
#include "ui/screens/estate_economy/buildings/build_select_perfect_ui.h"
#include "ui/screens/news_events_court/family_affair_ui.h"
#include "ui/screens/people/marriage/role_marry_select_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyMainUI);

namespace {

// The bloodlines that the heads' portraits wear as horns, marks and tails, in the table's order: nothing else on the
// page says what they are.
std::string BloodlineNames(std::initializer_list<const RoleBasic*> heads) {
  // The outer loop runs over the table and not over the heads, so a bloodline that both heads
  // carry is named once.
  std::vector<std::string> names;
  for (const cfg::RoleBloodline& row : Table<cfg::TbRoleBloodline>().DataList()) {
    // Rows without a positive AvatarType are left out of the line.
    if (row.AvatarType <= 0) continue;
    const bool worn = std::ranges::any_of(heads, [&](const RoleBasic* head) {
      // Either head may be null, as a clan can lack a leader or an heir.
      return head != nullptr && Contains(head->bloodline().bloodline_id_list(), row.Id);
    });
    if (worn) names.push_back(row.Name);
  }
  return Join(names, "・");
}

// Narrows the envoy picker to the members who hold this post.
constexpr int kEnvoyPostId = 5;
// Selects the interaction whose refusal is asked for before a proposal goes on.
constexpr int kProposeInteractionId = 3;

// Writes the value in the colour of its tier; without a tier row, tier 0 supplies the colour.
template <typename Row>
std::string ColoredValue(int value, const Row* tier) {
  const int t = tier != nullptr ? tier->Tier : 0;
  return fmt::format("<color={}>{}</color>", FamilyMainUI::TierColor(&t), value);
}

}  // namespace

// Grace runs both ways from zero over two sliders, and this fills the negative one. A grace of -35
// gives 0.35, -250 is capped at 1, and zero or more gives 0.
float FamilyMainUI::NegativeGraceFill(int grace) {
  return grace < 0 ? std::clamp(static_cast<float>(-grace) / 100.0f, 0.0f, 1.0f) : 0.0f;
}

// The positive half: 35 gives 0.35 and 250 is capped at 1. At exactly 0 both sliders stay empty.
float FamilyMainUI::PositiveGraceFill(int grace) {
  return grace >= 1 ? std::clamp(static_cast<float>(grace) / 100.0f, 0.0f, 1.0f) : 0.0f;
}

// Only the distance from zero counts, so tiers -3 and 3 share a colour. Anything beyond 5 uses the
// colour of 5, and a null tier that of 0.
const char* FamilyMainUI::TierColor(const int* tier) {
  const int level = tier != nullptr ? std::min(std::abs(*tier), 5) : 0;
  return GlobalDefines::GetQualityColor(level);
}

// Returns the unclamped share of the cost that the reserve covers: 500 of 2000 gives 0.25, and
// 3000 of 2000 gives 1.5. A cost of zero or less, or at the int maximum, gives 0, which also keeps
// the division away from zero. Callers clamp the result for display.
float FamilyMainUI::AspirationProgress(int reserve, int cost) {
  if (cost <= 0 || cost >= 2147483647) return 0.0f;
  return static_cast<float>(static_cast<double>(reserve) / static_cast<double>(cost));
}

// Wires the buttons, the chronicle list and the two clan events once. The handlers read familyId_
// when they run, so they follow whichever clan OnShow stored last.
void FamilyMainUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp族长.OnClick([this] { OnLeaderClick(); });
  view.btnp继承人.OnClick([this] { OnHeirClick(); });
  view.btnp恩义.OnClick([this] { OnGraceClick(); });
  view.btnp渗透.OnClick([this] { OnInfiltrationClick(); });
  view.btnp交好.OnClick([this] { OnGraceSchemeClick(); });
  view.btnp阴谋.OnClick([this] { OnIntrigueSchemeClick(); });
  view.btnp内库.OnClick([this] { OnTreasuryClick(); });
  view.btnp宣战.OnClick([this] { OnWarClick(); });
  view.btnp联姻.OnClick([this] { OnMarryClick(); });
  view.btnp族人总览.OnClick([this] { OnClansmanClick(); });
  view.btnp产业总览.OnClick([this] { OnIndustryClick(); });
  view.btnp委托.OnClick([this] { OnAffairClick(); });
  view.btnp志向介绍.OnClick([this] { OnAspirationIntroClick(); });
  view.btnp使者.OnClick([this] { OnEnvoyClick(); });
  view.btnp撤销使者.OnClick([this] { OnEnvoyRevokeClick(); });
  view.btnp交好策略.OnClick([this] { OnEnvoyGraceStrategyClick(); });
  view.btnp渗透策略.OnClick([this] { OnEnvoyInfiltrationStrategyClick(); });
  view.btnp重金交好.OnClick([this] { OnEnvoyYuanbaoGraceClick(); });
  view.btnp重金打点.OnClick([this] { OnEnvoyYuanbaoInfiltrationClick(); });
  view.btnp结交.OnClick([this] { OnBefriendClick(); });
  view.btnp探底.OnClick([this] { OnProbeClick(); });
  view.btnp奢靡介绍.OnClick([this] { OnDecadenceClick(); });
  view.btnp和谐介绍.OnClick([this] { OnHarmonyClick(); });
  // The list takes its length from chronicleCount_, which RefreshContent must set before it forces
  // an update.
  view.sv编年史.Bind([this](FamilyChronicleBoxView& box, int index) { RenderChronicleBox(box, index); },
                     [this] { return chronicleCount_; });
  // The riddles and quizzes move the clan's values while this screen waits under their dialogue.
  Listen<FamilyNpcClanStateChangedEvent>([this](const FamilyNpcClanStateChangedEvent& event) {
    // Changes to other clans are ignored.
    if (event.familyId == familyId_) RefreshDisplay();
  });
  // An annexed clan is gone: its screen closes rather than show a house that no longer stands.
  Listen<FamilyKindChangedEvent>([this](const FamilyKindChangedEvent& event) {
    // The closing happens in RefreshContent, when the id no longer yields an NPC clan.
    if (event.familyId == familyId_) RefreshDisplay();
  });
}

void FamilyMainUI::OnShow() {
  Family* clan = NpcClanOf(uiParam());
  // Both the clan and its NPC data are required, since the envoy and aspiration parts read the
  // latter without a test of their own.
  hasNpc_ = clan != nullptr && clan->Npc() != nullptr;
  if (!hasNpc_) return Close();
  familyId_ = clan->familyId();
  RefreshContent();
}

void FamilyMainUI::RefreshDisplay() {
  // Events and callbacks can arrive while the page is hidden; a redraw then could also run into
  // the Close below.
  if (IsShow()) RefreshContent();
}

void FamilyMainUI::RefreshContent() {
  Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
  // The clan can vanish between two redraws, so the page closes here before anything is
  // dereferenced. RefreshEnvoy and RefreshAspiration rely on this check.
  if (clan == nullptr || !hasNpc_ || clan->Npc() == nullptr) return Close();
  const FamilyNpcInteract& npc = *clan->Npc();
  auto& view = uiView();

  std::string name = FamilyNameQuery::DistinctName(*clan);
  if (FamilyVassalHelper::IsVassalOfPlayer(clan)) name += "<size=32>(已附庸)";
  view.textp家族名称.SetText(name);
  view.textp门第.SetText("门第：" + clan->levelStr());
  view.textp家风.SetText("家风：" + clan->traditionStr());

  // A leader id of 0 means that there is none, and the lookup is skipped. The portrait is then
  // hidden and a dash stands in for the name.
  const RoleBasic* leader = clan->leaderId() != 0 ? RoleManager::Instance().GetRole(clan->leaderId()) : nullptr;
  view.avatar族长头像.SetActive(leader != nullptr);
  if (leader != nullptr) view.avatar族长头像.Fill(leader->MainInfo());
  view.textp族长名称.SetText(leader != nullptr ? leader->fullName() : std::string("—"));

  // The heir is worked out at each redraw and not stored, so a change in the clan shows the next
  // time.
  const PresumptiveHeirResult heir = FamilySuccessionManager::FindPresumptiveHeir(clan);
  view.avatar继承人头像.SetActive(heir.Heir != nullptr);
  if (heir.Heir != nullptr) view.avatar继承人头像.Fill(heir.Heir->MainInfo());
  view.textp继承人名称.SetText(heir.Heir != nullptr ? heir.Heir->fullName() : std::string());
  // A succession crisis takes the line's place: the column holds one more line above its buttons, and the sheets
  // still name each bloodline.
  const std::string bloodlines = heir.HasCrisis() ? "" : BloodlineNames({leader, heir.Heir});
  // With no names to show, the whole line is hidden, so its label never stands alone.
  view.textp血脉.SetActive(!bloodlines.empty());
  view.textp血脉.SetText(bloodlines.empty() ? "" : "血脉：" + bloodlines);
  view.textp继承危机.SetActive(heir.HasCrisis());
  view.textp继承危机.SetText(heir.HasCrisis() ? heir.CrisisText : std::string());

  view.textp恩义状态.SetText("恩义：" + clan->graceStr());
  view.textp渗透状态.SetText("渗透：" + clan->infiltrationStr());
  view.textp奢侈状态.SetText("奢靡：" + clan->decadenceStr());
  view.textp和谐状态.SetText("和谐：" + clan->harmonyStr());
  view.textp恩义值.SetText(ColoredValue(clan->grace(), npc.GetGraceTier()));
  view.textp渗透值.SetText(ColoredValue(clan->infiltration(), npc.GetInfiltrationTier()));
  view.textp奢侈值.SetText(ColoredValue(clan->decadence(), npc.GetDecadenceTier()));
  view.textp和谐值.SetText(ColoredValue(clan->harmony(), npc.GetHarmonyTier()));
  // Both sliders are set every time; otherwise one would keep its old fill when grace changes
  // sign.
  view.slider正恩义进度条.SetValueWithoutNotify(PositiveGraceFill(clan->grace()));
  view.slider负恩义进度条.SetValueWithoutNotify(NegativeGraceFill(clan->grace()));
  view.slider渗透进度条.SetValueWithoutNotify(
      std::clamp(static_cast<float>(clan->infiltration()) / 100.0f, 0.0f, 1.0f));

  RefreshEnvoy(*clan);
  RefreshAspiration(*clan);
  RefreshLandGate();

  // Must come before ForceUpdate, because the list reads this count through the callback bound in
  // OnInit.
  chronicleCount_ = static_cast<int>(clan->chronicleEntries().size());
  view.sv编年史.ForceUpdate();
  view.go编年史空.SetActive(chronicleCount_ == 0);

  view.reddot交好.UnBind();
  view.reddot阴谋.UnBind();
  view.reddot交好.RefreshWithCount(FamilySchemeManager::Instance().NeedShowGraceSchemeOfferRedDot(familyId_));
  view.reddot阴谋.RefreshWithCount(FamilySchemeManager::Instance().NeedShowIntrigueSchemeOfferRedDot(familyId_));
  view.reddot委托.UnBind();
  view.reddot委托.RefreshWithCount(AffairManager::Instance().CountActiveCommissionsForFamily(familyId_));
}

// The dealings that the land gate refuses stay tappable for their tip, but greyed, with the reason on the page.
void FamilyMainUI::RefreshLandGate() {
  auto& view = uiView();
  const bool reachable = FamilyClanLandGate::IsLandNearbyToMyFamily(familyId_);
  view.textp未接壤.SetActive(!reachable);
  // The buttons are gathered as base node pointers so that one loop can grey them. A newly gated
  // button needs an entry here and a RequireLandNearby call in its handler, since grey alone does
  // not stop a tap.
  for (engine::Node* gated :
       std::initializer_list<engine::Node*>{&view.btnp结交, &view.btnp探底, &view.btnp恩义, &view.btnp渗透,
                                            &view.btnp使者, &view.btnp交好, &view.btnp阴谋, &view.btnp宣战}) {
    gated->SetGray(!reachable);
  }
  // What a clan off the border offers can still be answered.
  view.btnp委托.SetGray(!reachable && AffairManager::Instance().CountActiveCommissionsForFamily(familyId_) == 0);
}

// Shows either the stationed envoy with his strategy or the empty post. The caller must already
// have checked that the clan has NPC data.
void FamilyMainUI::RefreshEnvoy(Family& clan) {
  auto& view = uiView();
  const RoleBasic* envoy = FamilyEnvoyProtocol::GetStationedEnvoy(&clan);
  view.go存在使者.SetActive(envoy != nullptr);
  view.go已安排使者.SetActive(envoy != nullptr);
  view.go不存在使者.SetActive(envoy == nullptr);
  view.go未安排使者.SetActive(envoy == nullptr);
  // The two gold buttons are hidden here because the early return skips the lines that would
  // otherwise set them.
  if (envoy == nullptr) {
    view.btnp重金交好.SetActive(false);
    view.btnp重金打点.SetActive(false);
    return;
  }
  view.avatarRoleMask.Fill(envoy->MainInfo());
  // The strategy is treated as two-way: whatever is not Grace is shown as infiltration.
  const bool grace = clan.Npc()->EnvoyStrategy() == EnvoyStrategy::Grace;
  view.btnp交好策略.SetSelected(grace);
  view.btnp渗透策略.SetSelected(!grace);
  view.textp策略加成.SetText(fmt::format("{} <color=#38732B>+{}</color>", grace ? "每年恩义" : "每年渗透",
                                         FamilyEnvoyProtocol::GetYearlyDelta(envoy)));
  // Only the button that matches the current strategy is shown, so the boost on offer fits what
  // the envoy is working on.
  view.btnp重金交好.SetActive(grace);
  view.btnp重金打点.SetActive(!grace);
}

// Shows what the clan is saving for and how far its reserve has come. The caller must already have
// checked the NPC data.
void FamilyMainUI::RefreshAspiration(Family& clan) {
  auto& view = uiView();
  const FamilyNpcInteract& npc = *clan.Npc();
  const cfg::FamilyBehavior behavior = npc.CurrentBehavior();
  view.textp志向.SetText(behavior == cfg::FamilyBehavior::None ? std::string("无") : cfg::ToString(behavior));
  view.textp资金储备.SetText(MiscUtils::FormatThousands(npc.BuildReserve()));
  // Stays at 0 for a clan without an aspiration, which has no cost to ask for.
  float progress = 0.0f;
  if (behavior != cfg::FamilyBehavior::None) {
    progress = AspirationProgress(npc.BuildReserve(), NpcClanDevelopmentPass::GetBehaviorCost(&clan, behavior));
  }
  // Rounds down, so a reserve of 999 against a cost of 1000 reads 99%. A reserve beyond the cost
  // stops at 100.
  const int percent = std::clamp(static_cast<int>(std::floor(progress * 100.0f)), 0, 100);
  view.textp志向进度.SetText(fmt::format("{}%", percent));
  view.slider进度.SetValueWithoutNotify(std::clamp(progress, 0.0f, 1.0f));
}

// Turns the list's index around: with 5 entries, index 0 shows entry 4 and index 4 shows entry 0.
// Index 5 gives -1 and leaves the box blank.
void FamilyMainUI::RenderChronicleBox(FamilyChronicleBoxView& box, int index) {
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
  // A missing clan gives an empty list, so the check below blanks the box and the clan is not used
  // after it.
  const std::vector<const msg::FamilyChronicleEntry*> entries =
      clan != nullptr ? clan->chronicleEntries() : std::vector<const msg::FamilyChronicleEntry*>{};
  // The newest line first.
  const int at = static_cast<int>(entries.size()) - 1 - index;
  // The texts are cleared and not just skipped, so the box cannot keep an earlier line.
  if (index < 0 || at < 0) {
    box.textp年份.SetText(std::string());
    box.textp记事.SetText(std::string());
    return;
  }
  const msg::FamilyChronicleEntry* entry = entries[static_cast<std::size_t>(at)];
  box.textp年份.SetText(fmt::format("第{}年", entry->year()));
  box.textp记事.SetText(FamilyChronicleUtils::FormatRecord(entry, clan));
}

// The gate for taps. RefreshLandGate uses the plain query instead, because a redraw should only
// grey the buttons.
bool FamilyMainUI::RequireLandNearby() const { return FamilyClanLandGate::TryRequireLandNearby(familyId_); }

// Reads the leader at the time of the tap, since he may have changed since the page was drawn.
void FamilyMainUI::OnLeaderClick() {
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
  if (clan == nullptr || clan->leaderId() == 0) return;
  UIManager::Instance().Show<RoleUI>(RoleUIParam{clan->leaderId(), RoleUIFamilyRelationTab::Son});
}

// Finds the heir again instead of keeping the one drawn. Without an heir the tap does nothing.
void FamilyMainUI::OnHeirClick() {
  const PresumptiveHeirResult heir =
      FamilySuccessionManager::FindPresumptiveHeir(FamilyManager::Instance().GetNpcFamily(familyId_));
  if (heir.Heir == nullptr) return;
  UIManager::Instance().Show<RoleUI>(RoleUIParam{heir.Heir->id(), RoleUIFamilyRelationTab::Son});
}

void FamilyMainUI::OnGraceClick() {
  if (!RequireLandNearby()) return;
  UIManager::Instance().Show<FamilyGraceInteractUI>({.familyId = familyId_});
}

void FamilyMainUI::OnInfiltrationClick() {
  if (!RequireLandNearby()) return;
  UIManager::Instance().Show<FamilyInfiltrationInteractUI>({.familyId = familyId_});
}

// Handles both scheme buttons. The checks run from the border to the line's own refusal and then
// to its slot, and the first that applies decides what the player sees.
void FamilyMainUI::OnSchemeClick(cfg::SchemeLine line) {
  if (!RequireLandNearby()) return;
  if (const Refusal refusal = FamilySchemeRuntime::OpenLineRefusal(line, familyId_)) return ShowTips(*refusal);
  // An occupied slot leads to the running scheme. That screen gets only the line, not this clan's
  // id.
  if (FamilySchemeManager::Instance().IsSlotOccupied(line)) {
    UIManager::Instance().Show<FamilySchemeMainUI>({.line = line});
    return;
  }
  // With the slot free, the line picks the screen on which a scheme against this clan can be
  // started; whatever is not the grace line goes to infiltration.
  if (line == cfg::SchemeLine::交好) {
    UIManager::Instance().Show<FamilyGraceSchemeUI>({.familyId = familyId_});
  } else {
    UIManager::Instance().Show<FamilyInfiltrationSchemeUI>({.familyId = familyId_});
  }
}

// Has no border check, and its button is not greyed either.
void FamilyMainUI::OnTreasuryClick() { UIManager::Instance().Show<FamilyTreasuryUI>({.familyId = familyId_}); }

void FamilyMainUI::OnWarClick() {
  if (!RequireLandNearby()) return;
  UIManager::Instance().Show<FamilyWarUI>({.familyId = familyId_});
}

// Lists the clan's living, unmarried adults, oldest first. The same query runs here and in the
// picker, so keep its filters in one place.
void FamilyMainUI::OnMarryClick() {
  if (FamilyManager::Instance().GetNpcFamily(familyId_) == nullptr) return;
  RoleListQueryParam query;
  query.familyId = familyId_;
  query.isAdult = true;
  query.isDead = false;
  query.isMarried = false;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  // Tried before the picker opens, so that a clan without candidates gives a tip and not an empty
  // list.
  if (RoleListQuery::Find(query).empty()) return ShowTips("该世族暂无联姻对象");
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query,
       .onRoleClick = [this](RoleId roleId) { OnProposeTargetSelected(roleId); },
       .restrictInteractionOnRoleUI = true,
       .title = "择亲"});
}

// Second step of a proposal: checks the chosen member, then opens the choice of a match from the
// player's own clan.
void FamilyMainUI::OnProposeTargetSelected(RoleId targetRoleId) {
  const RoleBasic* actor = RoleManager::Instance().GetMyRole();
  const RoleBasic* target = RoleManager::Instance().GetRole(targetRoleId);
  if (target == nullptr) return;
  if (const Refusal refusal =
          RoleManager::Instance().roleInteractionComponent().ClickRefusal(actor, target, kProposeInteractionId)) {
    // The picker stays open after a refusal, so another member can be tried at once.
    return ShowTips(*refusal);
  }
  // Reached only once the target is accepted; the picker gives way to the next step.
  UIManager::Instance().Close<RoleSelectPerfectUI>();
  UIManager::Instance().Show<RoleMarrySelectUI>(
      {.roleId = target->id(), .queryParam = ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(*target)});
}

// Lists all living members, oldest first, children and married ones included, unlike the marriage
// picker. A tap opens the member's own page.
void FamilyMainUI::OnClansmanClick() {
  RoleListQueryParam query;
  query.familyId = familyId_;
  query.isDead = false;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query,
       .onRoleClick =
           [](RoleId roleId) {
             UIManager::Instance().Show<RoleUI>(RoleUIParam{roleId, RoleUIFamilyRelationTab::Son});
           },
       .title = "族人总览"});
}

void FamilyMainUI::OnIndustryClick() { UIManager::Instance().Show<BuildSelectPerfectUI>({.familyId = familyId_}); }

// Explains the current aspiration and its cost, and splits off the surcharge if there is one.
void FamilyMainUI::OnAspirationIntroClick() {
  constexpr const char* kTitle = "重心介绍";
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
  const FamilyNpcInteract* npc = clan != nullptr ? clan->Npc() : nullptr;
  if (npc == nullptr || npc->CurrentBehavior() == cfg::FamilyBehavior::None) {
    if (clan == nullptr && hasNpc_) return;
    return NotifyManager::Instance().SimpleNotify(kTitle, "当前无家族重心。");
  }
  const cfg::FamilyBehavior behavior = npc->CurrentBehavior();
  const auto* row = Table<cfg::TbFamilyClanBehavior>().GetDataBybehavior(behavior);
  // Without a config row the base counts as 0, so any positive cost is then shown wholly as a
  // surcharge.
  const int base = row != nullptr ? row->BaseCost : 0;
  const int cost = NpcClanDevelopmentPass::GetBehaviorCost(clan, behavior);
  const std::string name = cfg::ToString(behavior);
  constexpr const char* kTail = "当资金储备达到重心要求时，该家族就会执行该重心。";
  std::string content;
  // The difference is taken in 64 bits so that it cannot overflow an int. A cost of 1200 on a base
  // of 1000 names an extra 200, while a cost at or below the base gets the short text.
  if (static_cast<std::int64_t>(cost) - base < 1) {
    content = fmt::format("当前重心「{}」所需资金为 {}。\n\n{}", name, MiscUtils::FormatThousands(cost), kTail);
  } else {
    content = fmt::format("当前重心「{}」所需资金为 {}。\n基础花费 {}，因「{}」导出额外花费 {}。\n\n{}", name,
                          MiscUtils::FormatThousands(cost), MiscUtils::FormatThousands(base), clan->decadenceStr(),
                          MiscUtils::FormatThousands(std::max<std::int64_t>(static_cast<std::int64_t>(cost) - base, 0)),
                          kTail);
  }
  NotifyManager::Instance().SimpleNotify(kTitle, content);
}

// Opens the choice of an envoy from the player's own clan, or the staff page if nobody holds the
// post yet.
void FamilyMainUI::OnEnvoyClick() {
  if (!RequireLandNearby()) return;
  // Checked first because the picker filters by that post and would otherwise have nobody to list.
  if (!FamilyEnvoyProtocol::HasAnyEnvoyAssignee()) {
    ShowTips("请先在内务编制任命使者");
    UIManager::Instance().Show<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::内院});
    return;
  }
  const Family* mine = FamilyManager::Instance().myFamily();
  if (mine == nullptr) return;
  RoleListQueryParam query;
  query.familyId = mine->familyId();
  query.isAdult = true;
  query.isDead = false;
  query.internalPostId = kEnvoyPostId;
  query.enableSort = true;
  query.primarySortType = cfg::AttrType::礼;
  query.primaryAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query, .onRoleClick = [this](RoleId roleId) { OnEnvoyRoleSelected(roleId); }, .title = "遣使"});
}

// An envoy who is free, or already stationed here, goes straight on. One stationed with another
// clan is moved only after the player confirms.
void FamilyMainUI::OnEnvoyRoleSelected(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  const Family* stationed = FamilyEnvoyProtocol::FindStationedFamily(roleId);
  if (stationed == nullptr || stationed->familyId() == familyId_) return FinishEnvoyStation(roleId);
  // The dialog's callback gets copies of the ids and not this, since the screen may be closed or
  // show another clan by the time of the answer.
  const FamilyId familyId = familyId_;
  NotifyManager::Instance().Notify(
      "调任确认", role->fullName() + " 当前驻于" + stationed->fullName() + "，是否调任至此？", [familyId, roleId] {
        // Finds the screen anew and goes on only if it still shows the clan that the question was
        // about.
        if (auto* screen = UIManager::Instance().GetUI<FamilyMainUI>();
            screen != nullptr && screen->familyId_ == familyId)
          screen->FinishEnvoyStation(roleId);
      });
}

// Shared end of both paths. It looks the posting up again, because it may have changed while the
// dialog was open.
void FamilyMainUI::FinishEnvoyStation(RoleId roleId) {
  const Family* stationed = FamilyEnvoyProtocol::FindStationedFamily(roleId);
  // Already here: nothing to record, the strategy included.
  if (stationed == nullptr || stationed->familyId() != familyId_) {
    // If the posting fails, the picker stays open and the page is not redrawn.
    if (!FamilyEnvoyProtocol::Station(familyId_, roleId)) return;
  }
  UIManager::Instance().Close<RoleSelectPerfectUI>();
  RefreshDisplay();
}

void FamilyMainUI::OnEnvoyRevokeClick() {
  // Redraws only when a posting was really cleared.
  if (FamilyEnvoyProtocol::ClearStation(familyId_)) RefreshDisplay();
}

// Both strategy buttons end here, and the page is redrawn only if the change was accepted.
void FamilyMainUI::OnEnvoyStrategyClick(bool grace) {
  if (FamilyEnvoyProtocol::SetStrategy(familyId_, grace ? EnvoyStrategy::Grace : EnvoyStrategy::Infiltration))
    RefreshDisplay();
}

// Asks before spending. The flag only chooses the wording; the spending call gets the clan id
// alone, and RefreshEnvoy shows just the button that fits the current strategy.
void FamilyMainUI::OnEnvoyYuanbaoClick(bool grace) {
  const std::string content =
      fmt::format(fmt::runtime(grace ? "是否消耗{}元宝，立刻增加{}点恩义？" : "是否消耗{}元宝，立刻增加{}点渗透？"),
                  GlobalDefines::使者重金消耗.Count, GlobalDefines::使者重金增量);
  const FamilyId familyId = familyId_;
  NotifyManager::Instance().Notify(grace ? "重金交好" : "重金打点", content, GlobalDefines::使者重金消耗, [familyId] {
    // A failed payment leaves the page untouched.
    if (!FamilyEnvoyProtocol::TrySpendYuanbaoBoost(familyId)) return;
    // The boost belongs to the captured clan even if the page has moved on; the redraw simply
    // shows whichever clan is open now.
    if (auto* screen = UIManager::Instance().GetUI<FamilyMainUI>()) screen->RefreshDisplay();
  });
}

void FamilyMainUI::OnAffairClick() {
  // A clan that is near but not on our border still offers commissions, and lets them lapse against us: what it
  // offers can always be answered.
  if (AffairManager::Instance().CountActiveCommissionsForFamily(familyId_) == 0 && !RequireLandNearby()) return;
  UIManager::Instance().Show<FamilyAffairUI>({.familyId = familyId_});
}

// The border comes first, so a distant clan gives its tip before anything else is looked at. A
// clan without NPC data starts no session.
void FamilyMainUI::OnBefriendClick() {
  if (!RequireLandNearby()) return;
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
  if (clan == nullptr || clan->Npc() == nullptr) return;
  GraceBefriendSession::TryStart(familyId_);
}

// Takes the same steps as OnBefriendClick, but starts the probe session.
void FamilyMainUI::OnProbeClick() {
  if (!RequireLandNearby()) return;
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
  if (clan == nullptr || clan->Npc() == nullptr) return;
  InfiltrationProbeSession::TryStart(familyId_);
}

// Needs no border check, because the popup only shows values and offers no dealing.
void FamilyMainUI::OnDecadenceClick() {
  UIManager::Instance().Show<FamilyDecadenceInteractUI>({.familyId = familyId_});
}

void FamilyMainUI::OnHarmonyClick() { UIManager::Instance().Show<FamilyHarmonyInteractUI>({.familyId = familyId_}); }

}  // namespace qelmara
