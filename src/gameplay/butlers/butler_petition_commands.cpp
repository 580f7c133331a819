#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "config/tables/tb_butler_petition.h"
#include "config/tables/tb_social_train_event.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/social_train_helper.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_repository.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/yearly/npc_annual_marriage_pass.h"
#include "gameplay/marriage/yearly/outer_family_marriage_pass.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

// The butler's petitions: blessings asked by outer branches, and the reports of members in social training.
namespace qelmara {
namespace {

constexpr char kApproveFailed[] = "批示未能生效";
constexpr char kReadFailed[] = "阅读未能生效";
constexpr char kMatterLapsed[] = "事过境迁，此事已作罢";

// The matters out in the world are a young or grown member's: an academy's invitation or a gambling den fit neither the
// old nor one in the last year of life, who write home only of how the year went.
bool IsFitForAMatter(const RoleBasic& member) {
  return member.yearAge() <= GlobalDefines::MAX_PRIME_AGE && member.lifespan() != member.yearAge() + 1;
}

using cfg::ButlerPetitionAction;
using cfg::ButlerRequestType;

std::vector<msg::ButlerRequest>& Requests() { return ButlerManager::Instance().GetRequestListForProtocol(); }

// The office's own record of a petition that a screen may hold only a copy of.
msg::ButlerRequest* FindInOffice(const msg::ButlerRequest* request) {
  if (request == nullptr) return nullptr;
  std::vector<msg::ButlerRequest>& list = Requests();
  for (msg::ButlerRequest& own : list) {
    if (&own == request) return &own;
  }
  const std::string wanted = request->SerializeAsString();
  for (msg::ButlerRequest& own : list) {
    if (own.SerializeAsString() == wanted) return &own;
  }
  return nullptr;
}

bool HasAction(const msg::ButlerRequest& request, ButlerPetitionAction action) {
  const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
  return row != nullptr && row->Action == action;
}

// What a letter that was just read did to its member's arts, mirroring the ±1 of the read itself.
std::optional<SocialTrainArtChange> ArtChangeOf(const msg::ButlerRequest& request) {
  const RoleId roleId = request.social_train().role_id();
  const cfg::SocialTrainEvent* row = Table<cfg::TbSocialTrainEvent>().Get(request.social_train().event_id());
  if (row == nullptr || roleId == 0 || row->Attr == cfg::AttrType::None || row->Attr == cfg::AttrType::All) {
    return std::nullopt;
  }
  if (row->RequestType == ButlerRequestType::历练获属性) return SocialTrainArtChange{roleId, row->Attr, 1};
  if (row->RequestType == ButlerRequestType::历练失属性) return SocialTrainArtChange{roleId, row->Attr, -1};
  return std::nullopt;
}

}  // namespace

bool ButlerProtocol::TryRegisterOuterMarriageBless(RoleId roleId, MarriageForm form) {
  if (roleId == 0 || form == MarriageForm::None) return false;
  if (ButlerManager::Instance().HasOuterMarriageBless(roleId)) return false;
  if (!OuterFamilyMarriagePass::IsEligibleOuterMatchRole(RoleManager::Instance().GetRole(roleId))) return false;
  msg::ButlerRequest request;
  request.set_type(static_cast<int>(ButlerRequestType::外家求祝福));
  request.set_variant(form == MarriageForm::Uxorilocal ? 1 : 0);
  request.mutable_outer_marriage()->set_role_id(roleId);
  request.mutable_outer_marriage()->set_marriage_form(static_cast<int>(form));
  Requests().push_back(std::move(request));
  PublishRequestChanged();
  return true;
}

bool ButlerProtocol::TryFulfillOuterMarriageSilent(RoleId roleId) {
  const int index = ButlerManager::Instance().FindOuterMarriageIndex(roleId);
  if (index < 0 || Requests()[index].executed()) return false;
  auto form = static_cast<MarriageForm>(Requests()[index].outer_marriage().marriage_form());
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (!OuterFamilyMarriagePass::IsEligibleOuterMatchRole(role)) {
    Requests().erase(Requests().begin() + index);
    PublishRequestChanged();
    return false;
  }
  if (form == MarriageForm::None) form = role->isMale() ? MarriageForm::TakeWife : MarriageForm::Uxorilocal;
  const bool uxorilocal = form == MarriageForm::Uxorilocal;
  // The news says the steward arranged it, unless the one wed is the steward.
  const RoleList stewards =
      DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_管家, FamilyManager::Instance().myFamily());
  const bool isSteward = std::ranges::find(stewards, role) != stewards.end();
  RoleBasic* spouse = NpcAnnualMarriagePass::GenerateFallbackSpouse(role, !role->isMale());
  if (spouse == nullptr) return false;
  MarryProtocol::CompletePrimaryMarriage(*role, *spouse, form);
  // The marriage publishes events that may reach the list; find the petition again.
  const int after = ButlerManager::Instance().FindOuterMarriageIndex(roleId);
  if (after >= 0) Requests()[after].set_executed(true);
  JoyfulNewsManager::Instance().TryAddOuterSilentMarryBrief(roleId, (uxorilocal ? 1 : 0) + (isSteward ? 2 : 0));
  PublishRequestChanged();
  return true;
}

void ButlerProtocol::SettlePendingNoneActionRequests() {
  if (Requests().empty()) return;
  bool marked = false;
  for (msg::ButlerRequest& request : Requests()) {
    if (request.executed() || !HasAction(request, ButlerPetitionAction::None)) continue;
    if (!TryApplySocialTrainReward(&request)) continue;
    request.set_executed(true);
    marked = true;
  }
  if (marked) PublishRequestChanged();
}

void ButlerProtocol::ClearAllRequests() {
  if (Requests().empty()) return;
  Requests().clear();
  PublishRequestChanged();
}

bool ButlerProtocol::TryApproveRequest(const msg::ButlerRequest* request) {
  msg::ButlerRequest* own = FindInOffice(request);
  if (own == nullptr) return Refuse(kApproveFailed);
  if (own->executed()) return Refuse("已批示");
  const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(own);
  if (row == nullptr || row->Action != ButlerPetitionAction::批示 || row->SuddenGraphId <= 0) {
    return Refuse(kApproveFailed);
  }
  const RoleId roleId = ButlerManager::GetRequestRoleId(own);
  if (roleId == 0 || RoleManager::Instance().GetRole(roleId) == nullptr) return Refuse(kApproveFailed);
  const msg::ButlerRequest key = *own;
  GameEventManager& events = GameEventManager::Instance();
  if (events.repository().GetGraph(row->SuddenGraphId) == nullptr) return Refuse(kApproveFailed);
  if (events.TryActivateAskedAndShowUI(row->SuddenGraphId, GameEventActivationContext{.RoleId1 = roleId}) == nullptr) {
    // The matter no longer fits its member: the letter is put away with a word rather than left to be tapped for ever.
    own->set_executed(true);
    PublishRequestChanged();
    return Refuse(kMatterLapsed);
  }
  // The event may have changed the list while it started.
  if (msg::ButlerRequest* again = FindInOffice(&key)) again->set_executed(true);
  PublishRequestChanged();
  return true;
}

bool ButlerProtocol::TryReadRequest(const msg::ButlerRequest* request) {
  msg::ButlerRequest* own = FindInOffice(request);
  if (own == nullptr) return Refuse(kReadFailed);
  if (own->executed()) return Refuse("已阅读");
  if (!HasAction(*own, ButlerPetitionAction::阅读) || !TryApplySocialTrainReward(own)) return Refuse(kReadFailed);
  own->set_executed(true);
  PublishRequestChanged();
  return true;
}

SocialTrainReadBatchResult ButlerProtocol::ReadAllUnreadRequests() {
  SocialTrainRewardDelta delta;
  std::vector<std::size_t> read;
  std::vector<SocialTrainArtChange> arts;
  std::vector<msg::ButlerRequest>& list = Requests();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].executed() || !HasAction(list[i], ButlerPetitionAction::阅读)) continue;
    if (!TryAccumulateSocialTrainReward(&list[i], delta)) continue;
    read.push_back(i);
    if (const std::optional<SocialTrainArtChange> art = ArtChangeOf(list[i])) arts.push_back(*art);
  }
  if (read.empty()) return {};
  ApplySocialTrainRewardDelta(delta);
  for (const std::size_t i : read) {
    if (i < list.size()) list[i].set_executed(true);
  }
  PublishRequestChanged();
  SocialTrainReadBatchResult result;
  static_cast<SocialTrainRewardDelta&>(result) = delta;
  result.Count = static_cast<int>(read.size());
  result.Arts = std::move(arts);
  return result;
}

bool ButlerProtocol::TryAccumulateSocialTrainReward(const msg::ButlerRequest* request, SocialTrainRewardDelta& delta) {
  if (request == nullptr || !request->has_social_train()) return false;
  const cfg::SocialTrainEvent* row = Table<cfg::TbSocialTrainEvent>().Get(request->social_train().event_id());
  if (row == nullptr) return false;
  const int amount = row->CopperDelta;
  const RoleId roleId = request->social_train().role_id();
  const bool isArt = row->Attr != cfg::AttrType::None && row->Attr != cfg::AttrType::All;
  switch (row->RequestType) {
    case ButlerRequestType::历练获金钱:
      if (amount >= 1) delta.CopperGain += amount;
      return true;
    case ButlerRequestType::历练失金钱:
      if (amount >= 1) delta.CopperLost += amount;
      return true;
    case ButlerRequestType::历练获属性:
      if (roleId != 0 && isArt) RoleProtocol::ModifyAttrVal(roleId, row->Attr, 1);
      return true;
    case ButlerRequestType::历练失属性:
      if (roleId != 0 && isArt) RoleProtocol::ModifyAttrVal(roleId, row->Attr, -1);
      return true;
    case ButlerRequestType::历练获声望:
      if (amount != 0) delta.PrestigeGain += amount;
      return true;
    case ButlerRequestType::历练失声望:
      if (amount != 0) delta.PrestigeLost += amount;
      return true;
    default:
      return false;
  }
}

void ButlerProtocol::ApplySocialTrainRewardDelta(const SocialTrainRewardDelta& delta) {
  if (delta.CopperLost > 0) ItemProtocol::ForceRemoveCopper(delta.CopperLost);
  if (delta.CopperGain > 0) ItemProtocol::AddItem(1, delta.CopperGain);
  if (delta.PrestigeLost != 0) FamilyManager::Instance().ModifyPlayerInfluence(-delta.PrestigeLost);
  if (delta.PrestigeGain != 0) FamilyManager::Instance().ModifyPlayerInfluence(delta.PrestigeGain);
}

bool ButlerProtocol::TryApplySocialTrainReward(const msg::ButlerRequest* request) {
  SocialTrainRewardDelta delta;
  if (!TryAccumulateSocialTrainReward(request, delta)) return false;
  ApplySocialTrainRewardDelta(delta);
  return true;
}

void ButlerProtocol::RemoveRequestsHeldByRole(RoleId roleId) {
  if (roleId == 0) return;
  std::vector<msg::ButlerRequest>& list = Requests();
  // A matter put to the head rests though the member is gone, else it came back the next year.
  std::vector<msg::ButlerRequest> held;
  std::ranges::copy_if(list, std::back_inserter(held), [roleId](const msg::ButlerRequest& request) {
    return ButlerManager::GetRequestRoleId(&request) == roleId;
  });
  SocialTrainHelper::RestMatters(SocialTrainHelper::MattersAsked(held));
  const auto removed = std::erase_if(list, [roleId](const msg::ButlerRequest& request) {
    return ButlerManager::GetRequestRoleId(&request) == roleId;
  });
  if (removed > 0) PublishRequestChanged();
}

void ButlerProtocol::RollAndRegisterSocialTrainPetitions(const std::vector<int>& resting) {
  ButlerManager& office = ButlerManager::Instance();
  office.PruneInvalidSocialTrain();
  if (office.socialTrainRoleIds().empty()) return;
  bool added = false;
  // The same matter for several members in one year read as one letter copied out again and again, and a large clan
  // read the same few every year.
  std::vector<int> asked = resting;
  std::vector<int> put;
  const std::vector<RoleId> ids = office.socialTrainRoleIds();
  for (const RoleId id : ids) {
    if (id == 0) continue;
    const RoleBasic* member = RoleManager::Instance().GetAliveRole(id);
    const cfg::SocialTrainEvent* row = SocialTrainHelper::TryRollEvent(
        asked, member != nullptr && IsFitForAMatter(*member),
        member != nullptr ? std::optional<int>(member->yearAge()) : std::nullopt, member);
    if (row == nullptr) continue;
    if (SocialTrainHelper::AsksForTheHeadsWord(*row)) {
      asked.push_back(row->Id);
      put.push_back(row->Id);
    }
    msg::ButlerRequest request;
    request.set_type(static_cast<int>(row->RequestType));
    request.set_variant(row->Variant);
    request.mutable_social_train()->set_role_id(id);
    request.mutable_social_train()->set_event_id(row->Id);
    Requests().push_back(std::move(request));
    added = true;
  }
  // The letters come before the year's stories are rolled: one put to the head rests its story and theme from now, or
  // the stranger short of his fare knocked at the gate in the year a member wrote of another.
  SocialTrainHelper::RestMatters(put);
  if (added) PublishRequestChanged();
}

}  // namespace qelmara
