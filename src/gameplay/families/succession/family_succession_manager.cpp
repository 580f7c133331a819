#include "gameplay/families/succession/family_succession_manager.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/diagnostics/log.h"
#include "base/game_reset.h"
#include "base/ranges.h"
#include "base/routines/frame_clock.h"
#include "config/tables/tb_role_chronicle_body.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/succession/dynasty_change.h"
#include "gameplay/families/succession/succession_presenter.h"
#include "gameplay/lineage/chronicle/role_chronicle_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/role.pb.h"

namespace qelmara {
namespace {

constexpr const char* kLeaderDiedText = "族长已去世，需从在世直系血脉中指定继承人。点击确定后将打开继承人选择。";
constexpr const char* kNoBloodLeftText = "家族已无在世直系血脉成员，游戏无法继续。点击确定后将返回游戏主菜单。";
constexpr const char* kNoClanLeftText = "家族已无力传承，游戏无法继续。点击确定后将返回游戏主菜单。";

// What the player has yet to answer.
struct PlayerSuccession {
  bool inProgress = false;
  const char* gameOverText = nullptr;
  Subscription reminder;
};

PlayerSuccession& Pending() {
  static auto* const pending = new PlayerSuccession;  // outlives the frame clock's subscribers
  return *pending;
}

ISuccessionPresenter* presenter = nullptr;
const ForgetWithGame forget([] { presenter = nullptr; });

bool IsYearAdvancing() { return GameTurnManager::Instance().isAdvancing(); }

RoleBasic* EldestLivingChildOfLeader(const Family& family) {
  return HeirRules::PickEldestLivingChild(RoleManager::Instance().GetRole(family.leaderId()));
}

bool Annex(FamilyId absorbedId, FamilyId receiverId, const RoleBasic* heirChild) {
  return FamilyAnnexationProtocol::TryAnnex(absorbedId, receiverId, /*showMergeUi=*/true,
                                            /*validateSchemeAcceptCond=*/false,
                                            /*keepActiveSchemeId=*/std::nullopt, heirChild)
      .succeeded;
}

bool LivesInStandingClan(const RoleBasic& role) { return role.family() != nullptr && !role.family()->IsDestroyed(); }

// The clan follows its leader's eldest child into the clan where that child now lives.
bool TryExecuteAnnexation(const Family& absorbed, const RoleBasic* heirChild) {
  return heirChild != nullptr && heirChild->familyId() != absorbed.familyId() && LivesInStandingClan(*heirChild) &&
         Annex(absorbed.familyId(), heirChild->familyId(), heirChild);
}

void FoundNewLine(Family& oldFamily, RoleBasic& newLeader) {
  const TheClanChangeUIParam snapshot = DynastyChange::ExecutePathB(oldFamily, newLeader);
  if (presenter != nullptr) presenter->ShowClanChangeUI(snapshot);
}

void ProcessNpcFamily(Family& family) {
  if (const RoleBasic* heir = HeirRules::PickAutoSuccessor(family)) {
    family.SetFamilyLeader(heir->id());
    Publish(FamilyLeaderChangeEvent{});
    return;
  }
  if (TryExecuteAnnexation(family, EldestLivingChildOfLeader(family))) return;

  if (RoleBasic* founder = HeirRules::PickNewLineFounder(HeirRules::CollectAllAliveMembers(family))) {
    FoundNewLine(family, *founder);
    return;
  }
  const TheClanFellUIParam snapshot = DynastyChange::ExecutePathC(family);
  if (presenter != nullptr) presenter->ShowClanFellUI(snapshot);
}

// Dialogs replace one another, callback and all. So the notice is shown again whenever the screen
// falls free without its having been answered.
void ShowUntilAnswered(void (*showNotice)()) {
  Pending().reminder = FrameClock::OnUpdate([showNotice] {
    if (presenter != nullptr && presenter->CanShowNotice() && !presenter->IsHeirPickerOpen()) {
      showNotice();
    }
  });
  showNotice();
}

void ShowGameOverNotice() {
  NotifyManager::Instance().SimpleNotify("游戏结束", Pending().gameOverText, [] {
    FamilySuccessionManager::Reset();
    if (presenter != nullptr) presenter->ReturnToMainMenu();
  });
}

void EndGame(Family& family, const char* text) {
  // The offices are the estate's, which the fall takes away; those left in the house, servants and the like,
  // give them up with it rather than hold an office of nothing.
  for (const RoleId id : family.roleList()) FamilyProtocol::ClearOfficesHeldByRole(id);
  family.MarkDestroyed();
  Pending().gameOverText = text;
  if (!IsYearAdvancing()) ShowUntilAnswered(ShowGameOverNotice);
}

// Closes the question, and opens it afresh if the family is still without a leader.
void StartOver() {
  FamilySuccessionManager::Reset();
  FamilySuccessionManager::ProcessPendingPlayerSuccession();
}

void OnHeirPicked(RoleId heirId) {
  FamilyProtocol::SetFamilyLeader(heirId);
  if (presenter != nullptr) presenter->CloseHeirPicker();
  PlayRewardSound();
  StartOver();
}

void OpenHeirPicker() {
  // The last heir may have died since the notice was shown.
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || HeirRules::CollectGenealogyAliveMembers(*family).empty()) {
    StartOver();
  } else if (presenter != nullptr) {
    presenter->ShowHeirPicker(OnHeirPicked);
  }
}

// The notice names who died, at what age and of what, so that it is not the first word the player has of it.
std::string LeaderDiedText() {
  const Family* family = FamilyManager::Instance().myFamily();
  const RoleBasic* dead = family != nullptr ? RoleManager::Instance().GetRole(family->leaderId()) : nullptr;
  if (dead == nullptr || !dead->isDead()) return kLeaderDiedText;
  return fmt::format("族长{}享年{}岁，{}\n{}", dead->fullName(), dead->yearAge(),
                     RoleChronicleUtils::DescribeDeath(*dead), kLeaderDiedText);
}

void ShowLeaderDiedNotice() { NotifyManager::Instance().SimpleNotify("族长离世", LeaderDiedText(), OpenHeirPicker); }

void AskForHeir() {
  // The rest of the year may kill the heirs or show other dialogs; the sweep after it asks.
  if (IsYearAdvancing()) return;
  Pending().inProgress = true;
  MapStateController::Instance().ChangeState2Normal();
  ShowUntilAnswered(ShowLeaderDiedNotice);
}

void ProcessPlayerFamily(Family& family) {
  if (Pending().inProgress) return;
  if (!HeirRules::CollectGenealogyAliveMembers(family).empty()) {
    AskForHeir();
    return;
  }

  RoleBasic* child = EldestLivingChildOfLeader(family);
  if (child != nullptr && child->familyId() == family.familyId()) {
    FamilyProtocol::InstallPlayerLeader(family, *child);
  } else if (IsYearAdvancing()) {
    // A child may yet be born to the line this year; the sweep after it decides.
    return;
  } else if (child != nullptr && !LivesInStandingClan(*child)) {
    EndGame(family, kNoClanLeftText);
  } else if (!TryExecuteAnnexation(family, child)) {
    EndGame(family, kNoBloodLeftText);
  }
}

// The leader is dead, unknown, or has married or been adopted into another family.
bool HasLostLeader(const Family& family) { return !family.IsCurrentAliveMember(family.leaderId()); }

template <typename... Args>
bool RefuseForced(fmt::format_string<Args...> reason, Args&&... args) {
  LogWarning("[FamilySuccession] ForceDynastyChange: {}", fmt::format(reason, std::forward<Args>(args)...));
  return false;
}

}  // namespace

void FamilySuccessionManager::SetPresenter(ISuccessionPresenter* screens) { presenter = screens; }

ISuccessionPresenter* FamilySuccessionManager::Presenter() { return presenter; }

void FamilySuccessionManager::Reset() { Pending() = {}; }

void FamilySuccessionManager::OnRoleDied(const RoleBasic* role) {
  Family* family = role != nullptr ? role->family() : nullptr;
  if (family == nullptr || family->leaderId() != role->id()) return;
  // The year's news keeps the word of it after the notice is answered.
  if (family->IsPlayer())
    JoyfulNewsManager::Instance().TryAddLeaderDeathBrief(*role, RoleChronicleUtils::DescribeDeath(*role));
  ProcessSuccession(*family);
}

void FamilySuccessionManager::ProcessSuccession(Family& family) {
  if (family.IsDestroyed() || !IsLeaderDead(family)) return;
  if (family.IsPlayer()) {
    ProcessPlayerFamily(family);
  } else if (family.IsNpcEstate()) {
    ProcessNpcFamily(family);
  }
}

void FamilySuccessionManager::ProcessAllPending() {
  // A new line registers a clan, so this walks a copy.
  for (Family* family : FamilyManager::Instance().GetNpcFamilies()) {
    if (!family->IsDestroyed() && HasLostLeader(*family)) ProcessNpcFamily(*family);
  }
  ProcessPendingPlayerSuccession();
}

void FamilySuccessionManager::ProcessPendingPlayerSuccession() {
  if (Pending().gameOverText != nullptr) {
    if (!Pending().reminder) ShowUntilAnswered(ShowGameOverNotice);
  } else if (Family* family = FamilyManager::Instance().myFamily()) {
    ProcessSuccession(*family);
  }
}

bool FamilySuccessionManager::IsLeaderDead(const Family& family) {
  return RoleManager::Instance().GetAliveRole(family.leaderId()) == nullptr;
}

bool FamilySuccessionManager::IsPlayerSuccessionInProgress() { return Pending().inProgress; }

bool FamilySuccessionManager::ForceAnnexation(FamilyId absorbedFamilyId, FamilyId receiverFamilyId) {
  return Annex(absorbedFamilyId, receiverFamilyId, nullptr);
}

bool FamilySuccessionManager::ForceDynastyChange(RoleId newLeaderRoleId) {
  RoleBasic* role = RoleManager::Instance().GetAliveRole(newLeaderRoleId);
  if (role == nullptr) return RefuseForced("角色无效 roleId={}", newLeaderRoleId);
  if (!LivesInStandingClan(*role)) return RefuseForced("找不到有效家族 familyId={}", role->familyId());

  Family& family = *role->family();
  if (!family.IsNpcEstate()) return RefuseForced("仅支持 NPC 世族");
  if (!family.HasEstate()) return RefuseForced("目标家族无领地");
  if (!Contains(family.roleList(), newLeaderRoleId)) {
    return RefuseForced("角色 {} 不在家族 {} 成员列表中", newLeaderRoleId, family.familyId());
  }
  FoundNewLine(family, *role);
  return true;
}

}  // namespace qelmara
