#include <gmock/gmock.h>

#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "engine/screen.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "engine/widgets/text.h"
#include "engine/world/camera.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/butlers/butler_main_feature_helper.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/test_clans.h"
#include "support/ui/after_clouds.h"
#include "support/ui/drawn_shapes.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "support/worlds/test_estate.h"
#include "ui/framework/link/link_trait.h"
#include "ui/framework/ui_utils.h"
#include "ui/map/map_scene.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/clan/branches/family_fation_ui.h"
#include "ui/screens/clan/family_office_ui.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/estate_economy/markets/market_trade_ui.h"
#include "ui/screens/estate_economy/science/science_main_ui.h"
#include "ui/screens/main/guide/force_guide_routine.h"
#include "ui/screens/main/guide/force_guide_ui.h"
#include "ui/screens/main/guide/guides.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/main/year_ledger_ui.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/people/role_select/role_select_filter_ui.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "ui/screens/popups/notify_ui.h"
#include "ui/screens/popups/toast_ui.h"
#include "views/force_guide_ui_view.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"
#include "views/main_ui_view.h"
#include "views/role_select_perfect_ui_view.h"
#include "views/role_ui_view.h"

namespace qelmara {
namespace {

class GuideTest : public ScreenTest {
 protected:
  GuideTest() { Launch(); }

  static void GameReady() { Publish(GameTurnEvent{GameTurnEvent::EventType::GamePreDone}); }
  static GuideManager& guides() { return GuideManager::Instance(); }
  // As the save keeps it.
  static bool IsFinished(int guideId) {
    msg::GameMainData saved;
    guides().Save(saved);
    return std::ranges::count(saved.guide_module().finished_guide_ids(), guideId) > 0;
  }

  // Waits until the guide box, once the hole has closed in, says this line.
  void ExpectGuide(const std::string& line) {
    WaitUntil([this, &line] {
      const ForceGuideUI* overlay = UIManager::Instance().GetUI<ForceGuideUI>();
      return overlay != nullptr && overlay->IsShow() && overlay->guideBoxVisible() &&
             Find(UIDefines::ForceGuideUI, "textp引导文本").GetString("text") == line;
    });
  }
  void TapIntercept() { Tap(UIDefines::ForceGuideUI, "btnp自定义回调"); }
  // A finger on the middle of the highlighted target: the target itself, or the step's own button over it.
  void TapHole() {
    engine::Node& intercept = UIManager::Instance().GetUI<ForceGuideUI>()->uiView().btnp自定义回调;
    if (intercept.activeInHierarchy()) {
      Tap(intercept);
    } else {
      TapAt(Find(UIDefines::ForceGuideUI, "rtfGuideAnchor").screenRect().center());
    }
    Step(2);
  }
  // Taps what the guide points at once it says this line.
  void Follow(const std::string& line) {
    ExpectGuide(line);
    TapHole();
  }
  // The lit hole as the dim draws it, on the screen.
  Rect LitHole() {
    const engine::Node& mask = Find(UIDefines::ForceGuideUI, "gomask");
    const Rect area = mask.screenRect();
    const float left = area.x + mask.GetFloat("holeLeft");
    const float top = area.yMax() - mask.GetFloat("holeTop");
    const float bottom = area.yMax() - mask.GetFloat("holeBottom");
    return {left, bottom, mask.GetFloat("holeRight") - mask.GetFloat("holeLeft"), top - bottom};
  }
  // The lit hole is the target's rectangle with no margin, and lets a touch through inside it alone: a finger just
  // inside each edge reaches the target, one just outside is caught.
  void ExpectHoleIs(const Rect& target) {
    Step(2);
    const Rect lit = LitHole();
    EXPECT_NEAR(lit.x, target.x, 0.5f);
    EXPECT_NEAR(lit.y, target.y, 0.5f);
    EXPECT_NEAR(lit.xMax(), target.xMax(), 0.5f);
    EXPECT_NEAR(lit.yMax(), target.yMax(), 0.5f);
    const engine::Node& mask = Find(UIDefines::ForceGuideUI, "gomask");
    const Vec2 middle = target.center();
    constexpr float kFinger = 1;
    const struct {
      const char* edge;
      Vec2 inside;
      Vec2 outside;
    } edges[] = {
        {"left", {target.x + kFinger, middle.y}, {target.x - kFinger, middle.y}},
        {"right", {target.xMax() - kFinger, middle.y}, {target.xMax() + kFinger, middle.y}},
        {"bottom", {middle.x, target.y + kFinger}, {middle.x, target.y - kFinger}},
        {"top", {middle.x, target.yMax() - kFinger}, {middle.x, target.yMax() + kFinger}},
    };
    for (const auto& [edge, inside, outside] : edges) {
      EXPECT_FALSE(mask.AcceptsPoint(inside)) << edge;
      EXPECT_TRUE(mask.AcceptsPoint(outside)) << edge;
    }
  }
  // A map cell's rectangle on the screen: the grid's cell width and height round the cell's centre.
  static Rect CellOnScreen(Cell cell) {
    const auto& camera = engine::Camera::Main();
    const Vec2 size = Vec2{HexMetrics::kCellWidth, HexMetrics::kCellHeight} * camera.pixelsPerUnit();
    const Vec2 middle = camera.WorldToScreenPoint(HexMetrics::CellToWorld(cell));
    return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
  }
  // How the step says it goes on: a tap anywhere on a step that only speaks, with 轻触继续 under its words; a tap on
  // the lit target, with a hand pressing at it from outside the guide box, its fingertip in the hole.
  void ExpectTapShownOn(bool target) {
    Step(2);
    const ForceGuideUIView& view = UIManager::Instance().GetUI<ForceGuideUI>()->uiView();
    const engine::Node& hand = view.img引导手;
    EXPECT_EQ(view.btnp引导框.activeInHierarchy(), !target);
    ASSERT_EQ(hand.activeInHierarchy(), target);
    if (!target) return;
    EXPECT_TRUE(LitHole().Contains(hand.screenPosition()));
    EXPECT_FALSE(hand.screenRect().Overlaps(view.rtf引导框.screenRect()));
    EXPECT_FALSE(hand.screenRect().Overlaps(view.btnpClose.screenRect()));
    const Rect screen = view.rtfmask.screenRect();
    const Rect span = hand.screenRect();
    EXPECT_TRUE(span.x >= screen.x && span.xMax() <= screen.xMax() && span.y >= screen.y &&
                span.yMax() <= screen.yMax())
        << "the hand runs past the screen's side";
  }
  std::string GuideWords() { return Find(UIDefines::ForceGuideUI, "textp引导文本").GetString("text"); }
  // The cards' borders that the guide box crosses and the icons and faces that it covers on a shown screen.
  std::vector<std::string> ShapesUnderGuideBox(UIDefines screen) {
    Step(2);
    return ShapesUnder(UIManager::Instance().GetUI(screen)->gameObject(),
                       Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect());
  }
  // A list's view, within which alone its rows are seen.
  static std::optional<Rect> ViewWithin(const engine::Node& node, const Rect& view) {
    if (dynamic_cast<const engine::ScrollArea*>(&node) == nullptr) return view;
    return UIUtils::Within(node.screenRect(), view);
  }
  // The lines of a shown screen that the guide box lies over, as far as they are in sight, or that its frame, reaching
  // past its rectangle, touches.
  std::vector<std::string> LinesUnderGuideBox(UIDefines screen, float frameReach = 0) {
    Step(2);
    const Rect laid = Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect();
    return LinesUnder(
        screen, {laid.x - frameReach, laid.y - frameReach, laid.width + 2 * frameReach, laid.height + 2 * frameReach});
  }
  // The lines of a shown screen that the guide's hand lies over, but for a sliver at their side, where its picture's
  // clear margin meets a glyph's.
  std::vector<std::string> LinesUnderHand(UIDefines screen) {
    Step(2);
    constexpr float kSliver = 6;
    const Rect hand = Find(UIDefines::ForceGuideUI, "img引导手").screenRect();
    return LinesUnder(screen, {hand.x + kSliver, hand.y, hand.width - 2 * kSliver, hand.height});
  }
  // How much of the lit hole the hand hides, as a share of it: at a way back it hid the arrow whole.
  float HoleUnderHand() {
    Step(2);
    const Rect hole = LitHole();
    const std::optional<Rect> under = UIUtils::Within(hole, Find(UIDefines::ForceGuideUI, "img引导手").screenRect());
    return under ? under->width * under->height / (hole.width * hole.height) : 0;
  }
  std::vector<std::string> LinesUnder(UIDefines screen, const Rect& box) {
    std::vector<std::string> under;
    const auto walk = [&](const auto& self, const engine::Node& node, const Rect& view) -> void {
      if (!node.activeInHierarchy()) return;
      if (const auto* text = dynamic_cast<const engine::Text*>(&node)) {
        const std::optional<Rect> drawn = UIUtils::DrawnWords(*text);
        const std::optional<Rect> seen = drawn ? UIUtils::Within(*drawn, view) : std::nullopt;
        if (seen && seen->Overlaps(box)) under.push_back(text->plainText());
      }
      const std::optional<Rect> inner = ViewWithin(node, view);
      if (!inner) return;
      for (const engine::Node* child : node.children()) self(self, *child, *inner);
    };
    walk(walk, UIManager::Instance().GetUI(screen)->gameObject(),
         Rect{0, 0, engine::Screen::kWidth, engine::Screen::kHeight});
    return under;
  }
  // The buttons of a shown screen that the guide box lies over, by their labels or keys: faces of buttons, not a row
  // or a card that answers a tap.
  std::vector<std::string> ButtonsUnderGuideBox(UIDefines screen) {
    Step(2);
    const Rect box = Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect();
    std::vector<std::string> under;
    const auto label = [](const auto& self, const engine::Node& node) -> std::string {
      if (const auto* text = dynamic_cast<const engine::Text*>(&node); text != nullptr && text->characterCount() > 0) {
        return text->plainText();
      }
      for (const engine::Node* child : node.children()) {
        if (std::string found = self(self, *child); !found.empty()) return found;
      }
      return "";
    };
    const auto walk = [&](const auto& self, const engine::Node& node, const Rect& view) -> void {
      if (!node.activeInHierarchy()) return;
      const Rect rect = node.screenRect();
      const bool face = rect.width <= engine::Screen::kWidth / 2 &&
                        rect.width * rect.height < engine::Screen::kWidth * engine::Screen::kHeight / 8;
      const std::optional<Rect> seen = UIUtils::Within(rect, view);
      if (node.HandlesPress() && face && seen && seen->Overlaps(box)) {
        const std::string named = label(label, node);
        under.push_back(named.empty() ? node.name() : named);
      }
      const std::optional<Rect> inner = ViewWithin(node, view);
      if (!inner) return;
      for (const engine::Node* child : node.children()) self(self, *child, *inner);
    };
    walk(walk, UIManager::Instance().GetUI(screen)->gameObject(),
         Rect{0, 0, engine::Screen::kWidth, engine::Screen::kHeight});
    return under;
  }
  // What of a screen the guide's words must lie clear of.
  enum class Kept { Lines, Shapes };
  std::vector<std::string> UnderGuideBox(Kept kept, UIDefines screen) {
    return kept == Kept::Lines ? LinesUnderGuideBox(screen) : ShapesUnderGuideBox(screen);
  }
  // The rest of the ledger guide, from the sheet's traits through the land purchase, each spoken step's words clear of
  // what is kept of the screen they are spoken over.
  void FollowTraitsThroughLandPurchase(Kept kept) {
    ExpectGuide("人物特质会影响家用；点特质可看详情（有布衣出身时，主要只看家用特质）。");
    EXPECT_THAT(UnderGuideBox(kept, UIDefines::RoleUI), testing::IsEmpty());
    // The hand presses on a trait, not at the strip's blank end, where a tap opened the first one.
    const Vec2 tip = UIManager::Instance().GetUI<ForceGuideUI>()->uiView().img引导手.screenPosition();
    std::vector<Rect> traits;
    const auto walk = [&](const auto& self, const engine::Node& node) -> void {
      if (!node.activeInHierarchy()) return;
      if (node.name() == "rtfClick") traits.push_back(node.screenRect());
      for (const engine::Node* child : node.children()) self(self, *child);
    };
    walk(walk, Find(UIDefines::RoleUI, "rtf特质"));
    ASSERT_FALSE(traits.empty());
    EXPECT_TRUE(std::ranges::any_of(traits, [&](const Rect& trait) { return trait.Contains(tip); }));
    TapHole();
    WaitUntil([this] { return IsShown<ToastUI>(); });
    Tap(UIDefines::ToastUI, "btnp关闭");
    ExpectGuide("特质看过了，点左上角返回。");
    EXPECT_THAT(UnderGuideBox(kept, UIDefines::RoleUI), testing::IsEmpty());
    TapHole();
    Follow("既然要满足家用，我们就需要建设产业，但在之前，我们需要先开辟荒地。");
    Follow("点击「买地」，查看可购买的地块。");
    Follow("选中一块相邻的空地，扩张家族领地。");
    Follow("点击购买，将这块地纳入家族。");
    // Under the dialog's dim only the dialog is read: its question stays in sight.
    ExpectGuide("确认购买，完成扩张。");
    EXPECT_THAT(UnderGuideBox(kept, UIDefines::NotifyUI), testing::IsEmpty());
    guides().StopCurrent();
  }
};

// What the steward guide says once it has appointed the steward.
std::string NewButlerWords(const RoleBasic& butler) {
  return butler.fullName() +
         "已接任管家。往后每年开春，管家会照各人所长重排府中岗位；想让谁留在原职，在其岗位上点「锁定」即可；"
         "锁定之后按钮改作「解锁」，再点便放开。";
}

// The refugee household that the steward guide settles, which the servant branch's guide shows.
void SettleGuideRefugees() {
  int members = 0;
  std::string surname;
  ASSERT_TRUE(ButlerProtocol::TrySettleRefugeeHousehold(GuideDefines::GuideRefugeeHouseholdId, members, surname));
}

// A script with nothing to wait for, which ends inside its start.
class InstantGuide final : public GuideBase {
 public:
  explicit InstantGuide(int id) : id_(id) {}
  int GuideId() const override { return id_; }
  Routine OnFlow() override { co_return; }

 private:
  int id_;
};

TEST_F(GuideTest, APlayerWhoChoseNoTutorialNeverSeesAGuide) {
  const PlayingWorld world(*this, {.guideEnabled = false});
  const LogCapture log;
  GameReady();
  Step(3);
  EXPECT_FALSE(guides().IsRunning());
  EXPECT_FALSE(guides().TryStartById(GuideDefines::Guide_账本与特质));
  EXPECT_FALSE(IsShown<ForceGuideUI>());
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(GuideTest, ANewGameLeadsToTheClanSeatFirstAndOneGuideRunsAtATime) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_旧宅搜藏);
  ExpectGuide("这里是你的家族族宅，世家基业由此开始。");

  const LogCapture log;
  EXPECT_FALSE(guides().TryStartById(GuideDefines::Guide_账本与特质));
  EXPECT_TRUE(log.Has("[GuideManager] 已有引导 1001 在执行，忽略启动 1002"));
  EXPECT_FALSE(guides().TryStartById(1008));
  EXPECT_TRUE(log.Has("[GuideManager] TryStartById 失败：未知引导 id=1008"));

  // The seat's step lights the seat's cell with what stands over it whole: the opening task's bubble, whose top the
  // cell's rectangle cut, and the seat's name board.
  {
    Step(2);
    const MainUIView& view = UIManager::Instance().GetUI<MainUI>()->uiView();
    ASSERT_EQ(view.goMainItemGainBox.usedCount(), 1);
    std::vector<Rect> whole = {CellOnScreen(world.clan().centerPos()), view.goMainItemGainBox[0].btnp领取.screenRect()};
    for (int t = 0; t < view.goMainFamilyTokenBox.usedCount(); ++t) {
      if (view.goMainFamilyTokenBox[t].textp家族名.plainText() == world.clan().name() + "家")
        whole.push_back(view.goMainFamilyTokenBox[t].img令牌.screenRect());
    }
    ASSERT_EQ(whole.size(), 3u);
    EXPECT_GT(whole[1].yMax(), whole[0].yMax()) << "the bubble rises above the cell";
    Rect hole = whole[0];
    for (const Rect& part : whole) {
      const float left = std::min(hole.x, part.x);
      const float bottom = std::min(hole.y, part.y);
      hole = {left, bottom, std::max(hole.xMax(), part.xMax()) - left, std::max(hole.yMax(), part.yMax()) - bottom};
    }
    ExpectHoleIs(hole);
  }
  TapIntercept();
  ExpectGuide("点击「旧宅搜藏」，进入旧宅查找可用物品。");
  guides().StopCurrent();
  EXPECT_FALSE(guides().IsRunning());
  EXPECT_FALSE(IsFinished(GuideDefines::Guide_旧宅搜藏));
  // A stopped guide starts again from its first step at the next game-ready event.
  GameReady();
  ExpectGuide("这里是你的家族族宅，世家基业由此开始。");
  guides().StopCurrent();
}

TEST_F(GuideTest, TheFirstYearsGuidesAreFinishedByTapsOnTheRealScreens) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  guides().MarkFinished(GuideDefines::Guide_旧宅搜藏);
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1002>()));

  ExpectGuide("先看本年账本，核对收入与支出。");
  // A widget's step lights the widget, whose rectangle holds the button's label too, which hangs below it.
  ExpectHoleIs(*UIManager::Instance().GetUI<MainUI>()->TryGetYearLedgerButtonRect());
  const engine::Node* label = FindText("账本");
  ASSERT_NE(label, nullptr);
  const Rect hole = LitHole();
  const Rect words = label->screenRect();
  EXPECT_TRUE(hole.Contains({words.center().x, words.y + 1}) && hole.Contains({words.center().x, words.yMax() - 1}));
  TapHole();
  Follow("这里是本年家用汇总，每年都必须满足，今年需要消耗「稻谷」三份。");
  Follow("账本上的家用从哪来呢？打开「家族势力」一看便知。");
  EXPECT_FALSE(IsShown<YearLedgerUI>());
  Follow("展开本家详情。");
  Follow("这是本家本年家用清单。账本上的总消耗，便是各家族势力消耗汇总而来。");
  Follow("供养档次影响家用消耗的高低。");
  Follow("尝试将本家待遇调整为苛刻，艰难时日，咱们勒紧腰带过日子。");
  ExpectGuide("家用从族人的身上来。点开我们的人物，看看我们的特质。");
  {
    // The hole holds the mark that hangs over the portrait's foot, which it cut in half.
    Step(2);
    const Rect lit = LitHole();
    std::vector<Rect> marks;
    const auto walk = [&](const auto& self, const engine::Node& node) -> void {
      if (!node.activeInHierarchy()) return;
      for (const std::string_view mark : {"go离心", "go不满", "go安分", "go忠贞"})
        if (node.name() == mark && node.screenRect().Overlaps(lit)) marks.push_back(node.screenRect());
      for (const engine::Node* child : node.children()) self(self, *child);
    };
    walk(walk, UIManager::Instance().GetUI<FamilyFationUI>()->gameObject());
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(UIUtils::Within(marks[0], lit), marks[0]);
  }
  TapHole();
  // The tap on the lit traits opens the detail of the trait under the finger, as the step says, at once.
  ExpectGuide("人物特质会影响家用；点特质可看详情（有布衣出身时，主要只看家用特质）。");
  {
    const auto& traits = UIManager::Instance().GetUI<RoleUI>()->uiView().goRoleTraitBox;
    ASSERT_GE(traits.usedCount(), 2);
    const int lastTrait = std::any_cast<int>(traits[traits.usedCount() - 1].userData);
    TapAt(traits[traits.usedCount() - 1].rtfClick.screenRect().center());
    Step(2);
    WaitUntil([this] { return IsShown<ToastUI>(); });
    EXPECT_EQ(Find(UIDefines::ToastUI, "text内容").GetString("text"), LinkTrait::GetTraitDesc(lastTrait));
    Tap(UIDefines::ToastUI, "btnp关闭");
  }
  // The sheet is left by its lit back button, and its closing starts the land guide, which closes the faction screen
  // first.
  Follow("特质看过了，点左上角返回。");
  EXPECT_FALSE(IsShown<RoleUI>());
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_账本与特质));
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_买地);
  Follow("既然要满足家用，我们就需要建设产业，但在之前，我们需要先开辟荒地。");
  EXPECT_FALSE(IsShown<FamilyFationUI>());
  Follow("点击「买地」，查看可购买的地块。");
  const int plotsBefore = static_cast<int>(world.clan().posList().size());
  Follow("选中一块相邻的空地，扩张家族领地。");
  Follow("点击购买，将这块地纳入家族。");
  Follow("确认购买，完成扩张。");
  Follow("再购一块相邻空地，让领地连成一片。");
  Follow("点击购买，同样将这块地纳入家族。");
  Follow("确认购买，完成第二次扩张。");
  EXPECT_EQ(static_cast<int>(world.clan().posList().size()), plotsBefore + 2);
  Follow("购地完毕，点击完成返回主界面。");

  // The end of the land guide starts the paddy field's at once.
  Follow("领地既扩，可先营造产业，以供家用。");
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_营造农庄);
  ExpectGuide("先开一片水田，种出稻谷，好应付本年家用。");
  Step(2);
  // The list's cards leave the words no room of their own: a narrower box lay along the paddy field's card over the
  // next one's picture. The list opens a blank after the paddy field's card for them, near no line, over no button,
  // picture or card's border.
  constexpr float kFrameReach = 4;
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::BuildMainUI, kFrameReach), testing::IsEmpty());
  EXPECT_THAT(ButtonsUnderGuideBox(UIDefines::BuildMainUI), testing::IsEmpty());
  EXPECT_THAT(ShapesUnderGuideBox(UIDefines::BuildMainUI), testing::IsEmpty());
  // The tutorial's close button hides no price of the list it points into, and lies beside the tutorial's words: in the
  // header's corner, where pages have their own close, a player took it for the page's.
  const Rect guideClose = Find(UIDefines::ForceGuideUI, "btnpClose").screenRect();
  EXPECT_FALSE(guideClose.Overlaps(Find(UIDefines::BuildMainUI, "textp价格").screenRect()));
  const Rect guideBox = Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect();
  constexpr float kBeside = 40;
  EXPECT_TRUE(guideClose.Overlaps(
      {guideBox.x - kBeside, guideBox.y - kBeside, guideBox.width + 2 * kBeside, guideBox.height + 2 * kBeside}));
  EXPECT_LT(guideClose.yMax(), Find(UIDefines::BuildMainUI, "btnp经营").screenRect().y) << "below the page's tabs";
  TapHole();
  // The spotlight takes in the place button's label, which hangs below its medallion.
  ExpectGuide("确认放置，将水田落在领地之上。");
  Step(2);
  const Rect lit = Find(UIDefines::ForceGuideUI, "rtfGuideAnchor").screenRect();
  const std::optional<Rect> placeLabel = UIUtils::DrawnWords(*dynamic_cast<const engine::Text*>(FindText("放置")));
  ASSERT_TRUE(placeLabel);
  EXPECT_TRUE(lit.Contains({placeLabel->x, placeLabel->y}) && lit.Contains({placeLabel->xMax(), placeLabel->yMax()}));
  TapHole();
  Follow("点开水田，看看它如何经营。");
  EXPECT_TRUE(IsShown<ResourceBuildingUI>());
  // With someone to appoint, the steward guide begins with the steward's post.
  AddClanMember(world.clan(), {.age = 20});
  Follow("升级可多产稻谷。点左上角返回。");
  EXPECT_FALSE(IsShown<ResourceBuildingUI>());
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_应聘管事);
  ExpectGuide("既有良田，府务也需要招人打理。");
  // The hole holds the red dot on the button's corner, which it cut.
  Step(2);
  const engine::Node& dot = Find(UIDefines::MainUI, "reddot家族");
  ASSERT_EQ(dot.children().size(), 1u);
  ASSERT_TRUE(dot.children()[0]->activeInHierarchy());
  EXPECT_EQ(UIUtils::Within(dot.children()[0]->screenRect(), LitHole()), dot.children()[0]->screenRect());
}

// The ledger's step names every good its list asks for, and the first year's words lie clear of the lines they
// explain and of the rest of each screen's words, moving on down or up the page where the place against the target
// holds words: the ledger's production line, the faction screen's count and cards, the sheet's name, the question of
// the land purchase.
TEST_F(GuideTest, TheFirstYearsWordsNameTheWholeListAndLieOverNoLineOfTheScreens) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  guides().MarkFinished(GuideDefines::Guide_旧宅搜藏);
  // A member who came with the opening task and wants milled rice and salted fish besides.
  RoleBasic& member = AddClanMember(world.clan(), {.age = 30});
  for (const int taste : {8017, 8018}) member.AddTrait(taste);
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1002>()));
  Follow("先看本年账本，核对收入与支出。");
  const std::string household =
      "这里是本年家用汇总，每年都必须满足，今年需要消耗「稻谷」三份。另需「精米」两份、「腌鱼」一份。";
  ExpectGuide(household);
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::YearLedgerUI), testing::IsEmpty());
  TapHole();
  Follow("账本上的家用从哪来呢？打开「家族势力」一看便知。");
  for (const char* line : {"展开本家详情。", "这是本家本年家用清单。账本上的总消耗，便是各家族势力消耗汇总而来。",
                           "供养档次影响家用消耗的高低。", "尝试将本家待遇调整为苛刻，艰难时日，咱们勒紧腰带过日子。",
                           "家用从族人的身上来。点开我们的人物，看看我们的特质。"}) {
    ExpectGuide(line);
    EXPECT_THAT(LinesUnderGuideBox(UIDefines::FamilyFationUI), testing::IsEmpty()) << line;
    TapHole();
  }
  FollowTraitsThroughLandPurchase(Kept::Lines);
}

// Nor do they lie across a card's or a dialog's border or over an icon or a face, where the screen has room clear of
// them: the opening task's items, the faction screen's cards and its household's goods, the sheet's portrait, the land
// purchase's question, the picker's cards.
TEST_F(GuideTest, TheFirstYearsWordsCrossNoCardsBorderAndHideNoIcon) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1001>()));
  Follow("这里是你的家族族宅，世家基业由此开始。");
  Follow("点击「旧宅搜藏」，进入旧宅查找可用物品。");
  // Nor does the guide's close button lie half on the dialog's frame, where it reads as the dialog's own.
  const auto shapesUnderClose = [this] {
    return ShapesUnder(UIManager::Instance().GetUI(UIDefines::GameTaskPreparationUI)->gameObject(),
                       Find(UIDefines::ForceGuideUI, "btnpClose").screenRect());
  };
  ExpectGuide("选择一名族人，派他前往。");
  EXPECT_THAT(ShapesUnderGuideBox(UIDefines::GameTaskPreparationUI), testing::IsEmpty());
  EXPECT_THAT(shapesUnderClose(), testing::IsEmpty());
  // Nor on the heading of the goods below, whose rule it lay on just past the heading's word: beside the slot it lies
  // over nothing.
  const engine::Node* goods = FindText("可得");
  ASSERT_NE(goods, nullptr);
  ASSERT_NE(goods->parent(), nullptr);
  EXPECT_FALSE(Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect().Overlaps(goods->parent()->screenRect()));
  TapHole();
  // The picker's row spans the screen: the hand presses at it whole on the screen, not cut at its side.
  ExpectGuide("确认选择此人。");
  ExpectTapShownOn(true);
  EXPECT_THAT(LinesUnderHand(UIDefines::RoleSelectPerfectUI), testing::IsEmpty()) << "nor on its words";
  TapHole();
  ExpectGuide("准备完成，确认派遣。");
  EXPECT_THAT(ShapesUnderGuideBox(UIDefines::GameTaskPreparationUI), testing::IsEmpty());
  EXPECT_THAT(shapesUnderClose(), testing::IsEmpty());
  guides().StopCurrent();
  UIManager::Instance().Close<GameTaskPreparationUI>();
  Step(2);

  guides().MarkFinished(GuideDefines::Guide_旧宅搜藏);
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1002>()));
  Follow("先看本年账本，核对收入与支出。");
  Follow("这里是本年家用汇总，每年都必须满足，今年需要消耗「稻谷」三份。");
  Follow("账本上的家用从哪来呢？打开「家族势力」一看便知。");
  for (const char* line : {"展开本家详情。", "这是本家本年家用清单。账本上的总消耗，便是各家族势力消耗汇总而来。",
                           "供养档次影响家用消耗的高低。"}) {
    ExpectGuide(line);
    EXPECT_THAT(ShapesUnderGuideBox(UIDefines::FamilyFationUI), testing::IsEmpty()) << line;
    TapHole();
  }
  Follow("尝试将本家待遇调整为苛刻，艰难时日，咱们勒紧腰带过日子。");
  Follow("家用从族人的身上来。点开我们的人物，看看我们的特质。");
  FollowTraitsThroughLandPurchase(Kept::Shapes);
}

// The first year's last guide does not leave the player on the faction screen with nothing said: it lights the way
// back, then the building mission whose reward waits, and says which of the household's goods are still short and
// that the year's end buys them.
TEST_F(GuideTest, TheFirstYearsLastGuideEndsOnTheMissionsRewardAndTheGoodsStillShort) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  // An outer branch above the servants', as the opening task brings one, puts the servants' costs at the page's foot.
  AddBranch(world.clan(), "冯", {30});
  SettleGuideRefugees();
  AddBuilding(&world.clan(), GuideDefines::BuildId_水田);
  LeaderOf(world.clan()).AddTrait(8017);
  // The field's harvest covers the rice; the milled rice is bought at the year's end.
  const std::string shortGoods = "家用还缺「精米」两份：点「下一年」时，账本会照价采买补齐。";
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1006>()));
  Follow("新安置的仆家，供养方式与本家不同。打开「家族势力」一看便知。");
  Follow("展开这户仆家。");
  // The costs open at the page's foot: they are brought up, and the words go below them, not over the tiers above.
  ExpectGuide("仆家需要以铜币支付年俸与伙食。");
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::FamilyFationUI), testing::IsEmpty());
  // Nor over the faces of the branch's key members below.
  EXPECT_THAT(ButtonsUnderGuideBox(UIDefines::FamilyFationUI), testing::IsEmpty());
  TapHole();
  // The branch seen folds again, and the way back finds room below the rows, over none of the page's count or cards.
  ExpectGuide("仆家看过了，点左上角返回。");
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::FamilyFationUI), testing::IsEmpty());
  EXPECT_THAT(ShapesUnderGuideBox(UIDefines::FamilyFationUI), testing::IsEmpty());
  TapHole();
  EXPECT_FALSE(IsShown<FamilyFationUI>());
  const int copper = ItemManager::Instance().copper();
  // The tap reaches the mission itself, which pays.
  Follow("营造任务「开垦一块水田」已完成，点此领取100铜币。" + shortGoods);
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_EQ(ItemManager::Instance().copper(), copper + 100);
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_账本家用变动));
}

// A player who leaves the way back by the overlay's ✕ keeps the screen; the next guide starts as he closes it.
TEST_F(GuideTest, AWayBackLeftByTheCloseButtonLetsTheScreensClosingStartTheNextGuide) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  for (int id : {1001, 1002}) guides().MarkFinished(id);
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1003>()));
  for (const char* line :
       {"既然要满足家用，我们就需要建设产业，但在之前，我们需要先开辟荒地。", "点击「买地」，查看可购买的地块。",
        "选中一块相邻的空地，扩张家族领地。", "点击购买，将这块地纳入家族。", "确认购买，完成扩张。",
        "再购一块相邻空地，让领地连成一片。", "点击购买，同样将这块地纳入家族。", "确认购买，完成第二次扩张。",
        "购地完毕，点击完成返回主界面。", "领地既扩，可先营造产业，以供家用。",
        "先开一片水田，种出稻谷，好应付本年家用。", "确认放置，将水田落在领地之上。", "点开水田，看看它如何经营。"}) {
    Follow(line);
  }
  ExpectGuide("升级可多产稻谷。点左上角返回。");
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); }, 2);
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_营造农庄));
  ASSERT_TRUE(IsShown<ResourceBuildingUI>());
  Step(30);
  EXPECT_FALSE(guides().IsRunning());

  AddClanMember(world.clan(), {.age = 20});
  Tap(UIDefines::ResourceBuildingUI, "btnp关闭");
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_应聘管事);
  ExpectGuide("既有良田，府务也需要招人打理。");
  guides().StopCurrent();
}

// On land with no free cell the place button is refused, with a tip that the guide would hide: the guide says why
// itself and ends, leaving the player in the placing to buy land.
TEST_F(GuideTest, ThePaddyFieldGuideSaysSoWhenTheLandHasNoFreeCell) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  for (int id : {1001, 1002, 1003}) guides().MarkFinished(id);
  const Refusal noRoom = MapProtocol::NoRoomReason(GuideDefines::BuildId_水田);
  ASSERT_TRUE(noRoom.has_value());
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1004>()));
  Follow("领地既扩，可先营造产业，以供家用。");
  Follow("先开一片水田，种出稻谷，好应付本年家用。");
  Follow(*noRoom + "。");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_营造农庄));
  EXPECT_TRUE(IsShown<MapEditorUI>());
}

// A player who leaves the land guide by its close button while still buying land meets the building guide as he
// finishes, not only when the game is next loaded.
TEST_F(GuideTest, TheBuildingGuideFollowsALandGuideLeftWhileBuyingLand) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  for (int id : {1001, 1002}) guides().MarkFinished(id);
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1003>()));
  for (const char* line :
       {"既然要满足家用，我们就需要建设产业，但在之前，我们需要先开辟荒地。", "点击「买地」，查看可购买的地块。",
        "选中一块相邻的空地，扩张家族领地。", "点击购买，将这块地纳入家族。", "确认购买，完成扩张。",
        "再购一块相邻空地，让领地连成一片。", "点击购买，同样将这块地纳入家族。", "确认购买，完成第二次扩张。"}) {
    Follow(line);
  }
  // The last step left by its close button, as a player who reads it as leaving the tutorial does.
  ExpectGuide("购地完毕，点击完成返回主界面。");
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); }, 2);
  ASSERT_TRUE(IsFinished(GuideDefines::Guide_买地));
  ASSERT_TRUE(IsShown<MapEditorUI>());
  EXPECT_FALSE(guides().IsRunning());

  UIManager::Instance().Close<MapEditorUI>();
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_营造农庄);
  ExpectGuide("领地既扩，可先营造产业，以供家用。");
  guides().StopCurrent();
}

// A step that only waits for a tap goes on from its words as from its target; one that waits for the target's own
// answer does not, since its words ask for that.
TEST_F(GuideTest, TheWordsOfAStepThatWaitsForATapGoOn) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  guides().MarkFinished(GuideDefines::Guide_旧宅搜藏);
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1002>()));

  ExpectGuide("先看本年账本，核对收入与支出。");
  // The hand at 账本 lay on the name of 定位 above it, with the box below.
  EXPECT_THAT(LinesUnderHand(UIDefines::MainUI), testing::IsEmpty());
  Step(2);
  TapAt(FindText("先看本年账本，核对收入与支出。")->screenRect().center());
  Step(2);
  EXPECT_FALSE(IsShown<YearLedgerUI>());
  ExpectGuide("先看本年账本，核对收入与支出。");
  TapHole();
  const auto tapWords = [this](const std::string& line) {
    ExpectGuide(line);
    Step(2);
    TapAt(FindText(line)->screenRect().center());
    Step(2);
  };
  tapWords("这里是本年家用汇总，每年都必须满足，今年需要消耗「稻谷」三份。");
  Follow("账本上的家用从哪来呢？打开「家族势力」一看便知。");
  Follow("展开本家详情。");
  tapWords("这是本家本年家用清单。账本上的总消耗，便是各家族势力消耗汇总而来。");
  tapWords("供养档次影响家用消耗的高低。");
  ExpectGuide("尝试将本家待遇调整为苛刻，艰难时日，咱们勒紧腰带过日子。");
  guides().StopCurrent();
}

TEST_F(GuideTest, TheStewardGuideSettlesRefugeesAndAppointsAServantByTaps) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  // The old butler's child, who takes the post.
  const RoleBasic& child = AddClanMember(world.clan(), {.age = 20});
  for (int id : {1001, 1002, 1003, 1004}) guides().MarkFinished(id);
  guides().TryStartGuide1005();
  ASSERT_EQ(guides().RunningGuideId(), GuideDefines::Guide_应聘管事);

  Follow("既有良田，府务也需要招人打理。");
  Follow("请您先打开内务编制。");
  Follow("任命旧管家的孩子作为新一任管家。");
  // The tap chose no one itself: the guide says on the steward's own row who took the post, and how the player keeps
  // the posts he fills from the steward's yearly rearranging.
  Follow(NewButlerWords(child));
  EXPECT_EQ(DomesticStaffHelper::GetAssigneeRoleId(DomesticStaffDefines::PostId_管家, 0), child.id());
  Follow("家族领地附近，似乎来了一伙流民。");
  const int before = world.clan().GetAliveRoleCount();
  Follow("招纳一户逃荒至此的流民来吧。");
  Follow("确认安置。");
  // The hand that shows where to tap hides none of the words round the slot, the dropdown and the row: it lay on the
  // card's 清洁度, the dropdown's 全部 and the end of the list's note.
  ExpectGuide("流民已安顿，点此处任命杂役。");
  EXPECT_THAT(LinesUnderHand(UIDefines::FamilyDomesticStaffUI), testing::IsEmpty());
  TapHole();
  EXPECT_GT(world.clan().GetAliveRoleCount(), before);
  Follow("顺便教你如何使用筛选功能。");
  // The tutorial's close button keeps off the filter's own close and its apply button.
  for (const char* line : {"将「世家」设为「否」，只看非世家子弟。", "应用筛选，查看符合条件的族人。"}) {
    ExpectGuide(line);
    Step(2);
    const Rect close = Find(UIDefines::ForceGuideUI, "btnpClose").screenRect();
    for (const char* key : {"btnpClose", "btnp应用筛选"}) {
      EXPECT_FALSE(close.Overlaps(Find(UIDefines::RoleSelectFilterUI, key).screenRect())) << line << " " << key;
    }
    EXPECT_THAT(LinesUnderHand(UIDefines::RoleSelectFilterUI), testing::IsEmpty()) << line;
    TapHole();
  }
  ExpectGuide("将此人任为杂役。");
  EXPECT_THAT(LinesUnderHand(UIDefines::RoleSelectPerfectUI), testing::IsEmpty());
  TapHole();
  // The servants' row fills the posts' card, and the next card lay under the words: the list opens a blank for them
  // after the lit card, and closes it when the step is done.
  ExpectGuide("杂役负责府内清洁，达标可提升族人好感。");
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::FamilyDomesticStaffUI), testing::IsEmpty());
  EXPECT_THAT(ShapesUnderGuideBox(UIDefines::FamilyDomesticStaffUI), testing::IsEmpty());
  const engine::Node& posts =
      dynamic_cast<engine::ScrollArea&>(Find(UIDefines::FamilyDomesticStaffUI, "scroll编制")).content();
  const float opened = posts.size().y;
  TapHole();
  ExpectGuide("府务已安排妥当，点左上角返回。");
  EXPECT_LT(posts.size().y, opened);
  EXPECT_LT(HoleUnderHand(), 0.5f) << "the way back's arrow in sight";
  // Closing the household posts by their lit back button starts the servant branch's guide.
  TapHole();
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_应聘管事));
  EXPECT_FALSE(IsShown<FamilyDomesticStaffUI>());
  Follow("新安置的仆家，供养方式与本家不同。打开「家族势力」一看便知。");
  Follow("展开这户仆家。");
  Follow("仆家需要以铜币支付年俸与伙食。");
  Follow("仆家看过了，点左上角返回。家用还缺「稻谷」三份：点「下一年」时，账本会照价采买补齐。");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_账本家用变动));

  // The filter it taught was for that one list: the next picker opens with its caller's query, not 世家=否.
  UIManager::Instance().Show<RoleSelectPerfectUI>({});
  const std::optional<RoleListQueryParam> query =
      UIManager::Instance().GetUI<RoleSelectPerfectUI>()->uiView().goRoleSelectGeneralBox.GetQueryParam();
  ASSERT_TRUE(query.has_value());
  EXPECT_FALSE(query->isEstateFamily.has_value());
}

// The servant branch's guide points at a button of the main screen: while the clan screen still covers it, the guide
// waits for the player to close that screen rather than point through it.
TEST_F(GuideTest, TheServantBranchGuideWaitsForTheClanScreenToClose) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  SettleGuideRefugees();
  Open<MyFamilyMainUI>();
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1006>()));
  Step(30);
  EXPECT_FALSE(IsShown<ForceGuideUI>());
  Tap(UIDefines::MyFamilyMainUI, "btnp关闭");
  Follow("新安置的仆家，供养方式与本家不同。打开「家族势力」一看便知。");
  EXPECT_TRUE(IsShown<FamilyFationUI>());
  guides().StopCurrent();
}

// A step left by its ✕ opens no screen: a guide whose next step waits for that screen ends there, rather than hold
// every later guide until the player happens to open it.
TEST_F(GuideTest, AGuideLeftByItsCloseButtonEndsAndLetsTheNextOneRun) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  SettleGuideRefugees();
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1006>()));
  ExpectGuide("新安置的仆家，供养方式与本家不同。打开「家族势力」一看便知。");
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); }, 2);
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_账本家用变动));
  EXPECT_TRUE(guides().TryStart(std::make_unique<Guide1002>()));
  guides().StopCurrent();
}

// A clan that settled its refugees before the guide came, up to its servant households' cap, goes on to appointing
// one of them: a refused recruiting would hold the guide for ever.
TEST_F(GuideTest, TheStewardGuideStepsPastRefugeesThatTheClanHasNoRoomFor) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  const RoleBasic& child = AddClanMember(world.clan(), {.age = 20});
  for (int id : {1001, 1002, 1003, 1004}) guides().MarkFinished(id);
  SettleGuideRefugees();
  ASSERT_TRUE(FamilyFactionServantCostHelper::IsServantHouseholdAtCap());
  guides().TryStartGuide1005();

  Follow("既有良田，府务也需要招人打理。");
  Follow("请您先打开内务编制。");
  Follow("任命旧管家的孩子作为新一任管家。");
  Follow(NewButlerWords(child));
  ExpectGuide("流民已安顿，点此处任命杂役。");
  guides().StopCurrent();
}

// The tutorial's steward is taken from the seat he held: the word says which seat it left empty.
TEST_F(GuideTest, TheStewardGuideSaysWhichSeatItsStewardLeft) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  const RoleBasic& husband = AddClanMember(world.clan(), {.age = 20});
  for (int id : {1001, 1002, 1003, 1004}) guides().MarkFinished(id);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_商运领队, husband.id()));
  const std::string seat = RoleDutyHelper::GetDisplayText(&husband);
  guides().TryStartGuide1005();

  Follow("既有良田，府务也需要招人打理。");
  Follow("请您先打开内务编制。");
  Follow("任命旧管家的孩子作为新一任管家。");
  ExpectGuide(
      husband.fullName() + "已接任管家，原任的「" + seat +
      "」暂且空缺。往后每年开春，管家会照各人所长重排府中岗位；想让谁留在原职，在其岗位上点「锁定」即可；锁定之后"
      "按钮改作「解锁」，再点便放开。");
  EXPECT_THAT(seat, testing::HasSubstr("商运领队"));
  EXPECT_TRUE(DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_商运领队).empty());
  guides().StopCurrent();
}

// Started again as a slot loads, the guide teaches only what is left to do, and a step closed by its ✕ ends it, since
// the next step would wait for ever for the screen that the closed one never opened.
TEST_F(GuideTest, TheStewardGuideSkipsAStewardAlreadyAppointedAndEndsOnAClosedStep) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  const RoleBasic& steward = AddClanMember(world.clan(), {.age = 20});
  for (int id : {1001, 1002, 1003, 1004}) guides().MarkFinished(id);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, steward.id()));
  guides().TryStartGuide1005();

  ExpectGuide("家族领地附近，似乎来了一伙流民。");
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_应聘管事));
}

// A clan whose old steward's child is gone has nobody to make steward: the guide does not wait years for a member
// while its trigger may never come again, but goes on to the refugees and to appointing one of them, and the servant
// branch's guide follows it.
TEST_F(GuideTest, TheStewardGuideInAClanOfOneGoesOnToTheRefugeesAndAServantFromThem) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  for (int id : {1001, 1002, 1003, 1004}) guides().MarkFinished(id);
  // A child cannot take the post.
  AddClanMember(world.clan(), {.age = 6});
  // As the second year opens it.
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::ButlerMain);
  guides().TryStartGuide1005();
  ASSERT_EQ(guides().RunningGuideId(), GuideDefines::Guide_应聘管事);

  Follow("家族领地附近，似乎来了一伙流民。");
  Follow("招纳一户逃荒至此的流民来吧。");
  Follow("确认安置。");
  Follow("流民已安顿，点此处任命杂役。");
  Follow("顺便教你如何使用筛选功能。");
  Follow("将「世家」设为「否」，只看非世家子弟。");
  Follow("应用筛选，查看符合条件的族人。");
  // The filtered list holds the refugee the guide points at.
  EXPECT_THAT(FindText("共 1 名角色"), testing::NotNull());
  Follow("将此人任为杂役。");
  Follow("杂役负责府内清洁，达标可提升族人好感。");
  EXPECT_EQ(DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_家仆).size(), 1U);
  EXPECT_TRUE(DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_管家).empty());
  Follow("府务已安排妥当，点左上角返回。");
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_应聘管事));
  ExpectGuide("新安置的仆家，供养方式与本家不同。打开「家族势力」一看便知。");
  guides().StopCurrent();
}

// In the first year a clan without a steward has its steward's screen still shut: the guide ends rather than point at
// a button that is not there, and the servant branch's guide is free to follow.
TEST_F(GuideTest, TheStewardGuideWithNobodyToAppointInTheFirstYearEnds) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  for (int id : {1001, 1002, 1003, 1004}) guides().MarkFinished(id);
  ASSERT_FALSE(ButlerMainFeatureHelper::IsUnlocked());
  guides().TryStartGuide1005();
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_应聘管事));

  // With no refugees settled there is no servant branch to show: its guide ends without lighting the faction button,
  // whose screen it would leave with nothing lit.
  Open<FamilyDomesticStaffUI>();
  Tap(UIDefines::FamilyDomesticStaffUI, "btnpClose");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_账本家用变动));
  EXPECT_FALSE(IsShown<ForceGuideUI>());
}

// The house servant's lesson needs a man of the servant households free for the post: with the only one on another
// duty the picker would list nobody, and the guide ends before it.
TEST_F(GuideTest, TheStewardGuideTeachesNoHouseServantWhenThePickerWouldBeEmpty) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  for (int id : {1001, 1002, 1003, 1004}) guides().MarkFinished(id);
  SettleGuideRefugees();
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(world.clan().familyId())) {
    if (role->isAdult() && role->isMale() && role->id() != world.clan().leaderId()) {
      ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_车夫, role->id()));
    }
  }
  guides().TryStartGuide1005();
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_应聘管事));
  EXPECT_FALSE(IsShown<FamilyDomesticStaffUI>());
}

// The tax guide is started only by its event's node: asked for while another guide runs, it follows that guide.
TEST_F(GuideTest, TheTaxGuideAskedForWhileAnotherRunsStartsWhenThatOneEnds) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  ASSERT_EQ(guides().RunningGuideId(), GuideDefines::Guide_旧宅搜藏);
  const LogCapture log;
  EXPECT_FALSE(guides().TryStartById(GuideDefines::Guide_田产入籍));
  EXPECT_TRUE(log.Has("[GuideManager] 已有引导 1001 在执行，1007 待其结束后启动"));
  guides().StopCurrent();
  ASSERT_TRUE(guides().TryStart(std::make_unique<InstantGuide>(GuideDefines::Guide_旧宅搜藏)));
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_田产入籍);
  ExpectGuide("朝廷留意到咱们开辟荒田，从今年起，须向朝廷纳税。");
  guides().StopCurrent();
}

TEST_F(GuideTest, TheOfficesGuideStartsWithTheBreakthroughAndIntroducesEachOfficeInTurn) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  FamilyManager::Instance().ModifyPlayerInfluence(60);
  Open<MyFamilyMainUI>();
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp突破门第"));
  TapText("确定");
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_寒门职司);
  // The first step waits for a tap on the lit offices, which its words do not ask for: the hand shows it.
  ExpectGuide("寒门既立，可设职司，分掌族中六艺。");
  ExpectTapShownOn(true);
  const Rect offices = LitHole();
  EXPECT_EQ(offices, *UIManager::Instance().GetUI<MyFamilyMainUI>()->TryGetOfficeAreaRect());
  TapHole();
  ExpectGuide("礼伯掌管礼仪交际，提高 NPC 对本族的好感。");
  ExpectTapShownOn(false);
  for (const char* line : {"礼伯掌管礼仪交际，提高 NPC 对本族的好感。", "乐正掌管婚嫁礼乐，提高结婚相关分数。",
                           "射尉掌管族中武备，提高行动力上限。", "舆御掌管车舆拓地，提高土地占有上限。",
                           "书史掌管典籍研习，增加科研点数。", "数吏掌管账簿筹策，提高事务判定分数。"}) {
    ExpectGuide(line);
    // Each office's card is lit whole, none cut at the foot of the list.
    const Rect hole = Find(UIDefines::ForceGuideUI, "rtfGuideAnchor").screenRect();
    const Rect list = Find(UIDefines::FamilyOfficeUI, "sv职司").screenRect();
    EXPECT_GE(hole.y, list.y) << line;
    EXPECT_LE(hole.yMax(), list.yMax()) << line;
    // The words lie in a blank the list opens after the lit card, the last one's too, over no card that is not lit.
    EXPECT_THAT(ButtonsUnderGuideBox(UIDefines::FamilyOfficeUI), testing::IsEmpty()) << line;
    EXPECT_THAT(LinesUnderGuideBox(UIDefines::FamilyOfficeUI), testing::IsEmpty()) << line;
    EXPECT_THAT(ShapesUnderGuideBox(UIDefines::FamilyOfficeUI), testing::IsEmpty()) << line;
    EXPECT_FALSE(Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect().Overlaps(hole)) << line;
    TapHole();
  }
  Follow("职司之外，还可研习科技。先打开「更多」。");
  Follow("点「科研」，查看可研究的科技树。");
  Follow("安排一位书吏，可每年自动获得科研点数。");
  // The line names the button by what it says. The offices opened over the research page, whose list lay under
  // theirs: the blank opens in the offices' list, and the words lie over no other office's card.
  ExpectGuide("点击「安排」，为书史委派合适的族人。");
  EXPECT_EQ(Find(UIDefines::FamilyOfficeUI, "btnp安排", 4).GetString("text"), "安排");
  ASSERT_TRUE(IsShown<ScienceMainUI>());
  EXPECT_THAT(ButtonsUnderGuideBox(UIDefines::FamilyOfficeUI), testing::IsEmpty());
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::FamilyOfficeUI), testing::IsEmpty());
  EXPECT_THAT(ShapesUnderGuideBox(UIDefines::FamilyOfficeUI), testing::IsEmpty());
  Follow("点击「安排」，为书史委派合适的族人。");
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsShown<RoleSelectPerfectUI>());
}

// Where every grown member already holds a duty, the picker opens empty, and the guide points to the toggle that
// lists them.
TEST_F(GuideTest, TheOfficesGuidePointsToTheMembersOnDutyWhenThePickerOpensEmpty) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  for (const RoleId id : world.clan().aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role->isAdult() && !role->hasDuty()) {
      ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_车夫, id));
    }
  }
  FamilyManager::Instance().ModifyPlayerInfluence(60);
  Open<MyFamilyMainUI>();
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp突破门第"));
  TapText("确定");
  Follow("寒门既立，可设职司，分掌族中六艺。");
  for (const char* line : {"礼伯掌管礼仪交际，提高 NPC 对本族的好感。", "乐正掌管婚嫁礼乐，提高结婚相关分数。",
                           "射尉掌管族中武备，提高行动力上限。", "舆御掌管车舆拓地，提高土地占有上限。",
                           "书史掌管典籍研习，增加科研点数。", "数吏掌管账簿筹策，提高事务判定分数。",
                           "职司之外，还可研习科技。先打开「更多」。", "点「科研」，查看可研究的科技树。",
                           "安排一位书吏，可每年自动获得科研点数。", "点击「安排」，为书史委派合适的族人。"}) {
    Follow(line);
  }
  const std::string line = "族人都已有职司在身。点「含任职者」一并列出，再选一位书艺出众的族人调任书史。";
  ExpectGuide(line);
  Follow(line);
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  EXPECT_TRUE(Find(UIDefines::RoleSelectPerfectUI, "btnp包含已工作").GetBool("selected"));
}

TEST_F(GuideTest, AScriptThatEndsAtOnceIsFinishedAndLeavesTheManagerToTheGuideItStarted) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().StopCurrent();
  ASSERT_TRUE(guides().TryStart(std::make_unique<InstantGuide>(GuideDefines::Guide_旧宅搜藏)));
  EXPECT_FALSE(guides().IsRunning());
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_旧宅搜藏));

  // The land guide's end starts the paddy field's, whose record stays.
  guides().MarkFinished(GuideDefines::Guide_账本与特质);
  ASSERT_TRUE(guides().TryStart(std::make_unique<InstantGuide>(GuideDefines::Guide_买地)));
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_营造农庄);
  ExpectGuide("领地既扩，可先营造产业，以供家用。");
  guides().StopCurrent();
  EXPECT_FALSE(guides().IsRunning());
  EXPECT_FALSE(IsShown<ForceGuideUI>());
}

TEST_F(GuideTest, TheTaxGuideLeadsFromTheLedgerToTheCourtOrderAndAMarketThatSellsTheFarmsSpecialty) {
  const PlayingWorld world(*this, {.guideEnabled = true});
  guides().StopCurrent();
  // Raw goods of several kinds, as a second year has: the ledger's lists grow and its tax rows reach its foot.
  for (const int kind : {3001000, 3002000, 3003000, 3005000}) AddBuilding(&world.clan(), kind);
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  // As an event graph's start-guide node does.
  ASSERT_TRUE(guides().TryStartById(GuideDefines::Guide_田产入籍));

  Follow("朝廷留意到咱们开辟荒田，从今年起，须向朝廷纳税。");
  // The tax rows at the list's foot are brought into its view, and the summary under the list is not lit with them.
  ExpectGuide("这便是税收，每年都要按时缴纳。");
  Step(5);
  const Rect hole = Find(UIDefines::ForceGuideUI, "rtfGuideAnchor").screenRect();
  const Rect list = Find(UIDefines::YearLedgerUI, "scroll账本").screenRect();
  EXPECT_GE(hole.y, list.y - 1);
  EXPECT_LE(hole.yMax(), list.yMax() + 1);
  EXPECT_GE(hole.height, Find(UIDefines::YearLedgerUI, "go税收").screenRect().height - 1) << "every tax row in view";
  // The words lay over the summary of the year's purchase under the list.
  const Rect box = Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect();
  int summaryLines = 0;
  for (const std::string& line : VisibleTexts()) {
    if (line.find("采买") == std::string::npos) continue;
    const auto* text = dynamic_cast<const engine::Text*>(FindText(line));
    const std::optional<Rect> drawn = text != nullptr ? UIUtils::DrawnWords(*text) : std::nullopt;
    if (!drawn) continue;
    ++summaryLines;
    EXPECT_FALSE(box.Overlaps(*drawn)) << line;
  }
  EXPECT_GT(summaryLines, 0);
  // Nor over the section's own heading, which says what the rows are and when they are paid, nor over the sale rows
  // above it: a box of one line finds room between a row's good and its price.
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::YearLedgerUI), testing::IsEmpty());
  Follow("这便是税收，每年都要按时缴纳。");
  Follow("除此之外，还要其他订单要求。");
  Follow("点开「事务」，查看朝廷相关安排。");
  Follow("从今年起须定时向朝廷纳贡；若未完成，会受到惩罚，本次订单朝廷要求我们上供1份胭脂米。");
  Follow("纳贡所需珍品，可以通过建筑产出。");
  // The farm's card is lit whole: the words lie under it over the next card's picture, clear of its name.
  ExpectGuide("修建一座农庄，可产出该珍品。");
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::BuildMainUI), testing::IsEmpty());
  EXPECT_THAT(ButtonsUnderGuideBox(UIDefines::BuildMainUI), testing::IsEmpty());
  TapHole();
  Follow("也可以购买，这座集市在贩卖胭脂米，点开看看。");
  ExpectGuide("进入物资交易。");
  {
    // The box lies a little off the hole, whose edge its frame covered when set against it.
    Step(2);
    const Rect box = Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect();
    const Rect lit = LitHole();
    EXPECT_FALSE(Rect(box.x - 6, box.y - 6, box.width + 12, box.height + 12).Overlaps(lit));
  }
  TapHole();
  // Beside the lit good, clear of the empty bag's caption above it and of the buttons below.
  ExpectGuide("此处可购入胭脂米，以备朝廷纳贡之需，祝你游戏之旅顺利！");
  EXPECT_THAT(LinesUnderGuideBox(UIDefines::MarketTradeUI), testing::IsEmpty());
  EXPECT_THAT(ButtonsUnderGuideBox(UIDefines::MarketTradeUI), testing::IsEmpty());
  TapHole();
  WaitUntil([] { return !GuideManager::Instance().IsRunning(); });
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_田产入籍));
  EXPECT_TRUE(IsShown<MarketTradeUI>());
}

// The land enters the county's books at the end of its task, and from then on it is taxed and the tax guide explains.
TEST_F(GuideTest, TheLandRegistrationPlayedToItsEndUnlocksTheTaxAndStartsItsGuide) {
  const PlayingWorld world(*this, {.guideEnabled = true});
  guides().StopCurrent();
  const FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
  ASSERT_NE(GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍), nullptr);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  Tap(UIDefines::MainUI, "btnp领取");
  ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
  Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  TapText("开始");
  ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
  const auto tapOn = [this] {
    for (int i = 0; i < 20 && !UIManager::Instance().GetUI<GameTaskNarrativeUI>()->isDone() && !Sees("<-- 请选择 -->");
         ++i) {
      Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
    }
  };
  tapOn();
  EXPECT_FALSE(unlocks.IsUnlocked(FeatureUnlockDefines::AnnualTax)) << "the land is not registered yet";
  TapText("据理力争");
  tapOn();
  ASSERT_TRUE(UIManager::Instance().GetUI<GameTaskNarrativeUI>()->isDone());
  EXPECT_TRUE(unlocks.IsUnlocked(FeatureUnlockDefines::AnnualTax));
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_田产入籍);
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");

  Follow("朝廷留意到咱们开辟荒田，从今年起，须向朝廷纳税。");
  ASSERT_TRUE(IsShown<YearLedgerUI>());
  ExpectGuide("这便是税收，每年都要按时缴纳。");
  // Nothing is sold yet, so the commerce tax is nought, and the poll tax is not levied: rows of nought are left out.
  EXPECT_TRUE(Sees("田赋"));
  EXPECT_FALSE(Sees("丁赋"));
  EXPECT_FALSE(Sees("课利"));
  guides().StopCurrent();
}

// Left to lapse, the task ends at a year's end; the guide waits for the clouds and the year's popups.
TEST_F(GuideTest, ALapsedLandRegistrationStartsTheTaxGuideOnceTheNewYearHasSettled) {
  const PlayingWorld world(*this, {.guideEnabled = true});
  guides().StopCurrent();
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 5000);
  ASSERT_NE(GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍), nullptr);
  while (!guides().IsRunning() && CurrentTurn() < 6) {
    Tap(UIDefines::MainUI, "btnp下一回合");
    while (IsShown<NotifyUI>()) TapText("下一年");
    if (IsShown<YearLedgerUI>()) {
      TapText("采买并跨年");
      if (Sees("确定")) TapText("确定");
    }
    WaitUntil([] { return !UIManager::Instance().GetUI<TurnCloudUI>()->IsCloudCovering(); });
    if (!guides().IsRunning()) PlayOutAfterClouds(*this);
  }
  EXPECT_TRUE(FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::AnnualTax));
  ASSERT_EQ(guides().RunningGuideId(), GuideDefines::Guide_田产入籍);
  EXPECT_FALSE(IsShown<ForceGuideUI>()) << "the year's own popups come first";
  PlayOutAfterClouds(*this);
  Follow("朝廷留意到咱们开辟荒田，从今年起，须向朝廷纳税。");
  EXPECT_TRUE(IsShown<YearLedgerUI>());
  guides().StopCurrent();
}

TEST_F(GuideTest, AShowStepWaitsNinetyFramesForItsTargetAndIsSkippedWithoutIt) {
  const PlayingWorld world(*this);
  int tries = 0;
  const GuideTargetGetter late = [&tries]() -> std::optional<Rect> {
    return ++tries >= 10 ? std::optional(Rect{100, 100, 200, 100}) : std::nullopt;
  };
  bool callerClosed = false;
  bool stepDone = false;
  RoutineHandle step = StartRoutine(RoutineOf([&]() -> Routine {
    co_await ForceGuideRoutine::ShowUntil(late, "稍候", [] { return false; });
    stepDone = true;
  }));
  Step(8);
  EXPECT_EQ(tries, 9);
  EXPECT_FALSE(UIManager::Instance().IsUIShow<ForceGuideUI>());
  ExpectGuide("稍候");
  UIManager::Instance().GetUI<ForceGuideUI>()->uiParam()->onClosed = [&callerClosed] { callerClosed = true; };
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  Step();
  EXPECT_TRUE(stepDone);
  EXPECT_FALSE(callerClosed);

  const LogCapture log;
  bool skipped = false;
  step = StartRoutine(RoutineOf([&]() -> Routine {
    co_await ForceGuideRoutine::ShowUntil([]() -> std::optional<Rect> { return std::nullopt; }, "无处", nullptr);
    skipped = true;
  }));
  Step(89);
  EXPECT_FALSE(skipped);
  Step(2);
  EXPECT_TRUE(skipped);
  EXPECT_TRUE(log.Has("[ForceGuideRoutine] WaitTarget 超时：getTarget 仍为 null"));
  EXPECT_TRUE(log.Has("[ForceGuideRoutine] Show 失败：getTarget 返回 null"));
  EXPECT_FALSE(IsShown<ForceGuideUI>());
}

// The close button lies in the guide box's corner, beside its words and off them, its target and the words' 轻触继续,
// wherever the box goes: set apart, it stood against a page's own buttons or across the screen from a box at the top.
// Over an empty stretch of the map the laid-out box lay clear only far up from 更多, loose on the map: a narrower box
// lies against the button instead.
TEST_F(GuideTest, TheWordsLieNearTheirTargetWhereANarrowerBoxIsClear) {
  const PlayingWorld world(*this);
  MapScene* scene = MapScene::Current();
  ASSERT_NE(scene, nullptr);
  scene->cameraMovement().SetCameraPositionAndZoom(TileMapUtils::GetWorldPositionFromGrid({40, 40}), 3);
  Step(2);
  const MainUI* main = UIManager::Instance().GetUI<MainUI>();
  bool done = false;
  RoutineHandle step = StartRoutine(RoutineOf([main, &done]() -> Routine {
    co_await ForceGuideRoutine::ShowUntil([main] { return main->TryGetMoreButtonRect(); },
                                          "职司之外，还可研习科技。先打开「更多」。", nullptr);
    done = true;
  }));
  ExpectGuide("职司之外，还可研习科技。先打开「更多」。");
  Step(4);
  const Rect box = Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect();
  const Rect more = Find(UIDefines::ForceGuideUI, "rtfGuideAnchor").screenRect();
  constexpr float kNear = 120;
  EXPECT_LT(box.y - more.yMax(), kNear) << "the box lies " << box.y - more.yMax() << " above its target";
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  Step();
  EXPECT_TRUE(done);
}

TEST_F(GuideTest, TheCloseButtonLiesInTheGuideBoxOffItsWordsAndTarget) {
  const PlayingWorld world(*this);
  const auto stepOn = [this](Rect target, bool tapOn, bool& done) {
    return StartRoutine(RoutineOf([target, tapOn, &done]() -> Routine {
      const auto getter = [target]() -> std::optional<Rect> { return target; };
      const std::string words = "此处是本步所指之处，看过便可继续往下。";
      if (tapOn) {
        co_await ForceGuideRoutine::ShowIntercept(getter, words, nullptr);
      } else {
        co_await ForceGuideRoutine::ShowUntil(getter, words, nullptr);
      }
      done = true;
    }));
  };
  const Rect screen{0, 0, engine::Screen::kWidth, engine::Screen::kHeight};
  // Near the foot, the middle and the head of the screen, where the box lies above, beside or below.
  const Rect targets[] = {{200, 200, 100, 60}, {40, 900, 1000, 120}, {800, 1700, 200, 120}};
  for (const Rect& target : targets) {
    for (const bool tapOn : {false, true}) {
      bool done = false;
      RoutineHandle step = stepOn(target, tapOn, done);
      ExpectGuide("此处是本步所指之处，看过便可继续往下。");
      Step(2);
      const Rect close = Find(UIDefines::ForceGuideUI, "btnpClose").screenRect();
      const Rect box = Find(UIDefines::ForceGuideUI, "rtf引导框").screenRect();
      EXPECT_EQ(UIUtils::Within(close, box), close) << target.y;
      EXPECT_EQ(UIUtils::Within(close, screen), close) << target.y;
      EXPECT_FALSE(close.Overlaps(target)) << target.y;
      const auto* words = dynamic_cast<const engine::Text*>(&Find(UIDefines::ForceGuideUI, "textp引导文本"));
      ASSERT_NE(words, nullptr);
      const std::optional<Rect> said = UIUtils::DrawnWords(*words);
      ASSERT_TRUE(said);
      EXPECT_FALSE(close.Overlaps(*said)) << target.y;
      if (tapOn) {
        const auto* goOn = dynamic_cast<const engine::Text*>(FindText("轻触继续"));
        ASSERT_NE(goOn, nullptr);
        const std::optional<Rect> caption = UIUtils::DrawnWords(*goOn);
        ASSERT_TRUE(caption);
        EXPECT_FALSE(close.Overlaps(*caption)) << target.y;
      }
      Tap(UIDefines::ForceGuideUI, "btnpClose");
      Step();
      EXPECT_TRUE(done) << target.y;
    }
  }
}

// A screen whose corners all hold words or buttons: the close button goes up a side to where it lies across no line,
// at most grazing a character.
TEST_F(GuideTest, TheCloseButtonLiesAcrossNoLineOfAScreenFullOfWords) {
  const PlayingWorld world(*this);
  Open<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::外院});
  bool done = false;
  RoutineHandle step = StartRoutine(RoutineOf([&done]() -> Routine {
    co_await ForceGuideRoutine::ShowUntil(
        []() -> std::optional<Rect> {
          return Rect{40, 1300, 1000, 300};
        },
        "此处", nullptr);
    done = true;
  }));
  ExpectGuide("此处");
  Step(20);
  constexpr float kCharacter = 34;
  const Rect close = Find(UIDefines::ForceGuideUI, "btnpClose").screenRect();
  const engine::Node& staff = UIManager::Instance().GetUI<FamilyDomesticStaffUI>()->gameObject();
  int words = 0;
  for (const std::string& line : VisibleTexts()) {
    const auto* text = dynamic_cast<const engine::Text*>(FindText(line));
    bool onStaff = false;
    for (const engine::Node* node = text; node != nullptr && !onStaff; node = node->parent()) onStaff = node == &staff;
    if (!onStaff) continue;
    ++words;
    const std::optional<Rect> drawn = UIUtils::DrawnWords(*text);
    if (!drawn) continue;
    const float width = std::max(0.f, std::min(close.xMax(), drawn->xMax()) - std::max(close.x, drawn->x));
    const float height = std::max(0.f, std::min(close.yMax(), drawn->yMax()) - std::max(close.y, drawn->y));
    EXPECT_LT(width * height, kCharacter * kCharacter) << line;
  }
  EXPECT_GT(words, 10);
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  Step();
  EXPECT_TRUE(done);
}

// The clan screen's step to its household posts, with the generation names that fill its foot: a player saw the
// button laid over the prestige bar, which holds no words of its own to keep off but is read as its figure is.
TEST_F(GuideTest, TheCloseButtonLeavesTheClanScreensBarsInSight) {
  const PlayingWorld world(*this, {.guideEnabled = true,
                                   .openingTask = true,
                                   .generationChars = {"克", "勤", "思", "立", "本", "守", "正", "自", "成", "芳"}});
  guides().StopCurrent();
  Open<MyFamilyMainUI>();
  bool done = false;
  RoutineHandle step = StartRoutine(RoutineOf([this, &done]() -> Routine {
    co_await ForceGuideRoutine::ShowUntil(
        [this]() -> std::optional<Rect> { return Find(UIDefines::MyFamilyMainUI, "btnp内务编制").screenRect(); },
        "请您先打开内务编制。", nullptr);
    done = true;
  }));
  ExpectGuide("请您先打开内务编制。");
  Step(20);
  const Rect close = Find(UIDefines::ForceGuideUI, "btnpClose").screenRect();
  EXPECT_FALSE(close.Overlaps(Find(UIDefines::MyFamilyMainUI, "slider威望进度").screenRect()));
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  Step();
  EXPECT_TRUE(done);
}

// The offices guide lights the last card of the list scrolled to its foot: a player saw the button on the first card
// in sight, beside its words, while the header's corner was free; the cards scrolled up behind the header are not
// there to keep off.
TEST_F(GuideTest, TheCloseButtonLiesOnNoCardOfAScrolledList) {
  const PlayingWorld world(*this);
  // The family offices' feature.
  FeatureUnlockManager::Instance().Unlock(3);
  Open<FamilyOfficeUI>();
  auto* list = dynamic_cast<engine::ScrollArea*>(&Find(UIDefines::FamilyOfficeUI, "sv职司"));
  ASSERT_NE(list, nullptr);
  list->SetVerticalNormalizedPosition(0);
  Step();
  const FamilyOfficeUI* offices = UIManager::Instance().GetUI<FamilyOfficeUI>();
  bool done = false;
  RoutineHandle step = StartRoutine(RoutineOf([offices, &done]() -> Routine {
    co_await ForceGuideRoutine::ShowUntil(
        [offices] { return offices->TryGetOfficeBoxRect(cfg::FamilyOfficeType::数吏); }, "数吏", nullptr);
    done = true;
  }));
  ExpectGuide("数吏");
  Step(20);
  const Rect close = Find(UIDefines::ForceGuideUI, "btnpClose").screenRect();
  const Rect view = list->screenRect();
  for (const cfg::FamilyOfficeType office :
       {cfg::FamilyOfficeType::礼伯, cfg::FamilyOfficeType::乐正, cfg::FamilyOfficeType::射尉,
        cfg::FamilyOfficeType::舆御, cfg::FamilyOfficeType::书史, cfg::FamilyOfficeType::数吏}) {
    const std::optional<Rect> card = offices->TryGetOfficeBoxRect(office);
    ASSERT_TRUE(card);
    const bool inSight = card->Overlaps(view);
    EXPECT_FALSE(inSight && close.Overlaps(*card) && close.Overlaps(view)) << static_cast<int>(office);
  }
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  Step();
  EXPECT_TRUE(done);
}

TEST_F(GuideTest, TheGuideSectionIsSavedAndASlotWithoutItLoadsWithGuidesOff) {
  const PlayingWorld world(*this, {.guideEnabled = true, .openingTask = true});
  guides().MarkFinished(GuideDefines::Guide_旧宅搜藏);
  guides().MarkFinished(0);
  ASSERT_TRUE(guides().TryClaimSurveyReward());
  const int yuanbao = ItemManager::Instance().GetCount(GuideManager::问卷奖励.ItemId);
  EXPECT_FALSE(guides().TryClaimSurveyReward()) << "the reward is given once a game";
  EXPECT_EQ(ItemManager::Instance().GetCount(GuideManager::问卷奖励.ItemId), yuanbao);
  msg::GameMainData saved;
  guides().Save(saved);
  EXPECT_EQ(saved.guide_module().finished_guide_ids_size(), 1);

  msg::GameMainData bare;
  guides().Load(bare);
  msg::GameMainData resaved;
  guides().Save(resaved);
  EXPECT_FALSE(resaved.guide_module().guide_enabled());
  EXPECT_FALSE(IsFinished(GuideDefines::Guide_旧宅搜藏));
  EXPECT_FALSE(guides().IsSurveyRewardClaimed());
  guides().Load(saved);
  guides().Save(resaved);
  EXPECT_TRUE(resaved.guide_module().guide_enabled());
  EXPECT_TRUE(IsFinished(GuideDefines::Guide_旧宅搜藏));
  EXPECT_TRUE(guides().IsSurveyRewardClaimed());

  // A slot saved after the land was bought resumes with the paddy field's guide.
  for (int id : {1002, 1003}) saved.mutable_guide_module()->add_finished_guide_ids(id);
  guides().Load(saved);
  GameReady();
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_营造农庄);
  ExpectGuide("领地既扩，可先营造产业，以供家用。");
}

}  // namespace
}  // namespace qelmara
