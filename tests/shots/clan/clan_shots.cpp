#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/employ_servant_ui.h"
#include "ui/screens/clan/family_office_ui.h"
#include "ui/screens/clan/family_work_ui.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/clan/my_family_main_ui.h"

namespace qelmara {
namespace {

constexpr int kFamilyOffices = 3;

const WorldSpec kWorld{.generationChars = {"永", "嗣", "承", "宗", "德", "世", "泽", "长", "绵", "延"}};

// A clan whose offices are open, with three of them held.
Family& ClanWithOffices() {
  Family& clan = StartNewWorld(kWorld);
  FeatureUnlockManager::Instance().Unlock(kFamilyOffices);
  for (const auto office : {cfg::FamilyOfficeType::礼伯, cfg::FamilyOfficeType::书史, cfg::FamilyOfficeType::数吏}) {
    RoleBasic& holder =
        AddClanMember(clan, {.age = 30 + static_cast<int>(office), .isMale = office != cfg::FamilyOfficeType::书史});
    *holder.MainInfo().mutable_avatar() =
        AvatarUtils::RandomAvatar(holder.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
    holder.BaseProperty().set_rites(12);
    holder.BaseProperty().set_calligraphy(17);
    FamilyProtocol::AppointOffice(office, holder.id());
  }
  return clan;
}

}  // namespace

SHOT(MyFamilyMainUI) {
  ClanWithOffices();
  ui.Open<MyFamilyMainUI>();
}

// A level whose next one changes every privilege that the preview names.
SHOT(MyFamilyMainUI_寒门) {
  ClanWithOffices().SetFamilyLevelId(2);
  ui.Open<MyFamilyMainUI>();
}

SHOT(FamilyOfficeUI) {
  ClanWithOffices();
  ui.Open<FamilyOfficeUI>();
}

// The office picker while a steward serves: it warns that he deals the unlocked seats again each spring.
SHOT(FamilyOfficeUI_PickerWithSteward) {
  Family& clan = ClanWithOffices();
  clan.SetFamilyLevelId(2);
  DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, AddClanMember(clan, {.age = 50}).id());
  ui.Open<FamilyOfficeUI>();
  ui.Tap(UIDefines::FamilyOfficeUI, "btnp安排", 1);
}

// Household posts of the outer court, at a level that leaves some seats closed.
SHOT(FamilyDomesticStaffUI) {
  Family& clan = StartNewWorld(kWorld);
  clan.SetFamilyLevelId(2);
  const struct {
    int post;
    bool male;
    int art;
  } holders[] = {{DomesticStaffDefines::PostId_家仆, true, 8},
                 {DomesticStaffDefines::PostId_家仆, true, 16},
                 {DomesticStaffDefines::PostId_车夫, true, 25},
                 {DomesticStaffDefines::PostId_商运领队, false, 14}};
  for (const auto& holder : holders) {
    RoleBasic& person = AddClanMember(clan, {.age = 24 + holder.art, .isMale = holder.male});
    *person.MainInfo().mutable_avatar() =
        AvatarUtils::RandomAvatar(person.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
    person.BaseProperty().set_charioteering(holder.art);
    DomesticStaffProtocol::Assign(holder.post, person.id());
  }
  ui.Open<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::外院});
}

// The butler's tab, with its tip instead of a figure, and the guard's tab.
SHOT(FamilyDomesticStaffUIButler) {
  StartNewWorld(kWorld);
  ui.Open<FamilyDomesticStaffUI>();
  ui.Save("FamilyDomesticStaffUIButler");
  ui.Tap(UIDefines::FamilyDomesticStaffUI, "btnp护院");
  ui.Save("FamilyDomesticStaffUIGuard");
}

SHOT(FamilyWorkUI) {
  Family& clan = StartNewWorld(kWorld);
  RoleManager::Instance().SetFamilyWorkSelectedRoleId(clan.leaderId());
  RoleManager::Instance().SetFamilyWorkSelectedJobId(5);
  ui.Open<FamilyWorkUI>();
  ui.Save("FamilyWorkUI");
  // The year's points spent: the preview says so.
  ui.Tap(UIDefines::FamilyWorkUI, "btnp开始打工");
  ui.Save("FamilyWorkUI_Spent", 3);
}

SHOT(EmployServantUI) {
  StartNewWorld(kWorld);
  ui.Open<EmployServantUI>();
}

}  // namespace qelmara
