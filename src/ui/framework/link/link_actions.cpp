/*
 * Carries out what tapped links do. An action is remade from its id text by Deserialization just
 * before OnLinkClicked runs, so everything a tap needs has to be in that text. A callback can't be
 * written there, so a custom link carries only a key into a map shared by the whole process.
 */
#include "ui/framework/link/link_actions.h"

#include "base/text.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_link.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {
namespace {

// Built on first use, so a custom link made while other statics are being initialised still finds
// it.
std::map<std::string, Action>& CustomLinkCallbacks() {
  static std::map<std::string, Action> callbacks;
  return callbacks;
}

}  // namespace

std::string LinkCustom::RegisterCustomLink(Action action) {
  // Ids run "1", "2", "3" by the size of the map. They stay unique only while nothing is erased
  // from it.
  std::string id = std::to_string(CustomLinkCallbacks().size() + 1);
  CustomLinkCallbacks()[id] = std::move(action);
  return id;
}

void LinkCustom::Deserialization(const LinkParameters& parameters) {
  displayText_ = ValueOf(parameters, "displayText");
  customLinkId_ = ValueOf(parameters, "customLinkId");
}

void LinkCustom::OnLinkClicked() {
  if (CustomLinkCallbacks().contains(customLinkId_)) Invoke(CustomLinkCallbacks().at(customLinkId_));
}

std::string LinkCustom::GetLinkText() const {
  return fmt::format("id:{}#displayText:{}#customLinkId:{}", linkId(), displayText_, customLinkId_);
}

void LinkRole::Deserialization(const LinkParameters& parameters) {
  roleId_ = ParseInt64(ValueOf(parameters, "roleId")).value_or(0);
}

void LinkRole::OnLinkClicked() {
  // A text can outlive the person it names, so the role is looked up at each tap.
  if (RoleManager::Instance().GetRole(roleId_) == nullptr) return ShowTips(RoleProtocol::LostPersonTip);
  UIManager::Instance().Show<RoleUI>({roleId_, RoleUIFamilyRelationTab::Son});
}

std::string LinkRole::GetDisplayText() const { return FormatRoleLinkLabel(roleId_); }

void LinkMatchmakingReset::OnLinkClicked() {
  const cfg::ItemPrice price = GlobalDefines::重置说媒次数;
  NotifyManager::Instance().Notify("提示", "请问是否消耗" + price.GetText() + "重置说媒次数？", price,
                                   [] { MarryProtocol::ResetMatchmaking(); });
}

void LinkOpenMyFamily::OnLinkClicked() { UIManager::Instance().Show<MyFamilyMainUI>(); }

}  // namespace qelmara
