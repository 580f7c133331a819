/*
 * Leads the player through four tutorial flows: sending a family member on the opening task,
 * reading the household needs, buying two plots and building a paddy field. Each flow is a
 * coroutine that lights one control at a time, with a line of text, and goes on after a tap or
 * once a condition holds. Targets are passed as getters, so a control is looked up when it is
 * needed and not when the step is written. Where the player leaves a screen that the next step
 * needs, the flow ends early.
 */
#include <array>
#include <string>

#include "base/diagnostics/log.h"
#include "config/config_mgr.h"
#include "config/tables/tb_item.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "ui/screens/clan/branches/family_fation_ui.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/main/guide/guide_hooks.h"
#include "ui/screens/main/guide/guides.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/year_ledger_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "ui/screens/popups/notify_ui.h"
#include "ui/screens/popups/toast_ui.h"

namespace qelmara {

using namespace guide;
using R = ForceGuideRoutine;

namespace {

// Gives no rectangle while the screen is not there, so the step can be set up before its target
// exists.
std::optional<Rect> TaskPreparationFirstRoleSlot() {
  const auto* screen = UIManager::Instance().GetUI<GameTaskPreparationUI>();
  return screen != nullptr ? screen->TryGetFirstRoleSlotRect() : std::nullopt;
}

std::optional<Rect> TaskPreparationConfirmButton() {
  const auto* screen = UIManager::Instance().GetUI<GameTaskPreparationUI>();
  return screen != nullptr ? screen->TryGetConfirmButtonRect() : std::nullopt;
}

// Small counts in words, as the guide's own lines write them.
std::string CountWords(int count) {
  // The first word stands for 1, hence the shift by one: 2 gives "两". Zero, negative numbers and
  // 11 upwards fall back to digits.
  constexpr std::array<const char*, 10> kWords{"一", "两", "三", "四", "五", "六", "七", "八", "九", "十"};
  return count >= 1 && count <= std::ssize(kWords) ? kWords[count - 1] : std::to_string(count);
}

// The household step names the rice alone; a member who came with the opening task may need other goods too.
std::string HouseholdSectionWords() {
  // Rice is left out because the fixed sentence already names it. If nothing else is needed, the
  // second sentence is dropped.
  const std::string others = HouseholdGoodsWords(false, "稻谷");
  return "这里是本年家用汇总，每年都必须满足，今年需要消耗「稻谷」三份。" +
         (others.empty() ? "" : "另需" + others + "。");
}

bool IsMapState(MapState state) { return MapStateController::Instance().GetCurMapState() == state; }

// Waits at least one frame, even if the editor is already shown.
Routine WaitMapEditorShown() {
  do {
    co_await NextFrame();
  } while (!UIManager::Instance().IsUIShow<MapEditorUI>());
}

// Without a family the answer is false, so a step that waits for the purchase does not end by
// mistake.
bool MyFamilyOwns(Cell cell) {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && family->ExistPos(cell);
}

// Returns the first match, or null when there is no family or no such field. The family keeps
// ownership, so do not hold the pointer across a wait.
const BuildResource* FindPaddyField() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return nullptr;
  for (const BuildResource* build : family->GetResourceBuildList()) {
    if (build->buildId() == GuideDefines::BuildId_水田) return build;
  }
  return nullptr;
}

// Takes one plot through picking, buying and confirming. It returns only when the family owns the
// cell, so a following purchase starts from the enlarged land.
Routine GuideBuyLandStep(Cell cell, std::string pickText, std::string buyText, std::string confirmText) {
  co_await R::ShowIntercept(cell, std::move(pickText), nullptr);
  // The editor is looked up at the moment of the press, as it may have closed while the step was
  // waiting.
  const Action pressBuy = [cell] {
    if (const MapEditorUI* editor = Shown<MapEditorUI>()) editor->InvokeGuideBuyButtonClick(cell);
  };
  co_await R::ShowIntercept(Hook(&MapEditorUI::TryGetBuyButtonRect, cell), std::move(buyText), pressBuy);
  co_await WaitShow<NotifyUI>();
  co_await NextFrame();
  // Ownership ends the step, not the tap: a tap that leads to no purchase keeps it waiting.
  co_await R::ShowUntil(NotifyConfirmButton(), std::move(confirmText), [cell] { return MyFamilyOwns(cell); });
}

}  // namespace

// Finds the dialog anew at each call and holds no pointer to it, so the getter can be made before
// the dialog opens and outlive it.
GuideTargetGetter guide::NotifyConfirmButton() {
  return []() -> std::optional<Rect> {
    const NotifyUI* notify = Shown<NotifyUI>();
    const engine::Node* button = notify != nullptr ? notify->TryGetConfirmButtonRect() : nullptr;
    return button != nullptr ? std::optional(button->screenRect()) : std::nullopt;
  };
}

// Lists the goods as "「name」count份", joined by "、", and returns an empty string when nothing
// qualifies. With shortOnly, a need of 5 and a stock of 3 gives "两份", while a need of 3 and a
// stock of 4 gives -1 and is left out.
std::string guide::HouseholdGoodsWords(bool shortOnly, std::string_view leaveOut) {
  std::string words;
  for (const YearLedgerSnapshot::HouseholdEntry& entry :
       YearLedgerSnapshot::BuildHouseholdForPlayer().householdEntries) {
    const int count = shortOnly ? entry.need - entry.have : entry.need;
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(entry.itemId);
    // Items without a table entry have no name to show. leaveOut is compared with the displayed
    // name, so it must match the table exactly.
    if (count <= 0 || item == nullptr || item->Name == leaveOut) continue;
    if (!words.empty()) words += "、";
    words += "「" + item->Name + "」" + CountWords(count) + "份";
  }
  return words;
}

void guide::BringIntoView(const engine::Node& target) {
  // The rectangles below come from the layout, so it has to be up to date before they are read.
  engine::Node::RebuildLayout();
  // Goes on to the top instead of stopping at the first scroll area, because lists can be nested
  // and each may hide the target.
  for (engine::Node* outer = target.parent(); outer != nullptr; outer = outer->parent()) {
    auto* area = dynamic_cast<engine::ScrollArea*>(outer);
    if (area == nullptr) continue;
    // The whole target, not its middle alone: a card cut at the list's foot hid the button it was lit for.
    const Rect seen = area->screenRect();
    // Read again for each area, since centring in an inner one has moved the target.
    const Rect wanted = target.screenRect();
    // Two opposite corners inside the area mean that the whole rectangle is inside. If either is
    // out, the area scrolls.
    if (!seen.Contains({wanted.x, wanted.y}) || !seen.Contains({wanted.xMax(), wanted.yMax()})) area->CenterOn(target);
  }
}

Routine Guide1001::OnFlow() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family != nullptr)
    co_await R::ShowIntercept(family->centerPos(), "这里是你的家族族宅，世家基业由此开始。", nullptr);
  // The button to light depends on the opening task's graph, so its id is fetched first.
  const int graphId = GameEventManager::Instance().GetOpeningGuideGraphId();
  co_await R::ShowUntil(Hook(&MainUI::TryGetTaskGainButton, graphId), "点击「旧宅搜藏」，进入旧宅查找可用物品。",
                        IsShown<GameTaskPreparationUI>());
  // The screen can open and be left again before the flow gets here; waiting for it then would
  // have no end.
  if (Left<GameTaskPreparationUI>()) co_return;
  co_await WaitShow<GameTaskPreparationUI>();
  co_await R::ShowUntil(TaskPreparationFirstRoleSlot, "选择一名族人，派他前往。", IsShown<RoleSelectPerfectUI>());
  if (Left<RoleSelectPerfectUI>()) co_return;
  co_await WaitShow<RoleSelectPerfectUI>();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&RoleSelectPerfectUI::TryGetFirstRoleClickRect), "确认选择此人。", [] {
    // Looked up at the tap, because the picker may no longer be there.
    if (RoleSelectPerfectUI* picker = UIManager::Instance().GetUI<RoleSelectPerfectUI>())
      picker->InvokeFirstRoleClick();
  });
  co_await WaitShow<GameTaskPreparationUI>();
  // Ends when the preparation screen is gone, which is the sign that the dispatch went through.
  co_await R::ShowUntil(TaskPreparationConfirmButton, "准备完成，确认派遣。",
                        [] { return !UIManager::Instance().IsUIShow<GameTaskPreparationUI>(); });
}

Routine Guide1002::OnFlow() {
  co_await R::ShowUntil(Hook(&MainUI::TryGetYearLedgerButtonRect), "先看本年账本，核对收入与支出。",
                        IsShown<YearLedgerUI>());
  if (Left<YearLedgerUI>()) co_return;
  co_await WaitShow<YearLedgerUI>();
  // A tap on the highlighted rows goes on: the close button alone reads as leaving the tutorial.
  co_await R::ShowIntercept(Hook(&YearLedgerUI::TryGetHouseholdSectionRect), HouseholdSectionWords(), nullptr);
  // The flow closes the ledger itself and waits until it is gone, because the next button to light
  // lies on the main screen.
  UIManager::Instance().Close<YearLedgerUI>();
  co_await WaitClose<YearLedgerUI>();
  co_await R::ShowUntil(Hook(&MainUI::TryGetFactionButtonRect), "账本上的家用从哪来呢？打开「家族势力」一看便知。",
                        IsShown<FamilyFationUI>());
  if (Left<FamilyFationUI>()) co_return;
  co_await WaitShow<FamilyFationUI>();
  co_await NextFrame();
  // The list has a rectangle only once the details are expanded, so the target of the next step
  // doubles as this step's condition.
  co_await R::ShowUntil(Hook(&FamilyFationUI::TryGetFirstExpandButtonRect), "展开本家详情。",
                        [] { return Hook(&FamilyFationUI::TryGetFirstHouseholdListRect)().has_value(); });
  co_await R::ShowIntercept(Hook(&FamilyFationUI::TryGetFirstHouseholdListRect),
                            "这是本家本年家用清单。账本上的总消耗，便是各家族势力消耗汇总而来。", nullptr);
  co_await R::ShowIntercept(Hook(&FamilyFationUI::TryGetFirstUpkeepRect), "供养档次影响家用消耗的高低。", nullptr);
  // Waits for the tier itself to change, so a tap that does not set the lowest one is not enough.
  co_await R::ShowUntil(Hook(&FamilyFationUI::TryGetFirstLowestUpkeepButtonRect),
                        "尝试将本家待遇调整为苛刻，艰难时日，咱们勒紧腰带过日子。", [] {
                          const FamilyFationUI* faction = Shown<FamilyFationUI>();
                          return faction != nullptr && faction->IsFirstBoxOnLowestUpkeepTier();
                        });
  co_await R::ShowUntil(Hook(&FamilyFationUI::TryGetFirstKeyRoleButtonRect),
                        "家用从族人的身上来。点开我们的人物，看看我们的特质。", IsShown<RoleUI>());
  if (Left<RoleUI>()) co_return;
  co_await WaitShow<RoleUI>();
  // The tap that the step asks for opens the detail it promises, not the step's end alone.
  co_await R::ShowIntercept(Hook(&RoleUI::TryGetTraitsSectionRect),
                            "人物特质会影响家用；点特质可看详情（有布衣出身时，主要只看家用特质）。", [] {
                              if (const RoleUI* role = Shown<RoleUI>()) {
                                role->InvokeTraitClickAt(engine::Input::pointerPosition());
                              }
                            });
  // The detail is read first; a tap anywhere puts it away.
  while (UIManager::Instance().IsUIOpenInStack<ToastUI>()) co_await NextFrame();
  // Reached only after the trait's detail has left the stack, so the two do not lie over each
  // other.
  co_await ShowWayBack<RoleUI>("特质看过了，点左上角返回。", GuideDefines::Guide_买地);
}

Routine Guide1003::OnFlow() {
  co_await NextFrame();
  // Guide1002 opens this screen and does not close it, while the steps below light buttons of the
  // main screen.
  UIManager::Instance().Close<FamilyFationUI>();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&MainUI::TryGetMoreButtonRect),
                        "既然要满足家用，我们就需要建设产业，但在之前，我们需要先开辟荒地。", [] {
                          const MainUI* main = Shown<MainUI>();
                          return main != nullptr && main->openSecondaryMenu();
                        });
  // Ends on the map's state. The editor's screen may follow later, which is why it is awaited
  // separately.
  co_await R::ShowUntil(Hook(&MainUI::TryGetBuyLandButtonRect), "点击「买地」，查看可购买的地块。",
                        [] { return IsMapState(MapState::BuildLane); });
  co_await WaitMapEditorShown();
  const MapEditorUI* editor = Shown<MapEditorUI>();
  // Both cells are chosen before the first purchase. If no pair is found, the flow stops here,
  // before the player has spent anything on one plot alone.
  const auto pair = editor != nullptr ? editor->TryPickGuideBuyLandPair() : std::nullopt;
  if (!pair) {
    LogWarning("[Guide1003] 未找到可连续引导的两块购地格，流程中止");
    co_return;
  }
  co_await GuideBuyLandStep(pair->first, "选中一块相邻的空地，扩张家族领地。", "点击购买，将这块地纳入家族。",
                            "确认购买，完成扩张。");
  // A frame passes between the purchases, so the first confirmation is over before the second cell
  // is lit.
  co_await NextFrame();
  co_await GuideBuyLandStep(pair->second, "再购一块相邻空地，让领地连成一片。", "点击购买，同样将这块地纳入家族。",
                            "确认购买，完成第二次扩张。");
  co_await R::ShowUntil(Hook(&MapEditorUI::TryGetFinishButtonRect), "购地完毕，点击完成返回主界面。",
                        [] { return !UIManager::Instance().IsUIShow<MapEditorUI>(); });
}

Routine Guide1004::OnFlow() {
  co_await R::ShowUntil(Hook(&MainUI::TryGetConstructButtonRect), "领地既扩，可先营造产业，以供家用。",
                        IsShown<BuildMainUI>());
  if (Left<BuildMainUI>()) co_return;
  co_await WaitShow<BuildMainUI>();
  co_await NextFrame();
  // As with buying land, the map changes state first and the editor is awaited after it.
  co_await R::ShowUntil(Hook(&BuildMainUI::TryGetWaterFieldBuildButtonRect), "先开一片水田，种出稻谷，好应付本年家用。",
                        [] { return IsMapState(MapState::Place); });
  co_await WaitMapEditorShown();
  // Without a free cell the place button is refused, and the tip that says so lies under the guide: the guide says it
  // and ends, leaving the player in the placing, where land can be bought.
  if (const Refusal noRoom = MapProtocol::NoRoomReason(GuideDefines::BuildId_水田)) {
    // The refusal's own text is shown with a full stop added, so it fits the guide's other lines.
    co_await R::ShowIntercept(Hook(&MapEditorUI::TryGetPlaceButtonRect), *noRoom + "。", nullptr);
    co_return;
  }
  co_await R::ShowUntil(Hook(&MapEditorUI::TryGetPlaceButtonRect), "确认放置，将水田落在领地之上。",
                        [] { return FindPaddyField() != nullptr; });
  co_await NextFrame();
  const BuildResource* field = FindPaddyField();
  // The field is looked up again after the frame's wait, so it is tested again too.
  if (field == nullptr) {
    LogWarning("[Guide1004] 未找到已建造的水田，流程中止");
    co_return;
  }
  // The tap comes later, so the action keeps the id and not the pointer, which may no longer be
  // valid by then.
  const BuildUnitId unitId = field->unitId();
  co_await R::ShowIntercept(field->pos(), "点开水田，看看它如何经营。",
                            [unitId] { UIManager::Instance().Show<ResourceBuildingUI>({.buildUnitId = unitId}); });
  // Ends the flow if the building's screen did not open, as the steps below have nothing to light
  // without it.
  if (!Opened<ResourceBuildingUI>()) co_return;
  co_await WaitShow<ResourceBuildingUI>();
  co_await NextFrame();
  co_await ShowWayBack<ResourceBuildingUI>("升级可多产稻谷。点左上角返回。", GuideDefines::Guide_应聘管事);
}

}  // namespace qelmara
