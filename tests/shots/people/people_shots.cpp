#include <algorithm>

#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/worlds/new_world.h"
#include "ui/screens/people/bloodline_main_ui.h"
#include "ui/screens/people/role_appearance_ui.h"
#include "ui/screens/people/role_global_focus_ui.h"
#include "ui/screens/people/role_history_ui.h"
#include "ui/screens/people/role_select/role_select2_ui.h"
#include "ui/screens/people/role_select/role_select_filter_ui.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {
namespace {

RoleListQueryParam LivingQuery() { return RoleSelectGeneralBox::CreateLivingQueryParam(/*ageAscending=*/false); }

// Someone of the world with a spouse, children and much written about them.
RoleBasic& WellConnectedPerson() {
  const auto score = [](const RoleBasic* role) {
    return static_cast<int>(role->sonIdList().size()) * 4 + (role->IsMarry() ? 6 : 0) +
           static_cast<int>(role->traitIdList().size()) + (role->bloodline().bloodline_id_list().empty() ? 0 : 8) +
           static_cast<int>(role->chronicleDatas().size());
  };
  const RoleList& living = RoleManager::Instance().GetAliveRoles();
  return **std::ranges::max_element(living, {}, score);
}

}  // namespace

SHOT(RoleSelectPerfectUI) {
  StartNewWorld();
  ui.Open<RoleSelectPerfectUI>({.queryParam = LivingQuery()});
}

// The clan's rows with a member in her last year and one poisoned, each marked beside the age as on the sheet.
SHOT(RoleSelectPerfectUI_Mortal) {
  Family& clan = StartNewWorld();
  RoleBasic& aunt = AddClanMember(clan, {.age = 63, .isMale = false});
  aunt.SetLifespan(64);
  *aunt.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Female);
  RoleBasic& uncle = AddClanMember(clan, {.age = 54});
  *uncle.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  RoleProtocol::ApplyRoleFlag(uncle.id(), GlobalDefines::角色Flag_高级中毒);
  RoleListQueryParam query = LivingQuery();
  query.familyId = clan.familyId();
  ui.Open<RoleSelectPerfectUI>({.queryParam = query});
}

// A post to fill in a clan whose every adult already holds one: the empty list points to the toggle.
SHOT(RoleSelectPerfectUI_AllOnDuty) {
  Family& clan = StartNewWorld();
  RoleListQueryParam query = LivingQuery();
  query.familyId = clan.familyId();
  query.isAdult = true;
  query.isWorking = false;
  for (const RoleId id : clan.aliveRoleList()) {
    RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role != nullptr && role->isAdult()) RoleInfoExtensions::EnsureDuty(role->MainInfo()).mutable_home_rest();
  }
  ui.Open<RoleSelectPerfectUI>({.queryParam = query});
}

SHOT(RoleSelectFilterUI) {
  Family& clan = StartNewWorld();
  RoleListQueryParam query = LivingQuery();
  query.familyId = clan.familyId();
  ui.Open<RoleSelectFilterUI>({.filterParam = query});
}

SHOT(RoleUI) {
  StartNewWorld();
  RoleBasic& person = WellConnectedPerson();
  RoleProtocol::ToggleFavorite(person.id());
  ui.Open<RoleUI>({.roleId = person.id()});
}

// A daughter of the clan whose husband married in: his tag stands clear of his face.
SHOT(RoleUI_MarriedIn) {
  Family& clan = StartNewWorld();
  RoleBasic* husband = nullptr;
  for (RoleBasic* role : RoleManager::Instance().GetAliveRoles()) {
    if (role->familyId() != clan.familyId() && role->isMale() && role->isAdult() && !role->IsMarry()) husband = role;
  }
  RoleBasic& daughter = AddPerson({.male = false, .age = 30, .family = clan.familyId(), .surname = "沈", .name = "静"});
  *daughter.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Female);
  Wed(*husband, daughter, MarriageForm::Uxorilocal);
  ui.Open<RoleUI>({.roleId = daughter.id()});
}

// Two bloodlines, the first with the longest name: each badge as wide as its name.
SHOT(RoleUI_TwoBloodlines) {
  StartNewWorld();
  RoleBasic& head = *RoleManager::Instance().GetMyRole();
  RoleBloodlineUtils::ApplyBloodline(head.MainInfo(), 6);
  RoleBloodlineUtils::ApplyBloodline(head.MainInfo(), 2);
  ui.Open<RoleUI>({.roleId = head.id()});
}

// A person with friends, foes, a lover, a sweetheart and a sworn sibling: every kin tab stands in one row.
SHOT(RoleUI_AllTabs) {
  StartNewWorld();
  RoleBasic& person = WellConnectedPerson();
  std::vector<RoleId> others;
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRoles()) {
    if (role->id() != person.id() && role->isAdult() && others.size() < 5) others.push_back(role->id());
  }
  person.AddFriend(others.at(0));
  person.AddEnemy(others.at(1));
  person.AddSecretLover(others.at(2));
  person.AddChildhoodFriend(others.at(3));
  person.AddJinLan(others.at(4));
  ui.Open<RoleUI>({.roleId = person.id()});
}

// The head of the clan badly hurt: the wound's tip says what eases it.
SHOT(RoleUI_Wounded) {
  StartNewWorld();
  RoleBasic& head = *RoleManager::Instance().GetMyRole();
  RoleProtocol::ModifyTrait(head.id(), 0, GlobalDefines::特质_身受重伤);
  ui.Open<RoleUI>({.roleId = head.id()});
  ui.TapText("身受重伤");
  ui.Save("RoleUI_Wounded");
  // The care it offers, with what home rest costs a year.
  RoleInteractions().TryExecute(&head, &head, RoleInteractionComponent::Medical);
  ui.Save("RoleUI_WoundedCare");
}

// A wounded child's care: he cannot rest at home, and the offer says so.
SHOT(RoleUI_WoundedChildCare) {
  Family& clan = StartNewWorld();
  RoleBasic& head = *RoleManager::Instance().GetMyRole();
  RoleBasic& child = AddClanMember(clan, {.age = 8});
  *child.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  RoleProtocol::ModifyTrait(child.id(), 0, GlobalDefines::特质_身受重伤);
  ui.Open<RoleUI>({.roleId = child.id()});
  RoleInteractions().TryExecute(&head, &child, RoleInteractionComponent::Medical);
}

// The head of the clan in the last year of his life: the sheet says so, and which of the pills that add years he has
// yet to take.
SHOT(RoleUI_LastYear) {
  StartNewWorld();
  RoleBasic& head = *RoleManager::Instance().GetMyRole();
  head.SetLifespan(head.yearAge() + 1);
  RoleProtocol::ApplyRoleFlag(head.id(), GlobalDefines::角色Flag_丹药_延寿_小);
  ui.Open<RoleUI>({.roleId = head.id()});
}

// The pill picker that his sheet opens, a pill looked at: it tells the action points before the pill is taken.
SHOT(ItemSelectUI_Pill) {
  StartNewWorld();
  RoleBasic& head = *RoleManager::Instance().GetMyRole();
  for (const int pill : {GlobalDefines::item_续命散_ID, GlobalDefines::item_延寿丹_ID}) ItemProtocol::AddItem(pill, 1);
  ui.Open<RoleUI>({.roleId = head.id()});
  RoleInteractions().TryExecute(&head, &head, RoleInteractionComponent::Pill);
  ui.Save("ItemSelectUI_Pill");
  ui.Tap(UIDefines::ItemSelectUI, "btnpBG", 0);
  ui.Save("ItemSelectUI_PillLooked");
}

// A poisoned head with no antidote in store: the sheet names the poison beside his age and where the cure is found.
SHOT(RoleUI_Poisoned) {
  StartNewWorld();
  RoleBasic& head = *RoleManager::Instance().GetMyRole();
  RoleProtocol::ApplyRoleFlag(head.id(), GlobalDefines::角色Flag_中级中毒);
  ui.Open<RoleUI>({.roleId = head.id()});
}

// A clansman who has died: the sheet marks it and offers nothing to do to him.
SHOT(RoleUI_Dead) {
  Family& clan = StartNewWorld();
  RoleBasic& uncle = AddPerson({.male = true, .age = 52, .family = clan.familyId(), .name = "守成"});
  *uncle.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  uncle.SetDeath();
  ui.Open<RoleUI>({.roleId = uncle.id()});
}

SHOT(RoleInteractionToastUI) {
  StartNewWorld();
  ui.Open<RoleUI>({.roleId = WellConnectedPerson().id()});
  ui.Tap(UIDefines::RoleUI, "btnp更多行为");
}

// A clansman's own menu: his care first, in the places it keeps for every member.
SHOT(RoleInteractionToastUI_Member) {
  Family& clan = StartNewWorld();
  RoleBasic& cousin = AddPerson({.male = true, .age = 24, .family = clan.familyId(), .name = "守成"});
  *cousin.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  ui.Open<RoleUI>({.roleId = cousin.id()});
  ui.Tap(UIDefines::RoleUI, "btnp更多行为");
}

// A man who married again after his wife died: two spouses to switch between.
SHOT(RoleUIRemarried) {
  Family& clan = StartNewWorld();
  RoleBasic& person = WellConnectedPerson();
  RoleBasic& second =
      AddPerson({.male = !person.isMale(), .age = person.yearAge() + 2, .family = clan.familyId(), .name = "守义"});
  *second.MainInfo().mutable_avatar() =
      AvatarUtils::RandomAvatar(second.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
  if (const RoleBasic* first = RoleManager::Instance().GetRole(person.GetCurPrimaryPartnerId())) {
    RoleManager::Instance().GetRole(first->id())->SetDeath();
  }
  person.SetPrimaryPartner(second.id(), MarriageForm::TakeWife, second.familyId());
  second.SetPrimaryPartner(person.id(), MarriageForm::TakeWife, person.familyId());
  person.SetDeath();
  ui.Open<RoleUI>({.roleId = person.id()});
}

SHOT(RoleUILeader) {
  Family& clan = StartNewWorld();
  ui.Open<RoleUI>({.roleId = clan.leaderId(), .familyRelationTab = RoleUIFamilyRelationTab::Concubine});
  ui.Save("RoleUILeader");
}

SHOT(RoleHistoryUI) {
  StartNewWorld();
  PassYears(12);
  UIManager::Instance().CloseAll();  // The years' own notices.
  const RoleList& living = RoleManager::Instance().GetAliveRoles();
  const RoleBasic* person =
      *std::ranges::max_element(living, {}, [](const RoleBasic* role) { return role->chronicleDatas().size(); });
  ui.Open<RoleHistoryUI>({.roleId = person->id()});
}

// The chronicle of someone who has died, as a save seals it.
SHOT(RoleHistoryUIDead) {
  StartNewWorld({.slot = 1});
  PassYears(12);
  UIManager::Instance().CloseAll();
  const RoleList& living = RoleManager::Instance().GetAliveRoles();
  RoleBasic* person =
      *std::ranges::max_element(living, {}, [](const RoleBasic* role) { return role->chronicleDatas().size(); });
  RoleManager::Instance().roleDeathComponent().KillRole(person, GlobalDefines::角色编年史_离世_伤病, true, false);
  PassYears(1);
  UIManager::Instance().CloseAll();
  ui.Open<RoleHistoryUI>({.roleId = person->id()});
}

SHOT(BloodlineMainUI) {
  StartNewWorld();
  ui.Open<BloodlineMainUI>({.roleId = WellConnectedPerson().id()});
}

SHOT(RoleGlobalFocusUI) {
  StartNewWorld();
  ui.Open<RoleGlobalFocusUI>({.uiDefines = UIDefines::RoleGlobalUI});
}

SHOT(RoleSelect2UI) {
  StartNewWorld();
  ui.Open<RoleSelect2UI>();
}

SHOT(RoleAppearanceUI) {
  StartNewWorld();
  ui.Open<RoleAppearanceUI>({.roleInfo = WellConnectedPerson().MainInfo()});
}

}  // namespace qelmara
