/*
 * Builds the screen on which a task is prepared and sent off. OnShow resolves the instance, its
 * entry node and its options, and after that RefreshContent redraws everything from the selected
 * option index and the list of picked roles. Option, slot and remove taps change those two members
 * and then redraw the whole content. Confirming hands the picks to GameTaskProtocol and, if they
 * are accepted, closes this screen and opens the narrative one.
 */
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_walk.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/events/game_task_protocol.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/game_task_option_btn_box_view.h"
#include "views/game_task_preparation_box_view.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"
#include "views/task_role_box_view.h"

namespace qelmara {
namespace {

constexpr int kEnergyItemId = 3;

void OpenRoleSheet(RoleId id) {
  UIManager::Instance().Show<RoleUI>(
      {.roleId = id, .familyRelationTab = RoleUIFamilyRelationTab::Son, .restrictInteraction = true});
}

}  // namespace

REGISTER_SCREEN(GameTaskPreparationUI);

void GameTaskPreparationUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp开始委托.OnClick([this] { OnConfirmClick(); });
}

// Every early exit comes before the first redraw, because RefreshContent and its helpers use
// inst_, entryNode_ and the selected option without checking them. An empty option list also
// closes the screen, as index 0 would have nothing to point at. The picks are cleared so that a
// screen opened for another task does not start with the last task's people.
void GameTaskPreparationUI::OnShow() {
  const GameTaskPreparationUIParam* param = uiParam();
  if (param == nullptr) return Close();
  GameEventManager& events = GameEventManager::Instance();
  instanceId_ = param->instanceId;
  inst_ = events.GetInstance(instanceId_);
  if (inst_ == nullptr || !events.IsAffairMapUnlocked(*inst_)) return Close();
  entryNode_ = events.repository().GetEntry(inst_->GraphId());
  optionNodes_ = events.GetOptions(inst_->GraphId());
  if (entryNode_ == nullptr || optionNodes_.empty()) return Close();
  selectedOptionIndex_ = 0;
  selectedRoleIds_.clear();
  RefreshContent();
  uiView().scroll行为描述.ScrollToTop();
}

// The index stays in range because OnShow sets it to 0 after finding the list non-empty and
// OnOptionClick checks its bounds. Should that rule be broken, at() throws instead of reading past
// the end.
const GameEventOptionNode* GameTaskPreparationUI::selectedOption() const {
  return optionNodes_.at(static_cast<std::size_t>(selectedOptionIndex_));
}

void GameTaskPreparationUI::RefreshContent() {
  auto& view = uiView();
  view.textp标题.SetText(entryNode_->title);
  view.textp事件描述.SetText(GameEventTextResolver::GetContext(inst_, entryNode_->NarrativeTextOf(inst_)));
  const GameEventOptionNode* selected = selectedOption();
  view.goGameTaskOptionBtnBox.StartRender();
  for (int index = 0; index < std::ssize(optionNodes_); ++index) {
    view.goGameTaskOptionBtnBox.Render([&](GameTaskOptionBtnBoxView& tab, bool isFirstUse) {
      const GameEventOptionNode* option = optionNodes_[static_cast<std::size_t>(index)];
      tab.btnp点击.SetText(option->optionTitle);
      tab.btnp点击.SetSelected(option->optionId == selected->optionId);
      tab.btnp点击.SetInteractable(true);
      // Boxes are reused between redraws, so the handler is attached once, on first use. It reads
      // boxIndex at the time of the tap and captures no loop index, which would be the one from
      // the first render.
      if (isFirstUse) tab.btnp点击.OnClick([this, &tab] { OnOptionClick(tab.boxIndex); });
    });
  }
  view.goGameTaskOptionBtnBox.EndRender();
  view.textp行为描述.SetText(GameEventTextResolver::GetContext(inst_, selected->optionDesc));
  RefreshRoleSlots();
  RefreshPreview();
  RefreshCast();
  view.textp需求精力.SetText(
      fmt::format("需求精力：{} {}", entryNode_->energyCost, EmojiHelper::GetEmoji(kEnergyItemId)));
  view.textp逾期提示.SetText(entryNode_->HasTimeoutPunishment() ? "逾期不完成会有惩罚" : "能力暂缺无妨，大可一试天意");
}

void GameTaskPreparationUI::RefreshRoleSlots() {
  auto& view = uiView();
  view.goGameTaskRoleBox.StartRender();
  for (int slot = 0; slot < selectedOption()->roleSlotCount; ++slot) {
    view.goGameTaskRoleBox.Render([&](GameTaskRoleBoxView& box, bool isFirstUse) {
      const bool filled = slot < std::ssize(selectedRoleIds_);
      box.go空.SetActive(!filled);
      box.go角色.SetActive(filled);
      box.btnp移除.SetActive(filled);
      if (filled) box.avatarRoleMask.Fill(selectedRoleIds_[static_cast<std::size_t>(slot)]);
      if (isFirstUse) {
        box.btnp点击.OnClick([this, &box] { OnRoleSlotClick(box.boxIndex); });
        box.btnp移除.OnClick([this, &box] { OnRemoveClick(box.boxIndex); });
      }
    });
  }
  view.goGameTaskRoleBox.EndRender();
  std::string icons;
  for (cfg::AttrType attr : GameEventFlowWalk::CollectRollAttrTypes(selectedOption())) {
    icons += EmojiHelper::GetEmoji(attr);
  }
  view.textp属性汇总.SetText(icons);
}

void GameTaskPreparationUI::RefreshPreview() {
  {
    GameEventEvalScope scope = GameEventEvalScope::Begin(inst_);
    previewItems_ = GameEventModifyPreviewCollector::Collect(selectedOption());
  }
  // At the cap a gain of prestige lands nowhere: it is told so rather than shown among the gains.
  const Family* family = FamilyManager::Instance().myFamily();
  const std::string capped = family != nullptr ? family->DescribeInfluenceCap() : std::string();
  // An empty cap text means there is nothing to tell, and the && then skips the erase, so prestige
  // stays in the list. Otherwise erase_if removes each matching item, and the number removed
  // decides whether the notice shows.
  const bool droppedPrestige =
      !capped.empty() && std::erase_if(previewItems_, [](const GameEventModifyPreviewCollector::PreviewItem& item) {
                           return item.templateId == GlobalDefines::item_威望_ID;
                         }) > 0;
  uiView().textp威望已满.SetText(droppedPrestige ? capped : std::string());
  uiView().textp威望已满.SetActive(droppedPrestige);
  uiView().goGameTaskPreparationBox.Fill(
      previewItems_, [](GameTaskPreparationBoxView& cell, const GameEventModifyPreviewCollector::PreviewItem& item) {
        cell.goItemBox.ForceRefresh(item.templateId, item.count);
        cell.goItemBox.textp数量.SetActive(false);
        cell.goItemBox.SetItemClick();
      });
  // Read after the erase: if capped prestige was the only item, the list is now empty and this
  // notice shows together with the cap notice.
  uiView().textp无所得.SetActive(previewItems_.empty());
}

void GameTaskPreparationUI::RefreshCast() {
  castRoleIds_.clear();
  for (RoleId id : {inst_->RoleId1(), inst_->RoleId2(), inst_->RoleId3(), inst_->RoleId4()}) {
    // Zero is skipped, and a role that fills several places is listed once: ids 5, 0, 5, 9 become
    // 5, 9.
    if (id != 0 && std::ranges::find(castRoleIds_, id) == castRoleIds_.end()) castRoleIds_.push_back(id);
  }
  auto& view = uiView();
  view.goTaskRoleBox.seed().parent()->parent()->SetActive(!castRoleIds_.empty());
  view.goTaskRoleBox.Fill(castRoleIds_, [](TaskRoleBoxView& box, RoleId id) {
    box.userData = id;
    box.avatar交互对象.Fill(id);
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    box.avatar交互对象.SetGrayscale(role != nullptr && role->isDead());
    box.btnp交互对象.OnClick([id] { OpenRoleSheet(id); });
  });
}

void GameTaskPreparationUI::OnOptionClick(int index) {
  if (index < 0 || index >= std::ssize(optionNodes_)) return;
  // Tapping the option already chosen must not reach the clear below, or it would throw away the
  // picks.
  if (optionNodes_[static_cast<std::size_t>(index)]->optionId == selectedOption()->optionId) return;
  selectedOptionIndex_ = index;
  // Slot count, refusals and candidate list all depend on the option, so picks made for the old
  // one are dropped.
  selectedRoleIds_.clear();
  RefreshContent();
}

void GameTaskPreparationUI::OnRoleSlotClick(int slot) {
  if (const Refusal refusal = GameTaskProtocol::PickParticipantRefusal(selectedOption(), selectedRoleIds_)) {
    return ShowTips(*refusal);
  }
  const RoleListQueryParam query = GameTaskProtocol::ParticipantQuery(selectedOption(), selectedRoleIds_);
  UIManager::Instance().Show<RoleSelectPerfectUI>({.queryParam = query, .onRoleClick = [this, slot](RoleId id) {
                                                     // A tap on a filled slot replaces its role; any
                                                     // other slot appends, wherever it stands. With one
                                                     // role picked, a tap on slot 2 puts the new role at
                                                     // index 1, so it appears in the second slot and no
                                                     // gap arises.
                                                     if (slot < std::ssize(selectedRoleIds_)) {
                                                       selectedRoleIds_[static_cast<std::size_t>(slot)] = id;
                                                     } else {
                                                       selectedRoleIds_.push_back(id);
                                                     }
                                                     UIManager::Instance().Close<RoleSelectPerfectUI>();
                                                     RefreshContent();
                                                   }});
}

void GameTaskPreparationUI::OnRemoveClick(int slot) {
  if (slot < 0 || slot >= std::ssize(selectedRoleIds_)) return;
  // Later picks move one place left: removing slot 1 from A, B, C leaves A, C in slots 0 and 1.
  selectedRoleIds_.erase(selectedRoleIds_.begin() + slot);
  RefreshContent();
}

void GameTaskPreparationUI::OnConfirmClick() {
  const GameEventOptionNode* option = selectedOption();
  if (!GameTaskProtocol::TryDispatch(inst_, option, selectedRoleIds_)) return;
  // Both ids are copied out before Close, so that opening the next screen reads nothing from this
  // one after it has closed.
  const std::int32_t instanceId = instanceId_;
  const int optionId = option->optionId;
  Close();
  UIManager::Instance().Show<GameTaskNarrativeUI>({.instanceId = instanceId, .selectOptionId = optionId});
}

std::optional<Rect> GameTaskPreparationUI::TryGetFirstRoleSlotRect() const {
  if (!IsAssetInit()) return std::nullopt;
  const auto& slots = uiView().goGameTaskRoleBox;
  // An option with no role slots renders no box, so the count is checked before slots[0] is read.
  if (slots.usedCount() == 0 || !slots[0].gameObject().activeSelf()) return std::nullopt;
  return slots[0].btnp点击.screenRect();
}

std::optional<Rect> GameTaskPreparationUI::TryGetConfirmButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnp开始委托.screenRect();
}

}  // namespace qelmara
