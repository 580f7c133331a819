/*
 * Shows the bubbles over the map for tasks, uncollected harvests, scenic sites and schemes, and
 * plays the flights of goods and copper that a harvest sets off. RefreshContent draws the bubbles
 * anew; RenderBubble notes them with their world points in placed_, which the spreading, the zoom
 * handling and the queries for name boards all read. Offsets come in two layers: SpreadSharedSpots
 * sets a base offset for bubbles on one cell, then SeparateNeighbours adds a step for the present
 * zoom. A harvest sets isHarvesting_, asks BuildProtocol, and shows its result in the success
 * callback. A batch goes on in a routine, which ends in its completion or, when a refresh cuts it
 * short, in the stored abandon action.
 */
#include "ui/screens/main/main_ui_gain_component.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "base/text.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "engine/screen.h"
#include "engine/world/camera.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_add_preview.h"
#include "gameplay/items/item_manager.h"
#include "messages/events/game_event.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/ui_engine.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/money/money_box.h"
#include "ui/screens/money/money_fly_ui.h"
#include "views/main_ui_view.h"

namespace qelmara {
namespace {

int Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

Vec2 WorldOf(Cell cell) { return TileMapUtils::GetWorldPositionFromGrid(cell); }

MainUIView& ViewOf(MainUI& mainUI) { return mainUI.uiView(); }

// A bubble's round holds two characters a line: a name of four goes on two lines, which one line would overrun.
std::string RoundLabel(std::string_view name) {
  // The length is in characters, not bytes: "搜寻珍宝" becomes "搜寻" over "珍宝", while a name of three
  // or five characters stays as it is.
  if (Utf8Length(name) != 4) return std::string(name);
  return Utf8Substr(name, 0, 2) + "\n" + Utf8Substr(name, 2);
}

}  // namespace

// From the bubble's point, in screen pixels: the button less its pointer.
Rect MainUI_GainComponent::RoundOf(const Box& bubble) {
  // The pointer takes the 26 pixels at the low y side, so the round starts that much further up
  // and is that much less high: a button 120 high leaves a round of 94.
  constexpr float kPointer = 26;
  const Rect button = bubble.btnp领取.screenRect();
  const Vec2 point = bubble.root.screenPosition();
  return {button.x - point.x, button.y - point.y + kPointer, button.width, button.height - kPointer};
}

// Gives the rounds in world units, which hold only for the camera's present zoom. At 100 pixels a
// unit, a round 130 pixels wide has a half width of 0.65.
std::vector<BoardSpan> MainUI_GainComponent::BubbleSpans() const {
  std::vector<BoardSpan> spans;
  const float perUnit = engine::Camera::Main().pixelsPerUnit();
  for (const auto& [bubble, at] : placed_) {
    if (!bubble->root.activeInHierarchy()) continue;
    const Rect round = RoundOf(*bubble);
    // RoundOf measures from the bubble's own point, so the screen offset is added to get the
    // distance from the cell it was placed for.
    const Vec2 middle = round.center() + bubble->root.screenOffset();
    spans.push_back({at + middle / perUnit, round.size() / (2 * perUnit)});
  }
  return spans;
}

std::vector<Rect> MainUI_GainComponent::BubblesOver(Cell cell) const {
  std::vector<Rect> bubbles;
  const Vec2 over = WorldOf(cell);
  for (const auto& [bubble, at] : placed_) {
    // The points are compared exactly, which works because task, harvest and scenic bubbles got
    // theirs from the same WorldOf call; a near miss does not count.
    if (at == over && bubble->root.activeInHierarchy() && bubble->root.alpha() > 0)
      bubbles.push_back(bubble->btnp领取.screenRect());
  }
  return bubbles;
}

// Only a change of the camera's size matters here: moving the view shifts the cells alike and
// leaves the gaps between bubbles as they were. With nothing placed there is nothing to part.
MainUI_GainComponent::MainUI_GainComponent(MainUI& mainUI) : mainUI_(mainUI) {
  cameraChanged_ = engine::Camera::Main().onChanged.Connect([this] {
    if (engine::Camera::Main().orthographicSize() != zoom_ && !placed_.empty()) SeparateNeighbours();
  });
}

// The click block holds for the whole UI, so it must not outlive the component that took it;
// without a block of its own this does nothing.
MainUI_GainComponent::~MainUI_GainComponent() { ReleaseUIClickBlock(); }

// A batch presentation still running is stopped first, which also calls its abandon action.
// Whoever starts a presentation must therefore refresh before starting it, not after.
void MainUI_GainComponent::RefreshContent() {
  if (batchHarvestRoutineHandle_.isRunning()) AbortBatchHarvestPresentation(false, {});
  auto& bubbles = ViewOf(mainUI_).goMainItemGainBox;
  if (!FamilyManager::Instance().IsMyFamilyPlayable()) {
    // placed_ holds plain pointers to the boxes, so it is emptied together with them.
    bubbles.Clear();
    placed_.clear();
    return mainUI_.OnMapBubblesChanged();
  }
  bubbles.StartRender();
  placed_.clear();
  // Offsets are kept by box pointer, so one left from the last refresh could shift a box that now
  // stands for something else.
  baseOffsets_.clear();
  RenderTaskBubbles();
  RenderHarvestBubbles();
  RenderScenicBubbles();
  RenderSchemeBubbles();
  // This must follow all four render steps, since it looks for shared cells in the full list, and
  // come before SeparateNeighbours, which starts from the base offsets set here.
  SpreadSharedSpots();
  bubbles.EndRender();
  SeparateNeighbours();
}

// Zoomed out, a bubble over the next row down lay on the pointer of the one above, or on its round: bubbles that
// meet at this zoom stand apart along the shorter way, each half of it, so that each shows whole and points at its
// cell. Bubbles keep their size on the screen while the cells shrink, so this is decided again at each zoom.
void MainUI_GainComponent::SeparateNeighbours() {
  // Works on rectangles worked out from the cells, moves overlapping pairs apart in memory, and
  // only then writes the offsets. It ends by telling the main UI, so a refresh needs no call of
  // its own for that.
  const engine::Camera& camera = engine::Camera::Main();
  // The camera listener compares against this size, so it is noted on each run, or the next camera
  // change would set off the work again.
  zoom_ = camera.orthographicSize();
  struct Placed {
    Box* bubble;
    Rect body;  // On the screen, without the step apart.
    Vec2 step;
  };
  std::vector<Placed> shown;
  for (const auto& [bubble, at] : placed_) {
    if (!bubble->root.activeInHierarchy()) continue;
    const Rect button = bubble->btnp领取.screenRect();
    const Vec2 point = bubble->root.screenPosition();
    // The start is taken from the cell and the base offset, without the step of an earlier run;
    // otherwise steps would pile up with each zoom.
    const Vec2 from = camera.WorldToScreenPoint(at) + baseOffsets_[bubble];
    shown.push_back({bubble, {from.x + button.x - point.x, from.y + button.y - point.y, button.width, button.height}});
  }
  // Parting one pair can push a bubble onto a third, so the pairs are gone over again with the
  // steps so far counted in. The fixed number of passes bounds the work where a crowd keeps
  // pushing.
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Vec2 a = shown[i].body.center() + shown[i].step;
        const Vec2 b = shown[j].body.center() + shown[j].step;
        // Two bodies 120 wide and 150 high whose centres lie 100 apart across and 10 apart in
        // height overlap by 20 and 140; the shorter way is across, so each moves 10.
        const float overlapX = shown[i].body.width - std::abs(b.x - a.x);
        const float overlapY = shown[i].body.height - std::abs(b.y - a.y);
        if (overlapX <= 0 || overlapY <= 0) continue;
        const bool across = overlapX < overlapY;
        // Equal centres count as the second lying on the positive side, so that bubbles exactly
        // over one another still part.
        const float towardsB = across ? (b.x >= a.x ? 1.f : -1.f) : (b.y >= a.y ? 1.f : -1.f);
        const float half = (across ? overlapX : overlapY) / 2 * towardsB;
        const Vec2 apart = across ? Vec2{half, 0} : Vec2{0, half};
        shown[i].step -= apart;
        shown[j].step += apart;
      }
    }
  }
  // The step is added only to what is shown; baseOffsets_ stays as it was, ready for the next
  // zoom.
  for (const Placed& placed : shown) placed.bubble->root.SetScreenOffset(baseOffsets_[placed.bubble] + placed.step);
  mainUI_.OnMapBubblesChanged();
}

// Bubbles over one cell, such as a task at the house and the year's sale copper, stand side by side: one over the
// other hid the one below but for its seal of years left.
void MainUI_GainComponent::SpreadSharedSpots() {
  constexpr float kSpacing = 156;
  for (size_t first = 0; first < placed_.size(); ++first) {
    const Vec2 spot = placed_[first].second;
    // A spot met earlier in the list has had all its bubbles set out already, so each spot is
    // handled once, at its first bubble.
    if (std::ranges::any_of(placed_.begin(), placed_.begin() + static_cast<std::ptrdiff_t>(first),
                            [spot](const auto& earlier) { return earlier.second == spot; })) {
      continue;
    }
    std::vector<Box*> sharing;
    for (const auto& [bubble, at] : placed_) {
      if (at == spot) sharing.push_back(bubble);
    }
    // Centres the row on the cell: two bubbles stand at -78 and 78 pixels, three at -156, 0 and
    // 156, and a single one at 0. The list holds at least the bubble that started it, so the
    // subtraction cannot wrap.
    const float middle = static_cast<float>(sharing.size() - 1) / 2;
    for (size_t i = 0; i < sharing.size(); ++i) {
      baseOffsets_[sharing[i]] = {(static_cast<float>(i) - middle) * kSpacing, 0};
      sharing[i]->root.SetScreenOffset(baseOffsets_[sharing[i]]);
    }
  }
}

// Sets every part that the callers vary to a known state, so that nothing of a box's earlier use
// shows through. Callers get a text bubble without picture or countdown and change only what
// differs, then set their own click handler.
MainUI_GainComponent::Box& MainUI_GainComponent::RenderBubble(Vec2 worldPosition, const char* background,
                                                              const char* clickSound) {
  Box& bubble = ViewOf(mainUI_).goMainItemGainBox.Render();
  // Only task bubbles store an instance id here; an old one left in place would let
  // TryGetTaskGainButton find the wrong bubble.
  bubble.userData.reset();
  bubble.root.SetWorldPos(worldPosition);
  bubble.root.SetScreenOffset({});
  // A bubble at the screen's side stays whole, so that it reads as a thing to tap and not as a cut picture.
  bubble.root.SetEdgeInset(bubble.root.size().x / 2);
  // It keeps clear of the buttons over the map when up to two thirds of it lie under one, pointer and all: with its
  // round alone kept clear, the pointer stood on the year's seal. It makes way for a price while land is bought: the
  // price of the cell above lay on its words.
  const Rect button = bubble.btnp领取.screenRect();
  const Vec2 point = bubble.root.screenPosition();
  bubble.root.SetKeepClear({button.x - point.x, button.y - point.y, button.width, button.height}, mainUI_.mapCovers(),
                           bubble.root.size().x * 2 / 3, mainUI_.markCovers());
  placed_.emplace_back(&bubble, worldPosition);
  bubble.img领取.SetSprite(ViewOf(mainUI_).atlasBinder().GetSprite(background));
  bubble.btnp领取.Set("clickSoundPath", std::string(clickSound));
  bubble.textp价格.SetActive(false);
  bubble.img道具.SetActive(false);
  bubble.textp任务.SetActive(true);
  bubble.go持续回合.SetActive(false);
  return bubble;
}

void MainUI_GainComponent::RenderTaskBubbles() {
  GameEventManager& events = GameEventManager::Instance();
  for (GameEventInstance* instance : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK)) {
    if (!events.IsAffairMapUnlocked(*instance)) continue;
    // The click handler keeps the id and not the pointer, as the instance may be gone by the time
    // of the tap; it is looked up again then, and a missing one is passed over.
    const std::int32_t instanceId = instance->InstanceId();
    Box& bubble = RenderBubble(WorldOf(instance->Location1()), "提示1", GlobalDefines::AUDIO_SFX_CLICK_KEY);
    const GameEventEntryNode* entry = events.repository().GetEntry(instance->GraphId());
    bubble.textp任务.SetText(RoundLabel(entry != nullptr ? entry->title : ""));
    const int remaining = instance->CountdownRemaining();
    // A negative countdown means that none is shown; zero is still shown as a number.
    bubble.go持续回合.SetActive(remaining >= 0);
    bubble.textp持续回合.SetText(remaining >= 0 ? fmt::format("{}", remaining) : "");
    bubble.userData = instanceId;
    bubble.btnp领取.OnClick([instanceId] {
      GameEventManager& events = GameEventManager::Instance();
      if (const GameEventInstance* task = events.GetInstance(instanceId)) events.ShowEventUI(*task);
    });
  }
}

void MainUI_GainComponent::RenderHarvestBubbles() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return;
  const BuildManager& builds = BuildManager::Instance();
  // Settled once for the whole refresh and copied into the handlers: from the threshold on, a tap
  // on any harvest bubble collects everything, below it only its own goods.
  const bool batch = BuildProtocol::CountEconomyHarvestSlots() >= BatchHarvestThreshold;
  const auto harvestBubble = [this](Cell cell, int itemId) -> Box& {
    // The click sound is left empty because the harvest plays its own: the reward sound when a
    // single one succeeds, the click sound when a batch presentation starts.
    Box& bubble = RenderBubble(WorldOf(cell), "提示1", "");
    bubble.textp任务.SetActive(false);
    bubble.img道具.SetActive(true);
    bubble.img道具.SetSprite(AtlasEngine::Instance().GetItemSprite(itemId));
    return bubble;
  };
  // The list may change under a harvest, so walk a copy.
  const std::vector<BuildUnitId> unitIds(family->buildList().begin(), family->buildList().end());
  for (const BuildUnitId unitId : unitIds) {
    const BuildIndustryNode* node = builds.GetIndustryNodeBuild(unitId);
    if (node == nullptr || !node->IsConstructionComplete()) continue;
    const msg::ItemSimpleInfo& goods = node->uncollected_specialty();
    if (goods.template_id() == 0 || goods.count() == 0) continue;
    Box& bubble = harvestBubble(node->pos(), goods.template_id());
    bubble.btnp领取.OnClick([this, unitId, &bubble, batch] {
      batch ? OnBatchEconomyHarvestClick() : OnSingleSpecialtyHarvestClick(unitId, bubble);
    });
  }
  // Sale copper belongs to no single building, so its bubble hangs over the family's centre, where
  // a task bubble may hang too; SpreadSharedSpots then sets them side by side.
  if (builds.HasUncollectedSaleCopper()) {
    Box& bubble = harvestBubble(family->centerPos(), GlobalDefines::item_铜币_ID);
    bubble.btnp领取.OnClick(
        [this, &bubble, batch] { batch ? OnBatchEconomyHarvestClick() : OnSingleSaleCopperHarvestClick(bubble); });
  }
}

// A site with explorations left and visiting students gets two bubbles on one cell, which are
// spread later. The handlers hold the unit id rather than the site.
void MainUI_GainComponent::RenderScenicBubbles() {
  for (const BuildHistoricScenic* site : BuildManager::Instance().GetHistoricScenicBuildList()) {
    const BuildUnitId unitId = site->unitId();
    if (site->exploreTimes() > 0) {
      Box& bubble = RenderBubble(WorldOf(site->pos()), "提示2", GlobalDefines::AUDIO_SFX_REWARD_KEY);
      bubble.textp任务.SetText("探秘");
      bubble.btnp领取.OnClick([unitId] { BuildProtocol::StartExploreAll(unitId); });
    }
    if (!site->studyRoleIdList().empty()) {
      Box& bubble = RenderBubble(WorldOf(site->pos()), "提示3", GlobalDefines::AUDIO_SFX_CLICK_KEY);
      bubble.textp任务.SetText("游学");
      bubble.btnp领取.OnClick([unitId] {
        UIManager::Instance().Show<HistoricScenicMainUI>(
            {.buildUnitId = unitId, .openType = UIDefines::HistoricScenicStudyUI});
      });
    }
  }
}

void MainUI_GainComponent::RenderSchemeBubbles() {
  FamilySchemeBubbleService::CollectVisibleBubbles(schemeBubbleScratch_);
  for (const FamilySchemeMapBubbleInfo& info : schemeBubbleScratch_) {
    Box& bubble = RenderBubble(info.WorldPosition, "提示2", GlobalDefines::AUDIO_SFX_CLICK_KEY);
    bubble.textp任务.SetText(RoundLabel(info.Label.empty() ? "搜寻珍宝" : info.Label));
    // Line and step are copied, since `info` refers into the scratch list, which the next refresh
    // fills again.
    bubble.btnp领取.OnClick([this, line = info.Line, step = info.StepOrder] {
      if (FamilySchemeBubbleService::TryClickBubble(line, step)) RefreshContent();
    });
  }
}

std::optional<Rect> MainUI_GainComponent::TryGetTaskGainButton(int graphId) const {
  const auto* bubble = ViewOf(mainUI_).goMainItemGainBox.Find([graphId](const Box& box) {
    // The pointer form of any_cast gives null for an empty value instead of throwing, so bubbles
    // that are not tasks are simply skipped.
    const auto* instanceId = std::any_cast<std::int32_t>(&box.userData);
    if (!box.root.activeInHierarchy() || instanceId == nullptr) return false;
    const GameEventInstance* instance = GameEventManager::Instance().GetInstance(*instanceId);
    return instance != nullptr && instance->GraphId() == graphId;
  });
  if (bubble == nullptr) return std::nullopt;
  return bubble->btnp领取.screenRect();
}

// What the flight needs is read before the harvest is asked for and copied into the success
// callback, because by then the goods may have left the building. isHarvesting_ keeps out a second
// tap until either callback clears it.
void MainUI_GainComponent::OnSingleSpecialtyHarvestClick(BuildUnitId unitId, Box& bubble) {
  if (isHarvesting_) return;
  const BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(unitId);
  // The bubble may be older than the building's state; with nothing left to collect, a refresh
  // takes it away.
  if (node == nullptr || !node->HasUncollectedSpecialty()) return RefreshContent();
  isHarvesting_ = true;
  const int itemId = node->uncollected_specialty().template_id();
  const int count = node->uncollected_specialty().count();
  const Vec2 start = bubble.btnp领取.screenRect().center();
  BuildProtocol::HarvestBuildSpecialty(
      unitId,
      [this, itemId, count, start] {
        AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY);
        NotifyManager::Instance().MoneyFly({.itemId = itemId,
                                            .itemCount = count,
                                            .startScreenPoint = start,
                                            .endRectTransform = &ViewOf(mainUI_).btnp仓库,
                                            .playEndScaleAnim = true});
        isHarvesting_ = false;
        RefreshContent();
      },
      [this] { isHarvesting_ = false; });
}

void MainUI_GainComponent::OnSingleSaleCopperHarvestClick(Box& bubble) {
  if (isHarvesting_) return;
  const int count = BuildManager::Instance().UncollectedSaleCopperCount();
  if (count < 1) return RefreshContent();
  isHarvesting_ = true;
  // The amount before the harvest, so that the counter can wait for the flight: with 500 held and
  // 80 collected it is set back to 500, and climbs to 580 when the copper lands.
  const int copperBefore = Copper();
  const Vec2 start = bubble.btnp领取.screenRect().center();
  BuildProtocol::HarvestUncollectedSaleCopper(
      [this, count, copperBefore, start] {
        AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY);
        MoneyBox& counter = mainUI_.copperBox();
        NotifyManager::Instance().MoneyFly({.itemId = GlobalDefines::item_铜币_ID,
                                            .itemCount = count,
                                            .startScreenPoint = start,
                                            .endRectTransform = &ViewOf(mainUI_).rtf铜币栏,
                                            .onComplete = [&counter] { counter.UpdateCountAnim(Copper()); }});
        counter.UpdateCount(copperBefore);
        isHarvesting_ = false;
        RefreshContent();
      },
      [this] { isHarvesting_ = false; });
}

// A harvest by hand: clicks stay open, and there is nothing to go on with or to give up
// afterwards.
void MainUI_GainComponent::OnBatchEconomyHarvestClick() {
  if (isHarvesting_ && !TryRecoverStuckHarvestState()) return;
  const BuildProtocol::EconomyHarvestPlan plan = BuildProtocol::TryBuildEconomyHarvestPlan();
  if (!plan.HasAny()) return RefreshContent();
  BeginHarvestAllEconomyPresentation(plan, {}, false, {});
}

// False means there was nothing to harvest and neither action is called, so the caller goes on by
// itself. True means the turn must wait for `continuation`; `abandon` is called instead when a
// harvest is under way, when this one fails, or when a refresh stops its presentation. While a
// harvest is under way, `abandon` runs before this returns.
bool MainUI_GainComponent::TryAutoHarvestBeforeNextTurn(Action continuation, Action abandon) {
  if (isHarvesting_ && !TryRecoverStuckHarvestState()) {
    Invoke(abandon);
    return true;
  }
  const BuildProtocol::EconomyHarvestPlan plan = BuildProtocol::TryBuildEconomyHarvestPlan();
  if (!plan.HasAny()) return false;
  BeginHarvestAllEconomyPresentation(plan, std::move(continuation), true, std::move(abandon));
  return true;
}

// Returns true when a new harvest may begin. The flag counts as left over when no batch routine
// runs and NotifyUI is not shown; it is then cleared along with any click block.
bool MainUI_GainComponent::TryRecoverStuckHarvestState() {
  if (!isHarvesting_) return true;
  if (batchHarvestRoutineHandle_.isRunning() || UIManager::Instance().IsUIShow<NotifyUI>()) return false;
  isHarvesting_ = false;
  ReleaseUIClickBlock();
  return true;
}

void MainUI_GainComponent::BeginHarvestAllEconomyPresentation(const BuildProtocol::EconomyHarvestPlan& plan,
                                                              Action completion, bool blockClicks, Action abandon) {
  // The flights are fixed from the plan before the harvest, while the true counts arrive only with
  // the preview in the success callback.
  auto snapshots = CaptureBatchFlySnapshots(plan);
  isHarvesting_ = true;
  BuildProtocol::HarvestAllEconomyProducts(
      plan,
      [this, snapshots, completion, blockClicks, abandon](const ItemAddBatchPreview& preview) mutable {
        ApplyStoredFlyCounts(snapshots, preview);
        // The refresh comes before the abandon action and the routine's handle are stored:
        // RefreshContent aborts a running presentation, so the other way round it would stop the
        // one just begun.
        RefreshContent();
        presentationAbandon_ = abandon;
        batchHarvestRoutineHandle_ =
            UICtrl::StartRoutine(PlayBatchHarvestPresentation(std::move(snapshots), completion, blockClicks));
      },
      [this, blockClicks, abandon] {
        isHarvesting_ = false;
        if (blockClicks) ReleaseUIClickBlock();
        Invoke(abandon);
      });
}

std::vector<MainUI_GainComponent::BatchFlySnapshot> MainUI_GainComponent::CaptureBatchFlySnapshots(
    const BuildProtocol::EconomyHarvestPlan& plan) const {
  std::vector<BatchFlySnapshot> snapshots;
  for (const auto& fly : plan.FlyItems) snapshots.push_back({fly, RandomBatchFlyScreenPoint()});
  return snapshots;
}

// Pairs flights and preview entries by position, so both must keep the plan's order; at the first
// differing item it stops, and the rest keep their planned counts. Goods bound for the warehouse
// fly only as many as could be added: 40 planned with room for 25 fly as 25, and with room for
// none the flight is left out later.
void MainUI_GainComponent::ApplyStoredFlyCounts(std::vector<BatchFlySnapshot>& snapshots,
                                                const ItemAddBatchPreview& preview) {
  const size_t count = std::min(snapshots.size(), preview.items.size());
  for (size_t i = 0; i < count; ++i) {
    if (snapshots[i].Fly.itemId != preview.items[i].templateId) return;
    if (snapshots[i].Fly.flyToWarehouse) snapshots[i].Fly.flyItemCount = preview.items[i].addableCount;
  }
}

Vec2 MainUI_GainComponent::RandomBatchFlyScreenPoint() {
  const float angle = MiscUtils::RandomNumber(0.0f, 2 * std::numbers::pi_v<float>);
  const float u = MiscUtils::RandomNumber(0.0f, 1.0f);
  // The square root spreads the points evenly over the disc: a quarter of the area lies within
  // half the radius, and u = 0.25 gives just that half. With u alone they would crowd in the
  // middle.
  const float radius = std::sqrt(u) * BatchFlyCenterRadius;
  return {engine::Screen::kWidth / 2 + std::cos(angle) * radius,
          engine::Screen::kHeight / 2 + std::sin(angle) * radius};
}

// Runs after the harvest has succeeded, so the items are already held and only the showing is
// left. Takes its arguments by value because it lives on across its waits, after the caller has
// returned.
Routine MainUI_GainComponent::PlayBatchHarvestPresentation(std::vector<BatchFlySnapshot> snapshots, Action completion,
                                                           bool blockClicks) {
  if (blockClicks) BlockUIClickForTurnTransition();
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_CLICK_KEY);
  MoneyBox& counter = mainUI_.copperBox();
  int withheld = 0;
  for (const auto& snapshot : snapshots) {
    if (snapshot.Fly.itemId == GlobalDefines::item_铜币_ID && !snapshot.Fly.flyToWarehouse) {
      withheld += snapshot.Fly.flyItemCount;
    }
  }
  // The counter starts without the copper still to fly: with 1000 held and flights of 200 and 100
  // it shows 700, then 900 and 1000 as they land.
  auto runningCopper = std::make_shared<int>(Copper() - withheld);
  if (withheld > 0) counter.UpdateCount(*runningCopper);

  // Shared with the arrival callbacks, so the count stays valid for them even if the routine is
  // stopped. It is filled before the first launch, so that an early arrival cannot bring it to
  // zero while others are still to start.
  auto remaining = std::make_shared<int>(0);
  for (const auto& snapshot : snapshots) *remaining += snapshot.Fly.flyItemCount > 0 ? 1 : 0;
  const int playable = *remaining;
  int launched = 0;
  MainUIView& view = ViewOf(mainUI_);
  for (const auto& snapshot : snapshots) {
    if (snapshot.Fly.flyItemCount < 1) continue;
    if (launched >= 1) co_await WaitSeconds(BatchFlyLaunchInterval);
    const bool toCounter = snapshot.Fly.itemId == GlobalDefines::item_铜币_ID && !snapshot.Fly.flyToWarehouse;
    Action arrived;
    if (toCounter) {
      *runningCopper += snapshot.Fly.flyItemCount;
      // The total is copied at launch, because later launches raise the shared one before this
      // flight lands.
      arrived = [&counter, value = *runningCopper] { counter.UpdateCountAnim(value); };
    }
    NotifyManager::Instance().MoneyFly({
        .itemId = snapshot.Fly.itemId,
        .itemCount = snapshot.Fly.flyItemCount,
        .startScreenPoint = snapshot.StartScreenPoint,
        .endRectTransform = toCounter ? &view.rtf铜币栏 : static_cast<engine::Node*>(&view.btnp仓库),
        .playEndScaleAnim = !toCounter,
        .onComplete =
            [arrived, remaining] {
              Invoke(arrived);
              --*remaining;
            },
    });
    // Only the first few flights sound, the two reward sounds by turns, and each of these adds a
    // short wait of its own to the launch interval.
    if (launched < BatchMaxRewardSounds) {
      AudioEngine::Instance().PlayOneShotSFX(launched % 2 == 0 ? GlobalDefines::AUDIO_SFX_REWARD_KEY
                                                               : GlobalDefines::AUDIO_SFX_REWARD_2_KEY);
      co_await WaitSeconds(BatchSoundInterval);
    }
    ++launched;
  }
  if (*remaining >= 1) {
    // The wait has an end because the next turn may hang on the completion: a flight that never
    // reports its arrival would otherwise hold it up for good.
    const double deadline = FrameClock::realTime() + BatchFlyWaitTimeoutSeconds;
    const auto isOver = [remaining, deadline] { return *remaining <= 0 || FrameClock::realTime() >= deadline; };
    co_await WaitUntil(isOver);
    if (*remaining > 0) {
      LogWarning("[MainUI_Gain] 批量产业飞行超时（剩 {}/{}），强制结束表现以免卡住跨年。", *remaining, playable);
      MoneyFlyUI::StopAll();
      *remaining = 0;
    }
  }
  // All state is cleared before the completion runs, since that may refresh or start another
  // harvest. With the handle still set, a refresh could take this presentation for a running one;
  // with the abandon action kept, a finished harvest could still be given up.
  batchHarvestRoutineHandle_ = {};
  presentationAbandon_ = {};
  isHarvesting_ = false;
  // A flight that was cut short never rolled the counter up.
  counter.UpdateCount();
  if (blockClicks) ReleaseUIClickBlock();
  Invoke(completion);
}

// Ends in one of two ways: with `runCompletion` the given completion is called and the stored
// abandon action is dropped, otherwise the abandon action is called. Either comes last, after the
// flag and the click block are released.
void MainUI_GainComponent::AbortBatchHarvestPresentation(bool runCompletion, const Action& completion) {
  // A year's end that is cut short here is given up.
  const Action abandon = std::exchange(presentationAbandon_, {});
  if (batchHarvestRoutineHandle_.isRunning()) {
    // The routine is stopped before its flights, so that it launches no more of them; the counter
    // then goes straight to the amount held, as copper may still have been withheld from it.
    UICtrl::StopRoutine(batchHarvestRoutineHandle_);
    batchHarvestRoutineHandle_ = {};
    MoneyFlyUI::StopAll();
    mainUI_.copperBox().UpdateCount();
  }
  isHarvesting_ = false;
  ReleaseUIClickBlock();
  if (runCompletion) return Invoke(completion);
  Invoke(abandon);
}

void MainUI_GainComponent::BlockUIClickForTurnTransition() {
  // The flag keeps the disabling and enabling of clicks in pairs: a second block before a release
  // changes nothing.
  if (uiClickBlockedForTurnTransition_) return;
  uiClickBlockedForTurnTransition_ = true;
  UIEngine::Instance().DisableUIClick();
}

void MainUI_GainComponent::ReleaseUIClickBlock() {
  // May be called from any ending, be it success, failure, abort or destruction; without a block
  // taken here it leaves the UI's clicks alone.
  if (!uiClickBlockedForTurnTransition_) return;
  uiClickBlockedForTurnTransition_ = false;
  UIEngine::Instance().EnableUIClick();
}

}  // namespace qelmara
