/*
 * Runs the main screen over the map: its buttons open other screens, game events redraw the parts
 * they affect, and every update records the screen areas that the map's labels have to avoid.
 * OnInit creates the four components before it subscribes to events, since some handlers use them
 * unchecked. RefreshContent redraws nearly the whole screen once the player's family is playable,
 * and narrower refreshes keep single parts current in between. The survey and review buttons are
 * revealed by timers, and dealing with either one saves the running slot.
 */
#include "ui/screens/main/main_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/diagnostics/log.h"
#include "base/text.h"
#include "config/tables/tb_family_scheme.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/scene_values.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_event.h"
#include "core/turn/game_turn_manager.h"
#include "core/turn/turn_presentation_batch.h"
#include "engine/host.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/shrine/family_enshrine_feature_helper.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/science/science_events.h"
#include "gameplay/butlers/butler_main_feature_helper.h"
#include "gameplay/court/affairs/affair_events.h"
#include "gameplay/court/court_event.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/keju/keju_court_feature_helper.h"
#include "gameplay/court/keju/keju_event.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/events/game_event_events.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/servants/servant_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/progress/guide_red_dot_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_ui_util.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"
#include "persistence/global_save/setting_event.h"
#include "persistence/save_manager.h"
#include "persistence/slots/save_slot_manager.h"
#include "platform/tap_tap_engine.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_utils.h"
#include "ui/framework/widgets/button_pro.h"
#include "ui/map/map_scene.h"
#include "ui/map/map_ui_layout_helper.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/clan/schemes/family_scheme_main_ui.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_main_ui.h"
#include "ui/screens/main/main_ui_family_token_component.h"
#include "ui/screens/main/main_ui_gain_component.h"
#include "ui/screens/main/main_ui_mission_component.h"
#include "ui/screens/main/main_ui_war_component.h"
#include "ui/screens/money/money_box.h"
#include "ui/screens/news_events_court/court/keju_select_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/main_ui_view.h"

namespace qelmara {
namespace {

constexpr char kBadColor[] = "#B64E48";
constexpr int kMaxShortagePieces = 3;

// A screen not written yet is answered with a tip rather than silence.
bool SaidNotOpenYet(UIDefines screen, std::string_view feature) {
  // True means the tip has been shown and the caller must stop; false means the screen can be
  // opened.
  if (UIConfigs::IsWritten(screen)) return false;
  ShowTips(fmt::format("{}尚未开放，敬请期待", feature));
  return true;
}

// With the label that hangs below a round button and the red dot on its corner, so that a guide's hole shows the
// whole of it.
std::optional<Rect> RectOf(const engine::Node& node, bool mustBeActive = false) {
  // With mustBeActive a button that is hidden, itself or through a parent, gives no rectangle.
  // Without it a hidden button still gives one.
  if (mustBeActive && !node.activeInHierarchy()) return std::nullopt;
  Rect all = node.screenRect();
  // A lambda cannot name itself, so it receives itself as self in order to recurse. An inactive
  // child is skipped together with everything below it.
  const auto take = [&all](const auto& self, const engine::Node& parent) -> void {
    for (const engine::Node* child : parent.children()) {
      if (!child->activeSelf()) continue;
      all = UIUtils::Enclosing(all, child->screenRect());
      self(self, *child);
    }
  };
  take(take, node);
  return all;
}

void SaveRunningSlotQuietly() {
  SaveManager& saves = SaveManager::Instance();
  // Without a valid slot nothing is saved and nothing is said. The manual save button passes true
  // here instead of false.
  if (SaveSlotManager::IsSlot(saves.curPlaySaveSlotIndex)) saves.SaveGame(saves.curPlaySaveSlotIndex, false);
}

}  // namespace

REGISTER_SCREEN(MainUI);

// Both are defined here because the unique_ptr members need the complete component types to delete
// them, and this file includes their headers.
MainUI::MainUI() = default;
MainUI::~MainUI() = default;

MoneyBox& MainUI::copperBox() const { return uiView().go铜币栏; }

void MainUI::OnInit() {
  auto& view = uiView();
  gainComponent_ = std::make_unique<MainUI_GainComponent>(*this);
  familyTokenComponent_ = std::make_unique<MainUI_FamilyTokenComponent>(*this);
  missionComponent_ = std::make_unique<MainUI_MissionComponent>(*this);
  warComponent_ = std::make_unique<MainUI_WarComponent>(*this);

  view.go铜币栏.SetTemplateId(GlobalDefines::item_铜币_ID);
  // The counters' plus buttons are asked with any purse, so their offers speak of no shortage.
  view.go铜币栏.btnp新增货币.OnClick([] { ItemProtocol::PromptIngotExchangeToCopper(false); });
  view.go元宝栏.SetTemplateId(GlobalDefines::item_元宝_ID);
  view.go元宝栏.btnp新增货币.OnClick([] { CommercializationMgr::Instance().OfferYuanbaoForWatchingAds(); });
  // The bar has to stay active while the closing animation plays, so it is hidden only on
  // completion. The flag is read again at that moment, as the menu may have been reopened
  // meanwhile.
  menuClosed_ = view.dtAnim次级菜单收缩.OnComplete.Connect([this] {
    if (!openSecondaryMenu_) uiView().go次级菜单栏.SetActive(false);
  });

  BindButtons();
  ListenToEvents();
}

void MainUI::BindButtons() {
  auto& view = uiView();
  auto& screens = UIManager::Instance();
  // Wraps an action so that the menu folds once it has run, even if the action only showed a tip,
  // as 事务 may. 科研 is written out by hand instead, because its early returns leave the menu open.
  const auto fromMenu = [this](Action open) {
    return [this, open = std::move(open)] {
      open();
      ShowSecondaryMenu(false, false);
    };
  };

  view.btnp营造.OnClick([&screens] { screens.Show<BuildMainUI>(); });
  view.btnp游商.OnClick([&screens] {
    // The protocol's refusal comes first, so the player hears that reason before learning whether
    // the screen exists.
    if (const Refusal refusal = RoamingMerchantProtocol::VisitRefusal()) return ShowTips(*refusal);
    if (SaidNotOpenYet(UIDefines::RoamingMerchantUI, "游商")) return;
    screens.Show<RoamingMerchantUI>();
  });
  view.btnp更多.OnClick([this] { ShowSecondaryMenu(!openSecondaryMenu_, false); });
  view.btnp买地.OnClick(fromMenu([] { MapStateController::Instance().ChangeState2BuildLane(); }));
  view.btnp说媒.OnClick(fromMenu([&screens] { screens.Show<MatchmakingUI>(); }));
  view.btnp打工.OnClick(fromMenu([&screens] { screens.Show<FamilyWorkUI>(); }));
  view.btnp科研.OnClick([this, &screens] {
    // RefreshFunctionButtons hides this button while the feature is locked; the click checks
    // again, so the rule does not rest on the button's visibility.
    if (!FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::Science)) {
      return ShowTips("突破至寒门后方可进行科研");
    }
    if (SaidNotOpenYet(UIDefines::ScienceMainUI, "科研")) return;
    screens.Show<ScienceMainUI>();
    ShowSecondaryMenu(false, false);
  });
  view.btnp喜讯.OnClick(fromMenu([&screens] { screens.Show<JoyfulNewsMainUI>(); }));
  view.btnp事务.OnClick(fromMenu([&screens] {
    if (!SaidNotOpenYet(UIDefines::AffairMainUI, "事务")) screens.Show<AffairMainUI>();
  }));
  view.btnp仓库.OnClick([&screens] { screens.Show<ItemMainUI>(); });
  view.btnp设置.OnClick([&screens] { screens.Show<SettingUI>(); });
  view.btnp下一回合.OnClick([this] { OnNextTurnClick(); });
  view.btnp账本.OnClick([&screens] { screens.Show<YearLedgerUI>(); });
  view.btnp存档.OnClick([this] { OnManualSaveClick(); });
  view.btnp定位.OnClick([] {
    const Family* family = FamilyManager::Instance().myFamily();
    MapScene* map = MapScene::Current();
    // Without a family or a current map scene there is nowhere to move the camera, and the click
    // does nothing.
    if (family == nullptr || map == nullptr) return;
    map->cameraMovement().FocusOn(TileMapUtils::GetWorldPositionFromGrid(family->centerPos()));
  });
  view.btnp玩家.OnClick([&screens] {
    if (const RoleBasic* leader = RoleManager::Instance().GetMyRole()) {
      screens.Show<RoleUI>({.roleId = leader->id(), .familyRelationTab = RoleUIFamilyRelationTab::Son});
    }
  });
  view.btnp寻访.OnClick([&screens] { screens.Show<RoleGlobalFocusUI>(); });
  view.btnp总览.OnClick([&screens] {
    if (SaidNotOpenYet(UIDefines::SummaryMainUI, "总览")) return;
    screens.Show<SummaryMainUI>({.openFromMainUIOverview = true});
  });
  view.btnp科举.OnClick([&screens] {
    if (!KejuCourtFeatureHelper::IsUnlocked()) return ShowTips(KejuCourtFeatureHelper::UnlockTip);
    if (SaidNotOpenYet(UIDefines::KejuSelectUI, "科举")) return;
    screens.Show<KejuSelectUI>({.isCivil = true});
  });
  view.btnp武举.OnClick([&screens] {
    // This check is silent, unlike the unlock check after it: with the military exam disabled the
    // click gives no tip.
    if (!KejuManager::Instance().IsMilitaryExamEnabled()) return;
    if (!KejuCourtFeatureHelper::IsUnlocked()) return ShowTips(KejuCourtFeatureHelper::UnlockTip);
    if (SaidNotOpenYet(UIDefines::KejuSelectUI, "武举")) return;
    screens.Show<KejuSelectUI>({.isCivil = false});
  });
  view.btnp朝廷.OnClick([&screens] {
    if (!KejuCourtFeatureHelper::IsUnlocked()) return ShowTips(KejuCourtFeatureHelper::UnlockTip);
    if (SaidNotOpenYet(UIDefines::CourtMainUI, "朝廷")) return;
    screens.Show<CourtMainUI>();
  });
  view.btnp排行榜.OnClick([&screens] { screens.Show<RankMainUI>(); });
  view.btnp家族.OnClick([&screens] { screens.Show<MyFamilyMainUI>(); });
  view.btnp势力.OnClick([&screens] { screens.Show<FamilyFationUI>(); });
  view.btnp管家.OnClick([&screens] {
    if (!ButlerMainFeatureHelper::IsUnlocked()) return ShowTips(ButlerMainFeatureHelper::UnlockTip);
    screens.Show<ButlerMainUI>();
  });
  view.btnp仙灵供奉.OnClick([&screens] {
    if (!FamilyEnshrineFeatureHelper::IsUnlocked()) return ShowTips(FamilyEnshrineFeatureHelper::UnlockTip);
    screens.Show<FamilyEnshrineUI>();
  });
  view.btnp恩义谋划.OnClick([&screens] {
    // RefreshContent is what updates the two scheme buttons, so the slot may have been freed since
    // the button was drawn. The click then does nothing.
    if (FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::交好)) {
      screens.Show<FamilySchemeMainUI>({.line = cfg::SchemeLine::交好});
    }
  });
  view.btnp阴谋谋划.OnClick([&screens] {
    if (FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::阴谋)) {
      screens.Show<FamilySchemeMainUI>({.line = cfg::SchemeLine::阴谋});
    }
  });
  view.btnp问卷.OnClick([this] { OnSurveyClick(); });
  view.btnp游戏评价.OnClick([this] { OnGameReviewClick(); });
}

void MainUI::ListenToEvents() {
  using Turn = GameTurnEvent::EventType;
  // Each handler redraws only the parts that show what its event changed. A new display on this
  // screen needs its refresh added to every event that can alter it, or it stays stale until the
  // next full redraw.
  Listen<RoleEvent>([this](const RoleEvent& e) {
    if (e.eventType == RoleEvent::EventType::APChange) Refresh行动力();
    if (e.eventType == RoleEvent::EventType::AvatarChange) RefreshPortrait();
    if (e.eventType == RoleEvent::EventType::TraitChange) RefreshHouseholdShortageHint();
  });
  Listen<GameTurnEvent>([this](const GameTurnEvent& e) {
    if (e.eventType == Turn::GameTurnStart || e.eventType == Turn::GameInitDone) RefreshContent();
    if (e.eventType == Turn::CloudEndExpend) {
      // Succession is handled first, so the popup sequence starts from the state it leaves behind.
      FamilySuccessionManager::OnCloudEndExpend();
      StartPostCloudPopupSequence();
    }
  });
  Listen<MoneyEvent>([this](const MoneyEvent&) { RefreshMoney(); });
  Listen<ServantEvent>([this](const ServantEvent&) {
    RefreshServants();
    RefreshMission();
  });
  Listen<FamilyPlayerInfluenceChangedEvent>([this](const auto&) { RefreshLevel(); });
  Listen<FamilyLevelBreakthroughEvent>([this](const auto&) {
    RefreshLevel();
    // A breakthrough can open features, as the tip on 科研 says, so the buttons are checked along
    // with the level. A mere change of influence redraws the level alone.
    RefreshFunctionButtons();
  });
  Listen<FeatureUnlockEvent>([this](const FeatureUnlockEvent& e) {
    using D = FeatureUnlockDefines;
    // These features stand behind buttons that RefreshFunctionButtons shows or hides. A new button
    // tied to an unlock needs its id added here, or it appears only at some later refresh.
    if (e.FeatureId == D::Science || e.FeatureId == D::KejuCourt || e.FeatureId == D::Rank ||
        e.FeatureId == D::ButlerMain || e.FeatureId == D::FamilyEnshrine) {
      RefreshFunctionButtons();
    }
  });
  // The parameter is generic, so one handler serves the three different event types registered
  // with it.
  const auto missionThenHousehold = [this](const auto&) {
    RefreshMission();
    RefreshHouseholdShortageHint();
  };
  Listen<ResourceBuildEvent>(missionThenHousehold);
  Listen<ProcessBuildEvent>(missionThenHousehold);
  Listen<BuildLeaderEvent>(missionThenHousehold);
  Listen<IndustryNodePlaceEvent>([this](const auto&) {
    RefreshMission();
    RefreshTokens();
  });
  Listen<IndustryNodeUpgradeEvent>([this](const auto&) { RefreshMission(); });
  Listen<BuildRemovedEvent>([this](const auto&) {
    RefreshTokens();
    RefreshMission();
    RefreshHouseholdShortageHint();
  });
  Listen<GuideRedDotEvent>([this](const GuideRedDotEvent& e) {
    if (e.eventType == GuideRedDotEvent::EventType::MarkAchievenmentBuildGet) RefreshMission();
  });
  Listen<FamilyLeaderChangeEvent>([this](const auto&) { RefreshPortrait(); });
  Listen<FamilyKindChangedEvent>([this](const auto&) { RefreshTokens(); });
  Listen<SettingEvent>([this](const SettingEvent& e) {
    if (e.eventType == SettingEvent::EventType::DisplayNameChange) RefreshTokens();
  });
  const auto household = [this](const auto&) { RefreshHouseholdShortageHint(); };
  Listen<FamilyMemberChangedEvent>(household);
  Listen<FamilyFactionUpkeepTierChangedEvent>(household);
  Listen<FamilyFactionKindChangedEvent>(household);
  Listen<FamilyWarChangedEvent>([this](const auto&) { warComponent_->RefreshContent(); });
  Listen<HistoricScenicEvent>([this](const HistoricScenicEvent& e) {
    using T = HistoricScenicEvent::EventType;
    if (e.eventType == T::StudyTour || e.eventType == T::Explore) RefreshGainContentIfPlayable();
  });
  Listen<CourtEvent>([this](const CourtEvent& e) {
    // PromotionSettled is the one court event left out; a type added later refreshes the buttons
    // by default.
    if (e.eventType != CourtEvent::EventType::PromotionSettled) RefreshFunctionButtons();
  });
  Listen<KejuEvent>([this](const KejuEvent& e) {
    using T = KejuEvent::EventType;
    if (e.eventType == T::PayTravelFee || e.eventType == T::ExamSettled) RefreshFunctionButtons();
  });
  Listen<ScienceNodeChangedEvent>([this](const auto&) {
    RefreshMission();
    Refresh行动力();
  });
  Listen<GameEventActivatedEvent>([this](const GameEventActivatedEvent& e) {
    if (e.lifecycle == msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK) RefreshGainContentIfPlayable();
  });
  const auto gains = [this](const auto&) { RefreshGainContentIfPlayable(); };
  Listen<GameEventResolvedEvent>(gains);
  Listen<GameEventTimeoutEvent>(gains);
  Listen<IndustryOrdersChangedEvent>(gains);
  Listen<AffairCommissionsChangedEvent>(gains);
  Listen<CalendarHouseholdChangedEvent>(household);
}

void MainUI::OnShow() {
  // Reset before RefreshContent, which applies this flag with force, so the menu comes up folded
  // without showing its animation.
  openSecondaryMenu_ = false;
  RefreshContent();
  uiView().btnp问卷.SetActive(false);
  uiView().btnp游戏评价.SetActive(false);
  if (!SceneValues::Current().surveyUrl.empty() && !GuideManager::Instance().IsSurveyRewardClaimed() &&
      !surveyTimerStarted_) {
    // Set before the routine starts, so that showing the screen again does not start a second
    // timer.
    surveyTimerStarted_ = true;
    StartRoutine(ShowSurveyButtonAfterDelay());
  }
  if (!GuideManager::Instance().IsGameReviewHandled() && !gameReviewTimerStarted_) {
    gameReviewTimerStarted_ = true;
    StartRoutine(ShowGameReviewButtonAfterDelay());
  }
}

// The edit overlay lies above this screen, so the cards over the map make way for its price boxes while land is
// bought or a building is placed or moved.
void MainUI::OnUpdate() {
  const MapState state = MapStateController::Instance().GetCurMapState();
  const bool editing = state == MapState::Editor || state == MapState::Place || state == MapState::BuildLane;
  auto& view = uiView();
  // Equal values mean the column is in the wrong state: active while editing, or hidden while not.
  // SetActive is therefore called only on a change and not on every update.
  if (view.go左栏.activeSelf() == editing) view.go左栏.SetActive(!editing);
  if (view.go右栏.activeSelf() == editing) view.go右栏.SetActive(!editing);
  // Comes after the columns are switched, so a column hidden just now adds no covers in this pass.
  CollectMapCovers(state);
}

// Read before the map's labels follow the camera, late in the frame.
void MainUI::CollectMapCovers(MapState state) {
  auto& view = uiView();
  mapCovers_.clear();
  // A little paper round each, so that what slides out beside one does not touch a label's foot.
  constexpr float kRoom = 8;
  const auto roomy = [](const Rect& rect) {
    // A rectangle of 100 by 40 at (50, 60) becomes 116 by 56 at (42, 52): the origin moves back by
    // the margin and each side grows by twice as much.
    return Rect{rect.x - kRoom, rect.y - kRoom, rect.width + 2 * kRoom, rect.height + 2 * kRoom};
  };
  // A side button with what it draws past its own rectangle: its name hangs below its round, and a board stood against
  // 科举's name, under the button's foot.
  const auto drawn = [](const auto& self, const engine::Node& node, Rect& bounds) -> void {
    for (const engine::Node* child : node.children()) {
      if (!child->activeInHierarchy()) continue;
      const Rect rect = child->screenRect();
      // A child without area would still stretch the bounds to its position, so it is left out.
      // Its own children are visited all the same, as they may have a size.
      if (rect.width > 0 && rect.height > 0) {
        const float left = std::min(bounds.x, rect.x);
        const float bottom = std::min(bounds.y, rect.y);
        // The width is the farther right edge minus the new left one. Bounds from 10 to 60 joined
        // with a child from 0 to 30 give left 0 and width 60. The old bounds are still read here,
        // since the new value is assigned only after it is complete.
        bounds = {left, bottom, std::max(bounds.xMax(), rect.xMax()) - left,
                  std::max(bounds.yMax(), rect.yMax()) - bottom};
      }
      self(self, *child, bounds);
    }
  };
  const auto cover = [&](const engine::Node& node, bool withWhatHangs = false) {
    if (!node.activeInHierarchy()) return;
    Rect bounds = node.screenRect();
    // The bounds grow before the margin is added, so the margin also runs round the hanging label
    // and is counted once.
    if (withWhatHangs) drawn(drawn, node, bounds);
    mapCovers_.push_back(roomy(bounds));
  };
  // The header's band lies over the map's top: a board half under it read as half a name.
  cover(view.rtf页眉);
  cover(view.rtf家用漏洞);
  // The year's seal rises above the feature bar, over the map's foot at the right.
  cover(view.btnp下一回合);
  for (const engine::Node* column : {&view.go左栏, &view.go右栏}) {
    if (!column->activeInHierarchy()) continue;
    // A column's rows one by one, as the room between them is map the player reads.
    for (const engine::Node* row : column->children()) {
      if (!row->activeInHierarchy()) continue;
      // A button standing directly in a column is covered whole, label included. Any other row is
      // taken as a container and covered part by part, so the gaps between its parts stay free for
      // the map.
      if (dynamic_cast<const ButtonPro*>(row) != nullptr) {
        cover(*row, true);
        continue;
      }
      for (const engine::Node* part : row->children()) cover(*part, true);
    }
  }
  // The boards as they stand when this runs, without a margin. They are kept apart from
  // mapCovers_, which holds only this screen's own parts.
  boardRects_.clear();
  const auto& boards = view.goMainFamilyTokenBox;
  for (int i = 0; i < boards.usedCount(); ++i) {
    // One that makes way for what lies over the map is not seen.
    if (boards[i].img令牌.activeInHierarchy() && boards[i].root.alpha() > 0)
      boardRects_.push_back(boards[i].img令牌.screenRect());
  }
  // Both lists are reset ahead of the early return, so prices and chests from an earlier update do
  // not linger once land buying or placing ends. Outside those states marks have nothing to avoid
  // here, and boards avoid only the screen's own parts.
  markCovers_.clear();
  boardCovers_ = mapCovers_;
  // A building being placed shows the prices and chests as buying land does: a chest had lain on a bubble's round.
  if (state != MapState::BuildLane && state != MapState::Place) return;
  // MapState::Editor hides the side columns too, but it has already returned above and adds no
  // prices or chests.
  if (const auto* overlay = UIManager::Instance().GetUI<MapEditorUI>(); overlay != nullptr && overlay->IsShow()) {
    // The prices are what the player reads then: bubbles make way for them and the chests, boards slide off them.
    markCovers_ = overlay->ShownPriceRects();
    // A board that slid off a price stood against its rim, as if the price lay on the board's edge.
    for (const Rect& price : markCovers_) boardCovers_.push_back(roomy(price));
    // Chests join only after the loop over the prices, so boards are kept off prices but not off
    // chests. With four prices and two chests, markCovers_ holds six rectangles and boardCovers_
    // gains four.
    const std::vector<Rect> chests = overlay->ShownChestRects();
    markCovers_.insert(markCovers_.end(), chests.begin(), chests.end());
  }
}

void MainUI::RefreshContent() {
  // This guard has to stay in front: myFamily() is dereferenced further down without a null check.
  if (!FamilyManager::Instance().IsMyFamilyPlayable()) return;
  auto& view = uiView();
  RefreshLevel();
  RefreshMoney();
  // Forced, so a full redraw puts the menu straight into its current state instead of playing the
  // animation in view.
  ShowSecondaryMenu(openSecondaryMenu_, true);
  RefreshFunctionButtons();
  RefreshSchemeButtons();
  RefreshPortrait();

  const Family& family = *FamilyManager::Instance().myFamily();
  // Characters are counted, not bytes, as one Chinese character commonly takes three bytes in
  // UTF-8. With 氏 added, 李 becomes 李氏 in the two-character label and 欧阳 becomes 欧阳氏 in the
  // three-character one.
  const bool shortName = Utf8Length(family.name()) == 1;
  view.textp家族二字.SetActive(shortName);
  view.textp家族三字.SetActive(!shortName);
  (shortName ? view.textp家族二字 : view.textp家族三字).SetText(family.name() + "氏");
  // One turn counts as one year, so turn 12 reads 已传承12年.
  view.textp家族传承时间.SetText(fmt::format("已传承{}年", CurrentTurn()));
  RefreshServants();
  Refresh行动力();
  RefreshHouseholdShortageHint();

  gainComponent_->RefreshContent();  // And the boards, which step off its bubbles.
  missionComponent_->RefreshContent();
  warComponent_->RefreshContent();
}

void MainUI::RefreshLevel() {
  if (const Family* family = FamilyManager::Instance().myFamily()) uiView().textp家族品级.SetText(family->levelStr());
}

void MainUI::RefreshMoney() {
  uiView().go铜币栏.UpdateCount();
  uiView().go元宝栏.UpdateCount();
}

void MainUI::RefreshPortrait() {
  const RoleBasic* leader = RoleManager::Instance().GetMyRole();
  // Without a leader the portrait drawn last stays in place.
  if (leader == nullptr) return;
  uiView().avatarRole.Fill(leader->id());
  // The role may be a dead leader, who is then shown in grey. Grayscale is set on every refresh,
  // so a living successor gets the colours back.
  uiView().avatarRole.SetGrayscale(leader->isDead());
}

void MainUI::RefreshServants() {
  const Family* family = FamilyManager::Instance().myFamily();
  const int idle = ServantManager::Instance().GetIdleServantCountMyFamily();
  // Idle servants over all servants: 3 idle out of 10 reads 3/10. Without a family the total is
  // shown as 0.
  uiView().textp人口.SetText(fmt::format("{}/{}", idle, family != nullptr ? family->servantCount() : 0));
}

void MainUI::Refresh行动力() {
  // Without a main role the last number stays on screen.
  if (RoleManager::Instance().mainRole() != nullptr) uiView().textp行动力.SetText(RoleManager::Instance().ap());
}

void MainUI::RefreshFunctionButtons() {
  auto& view = uiView();
  const FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
  const KejuManager& keju = KejuManager::Instance();
  // Sets visibility alone. Several click handlers test their own conditions again, so a change to
  // a rule here may need the same change in BindButtons.
  view.btnp游商.SetActive(RoamingMerchantManager::Instance().IsPresent());
  view.btnp科研.SetActive(unlocks.IsUnlocked(FeatureUnlockDefines::Science));
  view.btnp科举.SetActive(keju.ShouldShowCivilExamButton());
  view.btnp武举.SetActive(keju.ShouldShowMilitaryExamButton());
  // The unlock alone is not enough for 朝廷: CourtManager must also report the feature as enabled
  // and an official in the family.
  view.btnp朝廷.SetActive(unlocks.IsUnlocked(FeatureUnlockDefines::KejuCourt) &&
                          CourtManager::Instance().IsFeatureEnabled() && CourtManager::Instance().HasFamilyOfficial());
  view.btnp排行榜.SetActive(unlocks.IsUnlocked(FeatureUnlockDefines::Rank));
  view.btnp管家.SetActive(ButlerMainFeatureHelper::IsUnlocked());
  view.btnp仙灵供奉.SetActive(FamilyEnshrineFeatureHelper::IsUnlocked());
}

void MainUI::RefreshSchemeButtons() {
  RefreshSchemeLine(static_cast<int>(cfg::SchemeLine::交好));
  RefreshSchemeLine(static_cast<int>(cfg::SchemeLine::阴谋));
}

void MainUI::RefreshSchemeLine(int line) {
  auto& view = uiView();
  // Whatever is not 交好 is treated as 阴谋, so a third scheme line passed in here would overwrite the
  // 阴谋 button.
  const bool isGrace = line == static_cast<int>(cfg::SchemeLine::交好);
  ButtonPro& button = isGrace ? view.btnp恩义谋划 : view.btnp阴谋谋划;
  const msg::ActiveScheme* active = FamilySchemeManager::Instance().GetActive(static_cast<cfg::SchemeLine>(line));
  button.SetActive(FamilySchemeManager::IsSlotOccupied(active));
  // Must come before active is dereferenced. A free slot hides the button and leaves its old texts
  // alone, as they are set again when the slot is next found occupied.
  if (!FamilySchemeManager::IsSlotOccupied(active)) return;
  // A scheme id that the table does not know gives an empty description, while the progress is
  // still shown.
  const cfg::FamilyScheme* row = Table<cfg::TbFamilyScheme>().GetOrDefault(active->scheme_id());
  (isGrace ? view.textp恩义谋划 : view.textp阴谋谋划).SetText(row != nullptr ? row->Desc : "");
  (isGrace ? view.textp恩义谋划进度 : view.textp阴谋谋划进度).SetText(FamilySchemeUIUtil::FormatProgressText(active));
}

void MainUI::RefreshMission() {
  // The component is null until OnInit has run; a call before that does nothing.
  if (missionComponent_) missionComponent_->RefreshContent();
}

// The boards are laid out around the gain bubbles, so a change in the bubbles means the boards
// must be placed anew.
void MainUI::OnMapBubblesChanged() {
  if (familyTokenComponent_) familyTokenComponent_->RefreshContent();
}

std::vector<BoardSpan> MainUI::MapBubbleSpans() const {
  // Before OnInit there are no bubbles, and the answer is an empty list rather than a failure.
  return gainComponent_ != nullptr ? gainComponent_->BubbleSpans() : std::vector<BoardSpan>{};
}

std::vector<Rect> MainUI::MarksOver(Cell cell) const {
  // Bubbles come first, then boards. A component that does not exist yet simply adds nothing.
  std::vector<Rect> marks;
  if (gainComponent_ != nullptr) marks = gainComponent_->BubblesOver(cell);
  if (familyTokenComponent_ != nullptr) {
    for (const Rect& board : familyTokenComponent_->BoardsOver(cell)) marks.push_back(board);
  }
  return marks;
}

void MainUI::RefreshTokens() {
  // Does the same as OnMapBubblesChanged, but for changes in the boards' own content, such as
  // nodes placed, buildings removed or display names changed.
  if (familyTokenComponent_) familyTokenComponent_->RefreshContent();
}

void MainUI::RefreshGainContentIfPlayable() {
  // Events can arrive while the family is not playable, and they are dropped then; RefreshContent
  // draws the gains in full later. The component is not checked for null, so OnInit must have run.
  if (FamilyManager::Instance().IsMyFamilyPlayable()) gainComponent_->RefreshContent();
}

void MainUI::RefreshHouseholdShortageHint() {
  // A true result means the batch has taken the redraw over, so the preview is not built now. The
  // lambda calls this same method again when the batch runs it.
  if (TurnPresentationBatch::Defer(this, "RefreshHouseholdShortageHint", [this] { RefreshHouseholdShortageHint(); })) {
    return;
  }
  const YearLedgerSnapshot preview = YearLedgerSnapshot::BuildHouseholdForPlayer();
  TextPro& hint = uiView().textp家用漏洞;
  hint.SetActive(true);
  std::string text;
  int shown = 0;
  int more = 0;
  for (const auto& entry : preview.householdEntries) {
    if (entry.satisfied()) continue;
    // Past the limit the loop goes on only to count. Five shortages list three pieces and end in
    // 等5样, which is the total and not the two left out.
    if (shown == kMaxShortagePieces) {
      ++more;
      continue;
    }
    // Shows what is lacking, not what is needed: a need of 12 with 5 in store reads 7. Each piece
    // brings its own leading space, which also parts the first one from the label.
    text += fmt::format(" <color={}>{}</color> {}", kBadColor, entry.need - entry.have,
                        EmojiHelper::GetEmoji(entry.itemId));
    ++shown;
  }
  // A bare ellipsis read as words cut off; the count says the rest is in the ledger.
  if (more > 0) text += fmt::format(" 等{}样", shown + more);
  // The first shortage is always listed, so shown is 0 only when every need is met.
  hint.SetText(shown == 0 ? "家用已满足" : "家用需要" + text);
}

void MainUI::ShowSecondaryMenu(bool show, bool force) {
  auto& view = uiView();
  // Set before an animation starts or completes, because the completion handler bound in OnInit
  // reads this flag to decide whether to hide the bar.
  openSecondaryMenu_ = show;
  TweenAnimPlayer& started = show ? view.dtAnim次级菜单展开 : view.dtAnim次级菜单收缩;
  TweenAnimPlayer& stopped = show ? view.dtAnim次级菜单收缩 : view.dtAnim次级菜单展开;
  // The bar must be active before it can unfold. When closing it is left active here, and the
  // completion handler hides it.
  if (show) view.go次级菜单栏.SetActive(true);
  // The opposite animation is stopped first, so that a quick second press does not leave both
  // moving the menu at once.
  stopped.Kill();
  started.Play();
  // Completing right after Play jumps to the final state, for callers that want no visible
  // movement.
  if (force) started.Complete();
}

void MainUI::RefreshEditorLayout(bool active, Cell cell, float progress) {
  auto& view = uiView();
  view.rtf改布局.SetActive(active);
  // When hidden, the cell and the progress are ignored, so callers may pass any values for them.
  if (!active) return;
  MapUILayoutHelper::PositionUIAtTile(cell, &view.rtf改布局);
  view.img改布局.SetFillAmount(progress);
}

void MainUI::OnManualSaveClick() {
  SaveManager& saves = SaveManager::Instance();
  // The same slot check as in SaveRunningSlotQuietly, but here the player asked for the save and
  // is told why there is none.
  if (!SaveSlotManager::IsSlot(saves.curPlaySaveSlotIndex)) return ShowTips("当前未绑定存档位，无法存档");
  saves.SaveGame(saves.curPlaySaveSlotIndex, true);
}

void MainUI::OnSurveyClick() {
  if (const Refusal refusal = GuideManager::Instance().SurveyRewardRefusal()) return ShowTips(*refusal);
  // Runs only when the dialog calls it back, and it captures this, so the screen object must still
  // exist by then.
  const auto go = [this] {
    engine::OpenUrl(SceneValues::Current().surveyUrl);
    // The page has already been opened, whatever the claim brings. If the claim fails, there is no
    // save and no thanks, and the button stays.
    if (!GuideManager::Instance().TryClaimSurveyReward()) return;
    // Saved at once, so the claim does not have to wait for the next ordinary save.
    SaveRunningSlotQuietly();
    uiView().btnp问卷.SetActive(false);
    ShowTips(fmt::format("已成功领取 {} 元宝，感谢您的支持！", GuideManager::问卷奖励.Count));
  };
  NotifyManager::Instance().Notify(
      "游戏问卷调查",
      fmt::format(
          "诚邀您参与《瓜瓞绵绵》玩法调研问卷，您的每一条反馈都是游戏进步的动力！\n\n完成问卷后即可获得 {} 元宝奖励。",
          GuideManager::问卷奖励.Count),
      "取消", "前往", go);
}

void MainUI::OnGameReviewClick() {
  // The request may have been handled since the button was shown; the click then only hides it.
  if (GuideManager::Instance().IsGameReviewHandled()) return uiView().btnp游戏评价.SetActive(false);
  const auto review = [this] {
    try {
      TapTapEngine::Instance().OpenReview();
    } catch (const std::exception& error) {
      // A standard exception from the platform is logged and goes no further, so the request is
      // marked as handled even when the page did not open.
      LogWarning("[MainUI] OpenReview failed: {}", error.what());
    }
    MarkGameReviewHandledAndHide();
  };
  // Both callbacks mark the request as handled, so turning it down ends it just as accepting does.
  NotifyManager::Instance().Notify("游戏评价", "玩到现在感觉怎么样？欢迎在 TapTap 评论区告诉我，非常感谢！", review,
                                   [this] { MarkGameReviewHandledAndHide(); });
}

void MainUI::MarkGameReviewHandledAndHide() {
  GuideManager& guide = GuideManager::Instance();
  // Marking and saving happen only the first time, while the button is hidden on every call.
  if (!guide.IsGameReviewHandled()) {
    guide.MarkGameReviewHandled();
    SaveRunningSlotQuietly();
  }
  uiView().btnp游戏评价.SetActive(false);
}

Routine MainUI::ShowSurveyButtonAfterDelay() {
  co_await WaitSeconds(SurveyButtonShowDelaySeconds);
  // The state is read again after the wait, because the check made in OnShow is out of date by
  // now.
  if (!GuideManager::Instance().IsSurveyRewardClaimed()) uiView().btnp问卷.SetActive(true);
}

Routine MainUI::ShowGameReviewButtonAfterDelay() {
  co_await WaitSeconds(GameReviewButtonShowDelaySeconds);
  // As with the survey, a review handled during the wait keeps the button hidden.
  if (!GuideManager::Instance().IsGameReviewHandled()) uiView().btnp游戏评价.SetActive(true);
}

std::optional<Rect> MainUI::TryGetFamilyButtonRect() const { return RectOf(uiView().btnp家族); }
// 管家 and 科研 are hidden while locked, so they ask for an active button and give no rectangle until
// then. A caller has to be ready for an empty result.
std::optional<Rect> MainUI::TryGetButlerButtonRect() const { return RectOf(uiView().btnp管家, true); }
std::optional<Rect> MainUI::TryGetYearLedgerButtonRect() const { return RectOf(uiView().btnp账本); }
std::optional<Rect> MainUI::TryGetFactionButtonRect() const { return RectOf(uiView().btnp势力); }
std::optional<Rect> MainUI::TryGetMoreButtonRect() const { return RectOf(uiView().btnp更多); }
// A rectangle from here does not prove that the button can be seen, since it is returned for a
// hidden one as well. Callers that need it visible must open the menu first.
std::optional<Rect> MainUI::TryGetBuyLandButtonRect() const { return RectOf(uiView().btnp买地); }
std::optional<Rect> MainUI::TryGetConstructButtonRect() const { return RectOf(uiView().btnp营造); }
std::optional<Rect> MainUI::TryGetAffairButtonRect() const { return RectOf(uiView().btnp事务); }
std::optional<Rect> MainUI::TryGetScienceButtonRect() const { return RectOf(uiView().btnp科研, true); }
std::optional<Rect> MainUI::TryGetMissionButtonRect() const { return RectOf(uiView().btnp任务, true); }
std::optional<Rect> MainUI::TryGetTaskGainButton(int graphId) const {
  // The component is used unchecked, so this may be called only after OnInit.
  return gainComponent_->TryGetTaskGainButton(graphId);
}

void MainUI::InvokeOpenButlerHousehold() {
  // This entry does not pass through the 管家 button, so it repeats that button's unlock check and
  // tip.
  if (!ButlerMainFeatureHelper::IsUnlocked()) return ShowTips(ButlerMainFeatureHelper::UnlockTip);
  UIManager::Instance().Show<ButlerMainUI>({.openTab = ButlerMainTab::Household});
}

// Like the 营造 button, this opens the screen without an unlock check; it differs only in asking for
// the industry tab.
void MainUI::InvokeOpenBuildIndustry() { UIManager::Instance().Show<BuildMainUI>({.openIndustryTab = true}); }

}  // namespace qelmara
