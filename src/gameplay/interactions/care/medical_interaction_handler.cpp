#include "gameplay/interactions/care/medical_interaction_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/lineage/yearly/role_health_component.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

bool FinishHomeRest(RoleId roleId, bool allowReplace, const RoleInteractionExecuteContext& context) {
  if (!ButlerProtocol::TryAddHomeRest(roleId, allowReplace)) return false;
  PlaySuccess();
  ShowTips(NameOf(RoleManager::Instance().GetRole(roleId)) + "已送去家居静养");
  Finish(context.OnCompleted);
  return true;
}

}  // namespace

int MedicalInteractionHandler::InteractionId() const { return RoleInteractionComponent::Medical; }

bool MedicalInteractionHandler::IsStillInjuredMember(const RoleBasic* role) {
  return role != nullptr && !role->isDead() && IsOfPlayerClan(role) && role->HasTrait(GlobalDefines::特质_身受重伤);
}

bool MedicalInteractionHandler::CanShow(const RoleBasic*, const RoleBasic* target) const {
  return IsStillInjuredMember(target);
}

bool MedicalInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  Invoke(context.CloseHostUI);
  const cfg::ItemPrice price = GlobalDefines::寻医问药立刻痊愈消耗;
  // Home rest is paid each year at the year's end, healed or not, so the dialog that offers it says what its place
  // would cost and what ends it.
  // A child cannot be sent to rest: the offer says so and what is left, and its button is drawn closed, though it
  // still answers a tap with the refusal.
  // One already resting keeps her own place and its price, which the ledger charges; a newcomer takes the next place.
  const std::vector<RoleId>& resting = ButlerManager::Instance().homeRestRoleIds();
  const auto own = std::ranges::find(resting, target.id());
  const int restSlot = static_cast<int>(own - resting.begin());
  const std::string restPay = own != resting.end() ? "\n现已在家居静养，每年付" : "\n静养每年另付";
  const std::string restTerms =
      target.isAdult() ? restPay + std::to_string(HomeRestHelper::GetSlotAnnualCost(restSlot)) +
                             "文，伤愈后也照付，到地图右侧「管家」的「子弟」页撤回方止（无人任管家也可撤回）。"
                       : "\n" + target.fullName() + "年幼，满" + std::to_string(GlobalDefines::ADULT_AGE_YEAR) +
                             "岁方可送去静养；眼下唯有延请名医，或待伤势自行痊愈。";
  const std::string content = target.fullName() +
                              "身受重伤，每年有伤病暴毙之虞。\n家居静养：静养期间增加少许健康，减少暴毙风险。\n"
                              "延请名医：消耗" +
                              price.GetText() + "立刻痊愈。" + restTerms;
  const RoleId roleId = target.id();
  // Home rest closes the dialog itself, and only on the way that leaves it.
  ShowOptions("寻医问药", content,
              {{NotifyUIParam::BtnColor::Green,
                "家居静养",
                [roleId, context] { OnHomeRestClick(roleId, context); },
                std::nullopt,
                {},
                !target.isAdult()},
               Option(
                   "立刻痊愈", [roleId, context] { TryCureNow(roleId, context); }, price),
               GiveUp()});
  return true;
}

Refusal MedicalInteractionHandler::HomeRestRefusal(const RoleBasic* role) {
  if (!IsStillInjuredMember(role)) return UnavailableTip;
  if (role->isHomeRest()) return role->fullName() + "已在家居静养";
  if (!role->isAdult()) return ButlerProtocol::MinorHomeRestTip;
  return {};
}

bool MedicalInteractionHandler::OnHomeRestClick(RoleId roleId, const RoleInteractionExecuteContext& context) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (const Refusal refusal = HomeRestRefusal(role)) {
    // A healed member's dialog has nothing left to offer; the others may still pay for the cure.
    if (!IsStillInjuredMember(role)) NotifyManager::Instance().CloseNotify();
    return Refuse(*refusal);
  }
  NotifyManager::Instance().CloseNotify();
  if (!role->hasDuty()) return FinishHomeRest(roleId, false, context);
  Confirm("调任确认", RoleDutyHelper::BuildAssignHomeRestConfirmContent(*role),
          [roleId, context] { FinishHomeRest(roleId, true, context); });
  return true;
}

bool MedicalInteractionHandler::TryCureNow(RoleId roleId, const RoleInteractionExecuteContext& context) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (!IsStillInjuredMember(role)) return Refuse(UnavailableTip);
  const cfg::ItemPrice price = GlobalDefines::寻医问药立刻痊愈消耗;
  if (!CheckPrice(price) || !ChargePrice(price)) return false;
  RoleHealthComponent::CureSeriousInjury(role);
  PlaySuccess();
  ShowTips(role->fullName() + "经名医诊治，已然痊愈");
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
