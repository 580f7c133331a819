/*
 * Draws the scheme under way on one line as a title, a reward or expiry hint and a row for each
 * step, and turns the player's clicks into calls on FamilySchemeRuntime. The record itself is got
 * from FamilySchemeManager; the screen keeps only line_, which OnShow sets before the first draw,
 * and looks the record up afresh for a redraw or a click. Rows hand back a step order, which
 * FindStep resolves against the present record. Submitting branches on the quest's kind, and the
 * branches that go through end in the runtime's TryCompleteStep. A successful change redraws or
 * closes this screen and refreshes the main one if it is showing.
 */
#include "ui/screens/clan/schemes/family_scheme_main_ui.h"

#include <algorithm>
#include <utility>

#include "config/tables/tb_family_scheme.h"
#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_family_scheme_step.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/color_utility.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_event.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_dialog_util.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/rival_clans/schemes/family_scheme_ui_util.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_harm_quests.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_marriage_quests.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"
#include "ui/framework/link/link_manager.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_scheme_main_ui_view.h"

namespace qelmara {
namespace {

constexpr char kRewardColor[] = "#32845B";
constexpr char kExpiryColor[] = "#B64E48";

// The step carries only a quest id, so the row may be null; drawing and submitting both test it
// before they read its kind.
const cfg::FamilySchemeQuest* QuestOf(const msg::SchemeStepProgress& step) {
  return Table<cfg::TbFamilySchemeQuest>().GetOrDefault(step.quest_id());
}

// Searches NPC clans alone, and a target not found there counts as level 0. The level feeds
// nothing but the wording of a step in progress.
int TargetLevel(const msg::ActiveScheme& active) {
  const Family* clan = FamilyManager::Instance().GetNpcFamily(active.target_family_id());
  return clan != nullptr ? clan->level() : 0;
}

}  // namespace

REGISTER_SCREEN(FamilySchemeMainUI);

void FamilySchemeMainUI::OnInit() {
  auto& view = uiView();
  // The handlers capture just the screen and read line_ when clicked, so they serve whichever line
  // OnShow last set.
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp完成.OnClick([this] { OnClaimClick(); });
  view.btnp放弃.OnClick([this] { OnAbandonClick(); });
  Listen<GameTurnEvent>([this](const GameTurnEvent& event) {
    // The expiry hint is worked out from the current turn and goes stale when a new one starts.
    // The redraw also closes the screen if the slot has emptied by then.
    if (event.eventType == GameTurnEvent::EventType::GameTurnStart) RefreshContent();
  });
}

void FamilySchemeMainUI::OnShow() {
  const FamilySchemeMainUIParam* param = uiParam();
  // Closing here leaves line_ as it was, so a refused opening draws nothing.
  if (param == nullptr || !FamilySchemeManager::Instance().IsSlotOccupied(param->line)) return Close();
  line_ = param->line;
  RefreshContent();
}

// Rebuilds everything from the record and is also the way out: an empty slot, or a scheme id with
// no table row, closes the screen. Callers can therefore refresh after any change without first
// asking whether the scheme still exists.
void FamilySchemeMainUI::RefreshContent() {
  const msg::ActiveScheme* active = FamilySchemeManager::Instance().GetActive(line_);
  const cfg::FamilyScheme* scheme = FamilySchemeManager::IsSlotOccupied(active)
                                        ? Table<cfg::TbFamilyScheme>().GetOrDefault(active->scheme_id())
                                        : nullptr;
  // scheme is set only when the slot passed IsSlotOccupied, so this one test also covers the reads
  // of active further down.
  if (scheme == nullptr) return Close();

  auto& view = uiView();
  const Family* clan = FamilyManager::Instance().GetFamily(active->target_family_id());
  view.textp标题.SetText(line_ == cfg::SchemeLine::交好 ? "交好谋划" : "阴谋谋划");
  // With clan A and scheme B the text opens 【A·B】; if the clan can't be found it opens with the
  // bare scheme name. The description follows in both cases.
  view.textp谋划内容.SetText((clan != nullptr ? "【" + clan->fullName() + "·" + scheme->Name + "】" : scheme->Name) +
                             scheme->Desc);

  const bool completed = active->state() == ::FamilyScheme::ACTIVE_SCHEME_COMPLETED;
  const bool running = active->state() == ::FamilyScheme::ACTIVE_SCHEME_RUNNING;
  std::string hint;
  // A completed scheme shows its reward and any other state its expiry. An empty hint hides the
  // label, as with a reward that has no text.
  if (completed) {
    const std::string reward = FamilySchemeUIUtil::FormatRewardText(scheme->RewardId);
    if (!reward.empty()) hint = "完成可获得：" + reward;
  } else {
    hint = FamilySchemeUIUtil::FormatInstanceExpireHint(active, CurrentTurn());
  }
  view.textp谋划过期提示.SetActive(!hint.empty());
  view.textp谋划过期提示.SetColor(ColorUtility::GetColorByHtml(completed ? kRewardColor : kExpiryColor));
  view.textp谋划过期提示.SetText(hint);
  view.btnp完成.SetActive(completed);
  // A completed scheme can still be abandoned, so both buttons show then; a running one offers
  // abandoning alone.
  view.btnp放弃.SetActive(running || completed);

  // Pairs a copy of each step with its table row. Steps without a row are dropped here, which is
  // what lets RenderStepBox take the row by reference.
  std::vector<std::pair<msg::SchemeStepProgress, const cfg::FamilySchemeStep*>> steps;
  for (const msg::SchemeStepProgress& step : active->steps()) {
    if (const cfg::FamilySchemeStep* row = FamilySchemeUIUtil::GetStepCfg(scheme->StepGroupId, step.step_order())) {
      steps.emplace_back(step, row);
    }
  }
  // Rows follow step order and not the record's: 3, 1, 2 is drawn as 1, 2, 3. Steps that share an
  // order keep their recorded sequence.
  std::ranges::stable_sort(steps, {}, [](const auto& entry) { return entry.first.step_order(); });
  const int level = TargetLevel(*active);
  const int current = active->current_step_order();
  view.goSchemeBox.Fill(steps, [this, level, current, running](SchemeBoxView& box, const auto& entry) {
    RenderStepBox(box, entry.first, *entry.second, {.targetLevel = level, .currentOrder = current, .running = running});
  });
}

// Sets every flag both ways, hiding as well as showing, so that an earlier draw of the same box
// leaves nothing visible behind.
void FamilySchemeMainUI::RenderStepBox(SchemeBoxView& box, const msg::SchemeStepProgress& step,
                                       const cfg::FamilySchemeStep& row, const StepView& scheme) {
  const cfg::FamilySchemeQuest* quest = QuestOf(step);
  box.userData = step.step_order();
  box.textp步骤标题.SetText(row.Name);

  // Id 0 means the step has no key person, and another id may still find nobody; both hide the
  // portrait and put a dash for the name. A dead person is still shown, in grey.
  const RoleBasic* keyRole = step.key_role_id() != 0 ? RoleManager::Instance().GetRole(step.key_role_id()) : nullptr;
  box.avatar策划者.SetActive(keyRole != nullptr);
  if (keyRole != nullptr) {
    box.avatar策划者.Fill(keyRole->MainInfo());
    box.avatar策划者.SetGrayscale(keyRole->isDead());
  }
  box.textp族长名称.SetText(keyRole != nullptr ? keyRole->fullName() : "—");

  const bool inProgress = step.state() == ::FamilyScheme::SCHEME_STEP_IN_PROGRESS;
  box.textp步骤描述.SetText(inProgress ? FamilySchemeUIUtil::FormatInProgressQuestDesc(&step, quest, scheme.targetLevel)
                                       : row.Desc);
  // Has to follow SetText, so that the links are built for the new text.
  LinkUtil::ForceBuildLink(box.textp步骤描述);

  box.go已完成.SetActive(step.state() == ::FamilyScheme::SCHEME_STEP_SUCCEEDED);
  box.textp已完成.SetText(FamilySchemeUIUtil::FormatStepCompletedText(line_));
  box.go已跳过.SetActive(step.state() == ::FamilyScheme::SCHEME_STEP_SKIPPED);
  box.textp跳过文本.SetText(FamilySchemeUIUtil::FormatStepSkippedText(line_, row.SkipThreshold));

  // Only the current step of a running scheme can be acted on. With current order 2, step 2 offers
  // accepting while pending and submitting while in progress; step 3, though pending, offers
  // neither.
  const bool isCurrent = scheme.running && step.step_order() == scheme.currentOrder;
  box.btnp领取任务.SetActive(isCurrent && step.state() == ::FamilyScheme::SCHEME_STEP_PENDING);
  box.btnp任务提交.SetActive(isCurrent && inProgress && quest != nullptr &&
                             quest->QuestKind != cfg::SchemeQuestKind::None);

  // The click comes after the list built in RefreshContent is gone, so the handlers keep the order
  // number and not a reference to the step.
  const int order = step.step_order();
  box.btnp策划者.OnClick([this, order] { OnKeyRoleClick(order); });
  box.btnp领取任务.OnClick([this, order] { OnAcceptClick(order); });
  box.btnp任务提交.OnClick([this, order] { OnSubmitClick(order); });
}

void FamilySchemeMainUI::RefreshMainUI() {
  if (MainUI* main = UIManager::Instance().GetUI<MainUI>(); main != nullptr && main->IsShow()) main->RefreshDisplay();
}

// The result points into the live record, so it must not be held across a call that may change it.
// If two steps shared an order, the first would be returned.
const msg::SchemeStepProgress* FamilySchemeMainUI::FindStep(int stepOrder) const {
  const msg::ActiveScheme* active = FamilySchemeManager::Instance().GetActive(line_);
  if (!FamilySchemeManager::IsSlotOccupied(active)) return nullptr;
  for (const msg::SchemeStepProgress& step : active->steps()) {
    if (step.step_order() == stepOrder) return &step;
  }
  return nullptr;
}

void FamilySchemeMainUI::OnKeyRoleClick(int stepOrder) {
  const msg::SchemeStepProgress* step = FindStep(stepOrder);
  // The button is wired on every row, even where the portrait is hidden, so a step without a key
  // person is turned away here.
  if (step == nullptr || step->key_role_id() == 0) return;
  UIManager::Instance().Show<RoleUI>(
      {.roleId = step->key_role_id(), .familyRelationTab = RoleUIFamilyRelationTab::Son});
}

void FamilySchemeMainUI::OnAcceptClick(int stepOrder) {
  const msg::SchemeStepProgress* step = FindStep(stepOrder);
  if (step == nullptr) return;
  const cfg::SchemeLine line = line_;
  // The talk may outlive this screen, so the callback finds everything again.
  FamilySchemeDialogUtil::PlayAcceptQuestDialog(*step, QuestOf(*step), [line] {
    // Goes by the line alone, not by the step clicked. If it refuses, there is no sound and no
    // redraw.
    if (!FamilySchemeRuntime::TryAcceptStepQuest(line)) return;
    AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
    if (auto* screen = UIManager::Instance().GetUI<FamilySchemeMainUI>(); screen != nullptr && screen->IsShow()) {
      screen->RefreshContent();
      screen->RefreshMainUI();
    }
  });
}

// The common end of the submit routes that run while the screen shows. The refresh may close the
// screen if the slot is no longer occupied; the main screen is refreshed all the same.
void FamilySchemeMainUI::CompleteStep() {
  if (!FamilySchemeRuntime::TryCompleteStep(line_)) return;
  RefreshContent();
  RefreshMainUI();
}

void FamilySchemeMainUI::OnSubmitClick(int stepOrder) {
  const msg::SchemeStepProgress* found = FindStep(stepOrder);
  const cfg::FamilySchemeQuest* quest = found != nullptr ? QuestOf(*found) : nullptr;
  if (quest == nullptr) return;
  // A copy: what follows may change the record.
  const msg::SchemeStepProgress step = *found;
  using K = cfg::SchemeQuestKind;
  switch (quest->QuestKind) {
    case K::交物:
      return SubmitItem(step);
    case K::关系:
      // Nothing is tested here for this kind: TryCompleteStep alone decides whether the step is
      // done.
      return CompleteStep();
    case K::捐钱: {
      const msg::ActiveScheme* active = FamilySchemeManager::Instance().GetActive(line_);
      // Goes on only while the target still resolves to an NPC clan; otherwise the click does
      // nothing.
      if (active == nullptr || FamilyManager::Instance().GetNpcFamily(active->target_family_id()) == nullptr) return;
      return CompleteStep();
    }
    case K::迎娶小妾:
      return SubmitSidePartner(step, /*servant=*/false);
    case K::迎娶小侍:
      return SubmitSidePartner(step, /*servant=*/true);
    default:
      break;
  }
  // Kinds without a case of their own pass only if the harm quests know them, so None or an
  // unknown kind ends here.
  if (!FamilySchemeHarmQuestUtil::Find(quest->QuestKind)) return;
  CompleteStep();
}

void FamilySchemeMainUI::SubmitItem(const msg::SchemeStepProgress& step) {
  const cfg::Item* item =
      step.submit_item_id() >= 1 ? Table<cfg::TbItem>().GetOrDefault(step.submit_item_id()) : nullptr;
  if (item == nullptr) return;
  // Asked before the picker opens, so that the player isn't made to choose an item for a step that
  // can't be completed.
  if (const Refusal refusal = FamilySchemeRuntime::CompleteStepRefusal(line_)) return ShowTips(*refusal);
  UIManager::Instance().Show<ItemSelectUI>({.itemType = item->Type,
                                            .itemSubType = item->SubType,
                                            .selectUidList = {},
                                            .selectLimit = 1,
                                            .onClose =
                                                [this](const std::vector<ItemUnitId>& chosen) {
                                                  // An empty list means nothing was picked, and the
                                                  // step stays as it is.
                                                  if (!chosen.empty() && IsShow()) CompleteStep();
                                                },
                                            .confirmOnAdd = true,
                                            .filterTemplateId = item->Id});
}

// Concubine and servant share this path, and the flag picks the candidate query. The order
// matters: refusal first, then the choice, the taking, the record and last the completion.
void FamilySchemeMainUI::SubmitSidePartner(const msg::SchemeStepProgress& step, bool servant) {
  const RoleId keyRoleId = step.key_role_id();
  if (const Refusal refusal = FamilySchemeTakeConcubineUtil::SidePartnerRefusal(keyRoleId, servant)) {
    return ShowTips(*refusal);
  }

  const RoleListQueryParam query = servant ? FamilySchemeTakeServantUtil::BuildPlayerCandidateQuery(keyRoleId)
                                           : FamilySchemeTakeConcubineUtil::BuildPlayerCandidateQuery(keyRoleId);
  const cfg::SchemeLine line = line_;
  const int order = step.step_order();
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query,
       .onRoleClick =
           [line, order, keyRoleId, servant](RoleId picked) {
             if (picked <= 0) return;
             UIManager::Instance().Close<RoleSelectPerfectUI>();
             if (!FamilySchemeTakeConcubineUtil::TryTakeSidePartner(keyRoleId, picked, servant)) return;
             msg::ActiveScheme* active = FamilySchemeManager::Instance().MutableActive(line);
             // The role has already been taken by now. If the record or its step has gone, only
             // the completion is left out.
             if (active == nullptr) return;
             msg::SchemeStepProgress* target = FamilySchemeRuntime::FindStep(*active, order);
             if (target == nullptr) return;
             // Stored before either completion call, so the runtime meets the step with its target
             // filled in.
             target->set_target_role_id(picked);
             if (auto* screen = UIManager::Instance().GetUI<FamilySchemeMainUI>();
                 screen != nullptr && screen->IsShow()) {
               screen->CompleteStep();
             } else {
               FamilySchemeRuntime::TryCompleteStep(line);
             }
           },
       .restrictInteractionOnRoleUI = true});
}

void FamilySchemeMainUI::OnClaimClick() {
  // No value means the claim failed and the screen stays. An empty string means it succeeded with
  // nothing to tell, so the notice is skipped but the screen still closes.
  const std::optional<std::string> granted = FamilySchemeRuntime::TryClaimReward(line_);
  if (!granted) return;
  if (!granted->empty()) NotifyManager::Instance().SimpleNotify("谋划完成", *granted);
  RefreshMainUI();
  Close();
}

void FamilySchemeMainUI::OnAbandonClick() {
  if (!FamilySchemeRuntime::TryAbandonScheme(line_)) return;
  ShowTips("已放弃谋划");
  RefreshMainUI();
  Close();
}

}  // namespace qelmara
