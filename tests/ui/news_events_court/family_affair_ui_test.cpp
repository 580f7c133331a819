/*
 * Plays neighbours' commissions from offer to payment: the offer is awaited, accepted on the
 * family's page, prepared, walked through the narrative with its choice and dice, and settled in
 * copper and grace. Each CommissionPath row is one whole run of the parameterised test, with its
 * own expected ending. Offers and dice live in singletons and one world-wide random stream, so the
 * fixtures start a new world for each test, and a losing run sets the stream just before its
 * throw. Two further tests cover a family without commissions and the prestige cap.
 */
#include "ui/screens/news_events_court/family_affair_ui.h"
#include "core/random/game_rng.h"
#include "gameplay/court/affairs/affair_manager.h"
#include "gameplay/court/affairs/affair_ui_text.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "views/affair_box_view.h"
#include "views/family_affair_ui_view.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_roll_ui_view.h"

namespace qelmara {
namespace {

class FamilyAffairUITest : public ScreenTest {
 protected:
  FamilyAffairUITest() {
    Launch();
    StartNewWorld();
  }
};

TEST_F(FamilyAffairUITest, AClanWithoutCommissionsShowsOnlyTheEmptyWordAndAnUnknownClanClosesAtOnce) {
  // No affair turn has been started in this new world, and its first NPC family has nothing on
  // offer. front() needs at least one such family.
  const Family* neighbour = FamilyManager::Instance().GetNpcFamilies().front();
  FamilyAffairUI& screen = Open<FamilyAffairUI>({.familyId = neighbour->familyId()});
  EXPECT_EQ(screen.uiView().goAffairBox.usedCount(), 0);
  EXPECT_TRUE(screen.uiView().go无委托.activeSelf());
  EXPECT_FALSE(screen.uiView().scroll内容.activeSelf());
  Tap(UIDefines::FamilyAffairUI, "btnpClose");
  EXPECT_FALSE(IsShown<FamilyAffairUI>());

  // Show is called instead of Open, as there is no lasting screen to hand back: the id matches no
  // family, and the page must be gone after three steps.
  UIManager::Instance().Show<FamilyAffairUI>({.familyId = 987654});
  Step(3);
  EXPECT_FALSE(IsShown<FamilyAffairUI>());
}

// None means that no throw may come up on the way, which the test asserts when it meets the roll
// screen. Win and Lose name the outcome that SettleRoll has to bring about.
enum class Dice { None, Win, Lose };

// One way through a commission: what the player taps and what the clan pays for it.
struct CommissionPath {
  int graphId;
  const char* option;
  // Must not be null, because its first character is read: a terminator there means that the way
  // has no choice to tap.
  const char* choice;
  Dice dice;
  const char* resultWords;
  // The net change over the whole run, negative where the clan pays.
  int copper;
  // Only the direction of the client's grace: 1 for a rise, -1 for a fall, 0 for no change. The
  // amount is not checked.
  int graceSign;
};

// GoogleTest finds this function by argument-dependent lookup, so a failing row is named by its
// graph and ending instead of a dump of its bytes.
void PrintTo(const CommissionPath& path, std::ostream* os) { *os << path.graphId << " " << path.resultWords; }

class CommissionPlayTest : public ScreenTest, public testing::WithParamInterface<CommissionPath> {
 protected:
  // A world whose first member passes the tests of arts with a good enough throw, and fails them with the worst.
  CommissionPlayTest() {
    Launch();
    // The tests lean on this seed: another world may have a first member whose arts do not suit
    // both the won and the lost runs.
    StartNewWorld({.seed = 2});
  }

  // Turns of refresh until some neighbour offers the graph.
  GameEventInstance* AwaitOffer(int graphId) {
    // Only AffairManager is told of a turn here; GameTurnManager is not called. The instance
    // returned stays the game's own, and nullptr after 100 refreshes leaves it to the caller to
    // fail.
    FamilyManager& families = FamilyManager::Instance();
    for (int turn = 0; turn < 100; ++turn) {
      AffairManager::Instance().GameTurnStart();
      for (const FamilyId id : families.GetNearbyFamilies(families.myFamilyId())) {
        for (GameEventInstance* offer : AffairManager::Instance().GetCommissionsForFamily(id)) {
          if (offer->GraphId() == graphId) return offer;
        }
      }
    }
    return nullptr;
  }

  // Sets the world's stream where its next throw is the worst one, which no member's arts make good.
  static void LoadTheWorstThrow() {
    // Drawing uses up the stream, so the state that gave the worst value is bound a second time
    // before returning. If state 7 were the first to give it, the loop would bind 7, draw, and
    // bind 7 again, and the roll screen's next draw would repeat that value. The world's seed is
    // kept throughout, and the last entry of NegativeRollValues is taken as the worst.
    const int seed = GameRng::Capture().worldSeed;
    for (std::uint64_t state = 1; state < 100000; ++state) {
      GameRng::Bind(seed, state);
      if (GameEventRollJudgment::DrawRollBonus() != GameEventRollJudgment::NegativeRollValues.back()) continue;
      GameRng::Bind(seed, state);
      return;
    }
  }

  void SettleRoll(bool win) {
    // The roll screen must already be open, as the pointer is dereferenced unchecked.
    GameTaskRollUI& roll = *UIManager::Instance().GetUI<GameTaskRollUI>();
    // This comes right before the lever, since a draw in between would move the stream past the
    // worst throw.
    if (!win) LoadTheWorstThrow();
    Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
    // The faces that the turning reel passes are not the throw, and the lever does not say that one has fallen.
    EXPECT_EQ(Find(UIDefines::GameTaskRollUI, "go拉杆朝下").GetString("text"), "骰子未定");
    // Measured before the tap, because the button may be gone once the throw has fallen.
    const Vec2 skipAt = Find(UIDefines::GameTaskRollUI, "btnp跳过").screenRect().center();
    Tap(UIDefines::GameTaskRollUI, "btnp跳过");
    // A win is reached by retrying, up to 80 times, not by setting the stream. A losing run never
    // enters the loop, so its one prepared throw stands.
    for (int retry = 0; win && !roll.uiView().go成功.activeInHierarchy() && retry < 80; ++retry) {
      Tap(UIDefines::GameTaskRollUI, "btnp重新Roll");
      Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
      Tap(UIDefines::GameTaskRollUI, "btnp跳过");
    }
    ASSERT_EQ(roll.uiView().go成功.activeInHierarchy(), win);
    EXPECT_EQ(Find(UIDefines::GameTaskRollUI, "go拉杆朝下").GetString("text"), "骰已掷出");
    // 确定 lies where 跳过 lay, with a retry beside it or without, so that one spot taps through every throw.
    EXPECT_TRUE(Find(UIDefines::GameTaskRollUI, "btnp确认").screenRect().Contains(skipAt)) << (win ? "won" : "lost");
    if (!win) {
      EXPECT_TRUE(roll.uiView().btnp重新Roll.activeInHierarchy());
    }
    Tap(UIDefines::GameTaskRollUI, "btnp确认");
  }
};

TEST_P(CommissionPlayTest, ANeighbourOffersItIsAcceptedPreparedWalkedAndPaid) {
  const CommissionPath& path = GetParam();
  GameEventInstance* offer = AwaitOffer(path.graphId);
  ASSERT_NE(offer, nullptr) << "the yearly refresh never offered " << path.graphId;
  // The id is kept because the commission is gone at the end; after the acceptance the instance is
  // looked up by id and the offer pointer is left alone.
  const int instanceId = offer->InstanceId();
  const FamilyId clientId = static_cast<FamilyId>(offer->FamilyId1());
  const Family* client = FamilyManager::Instance().GetNpcFamily(clientId);
  ASSERT_NE(client, nullptr);
  EXPECT_FALSE(offer->AffairAccepted());

  FamilyAffairUI& screen = Open<FamilyAffairUI>({.familyId = clientId});
  // The family may have several boxes, so the title picks the right one; -1 means that none bore
  // it.
  int box = -1;
  for (int i = 0; i < screen.uiView().goAffairBox.usedCount(); ++i) {
    if (screen.uiView().goAffairBox[i].textp任务名称.text() == AffairUIText::FormatTitle(path.graphId)) box = i;
  }
  ASSERT_GE(box, 0);
  EXPECT_TRUE(screen.uiView().goAffairBox[box].btnp接取.activeSelf());
  EXPECT_FALSE(screen.uiView().goAffairBox[box].textp任务描述.text().empty());
  // Both balances are read before the acceptance, so a price paid at any later step is counted.
  const std::int64_t copper = ItemManager::Instance().GetCount(1);
  const int grace = client->grace();

  Tap(screen.uiView().goAffairBox[box].btnp接取);
  ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
  EXPECT_TRUE(GameEventManager::Instance().GetInstance(instanceId)->AffairAccepted());
  TapText(path.option);
  // Every way is walked by a member, even the one that only pays.
  {
    Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
    Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  }
  TapText("开始");
  ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
  GameTaskNarrativeUI& narrative = *UIManager::Instance().GetUI<GameTaskNarrativeUI>();
  bool chose = false;
  // Each pass does one thing: settle a throw, make the choice, or click the narrative on. The
  // bound of 40 stops a story that does not end, and the assertion after the loop reports it.
  for (int step = 0; step < 40 && !narrative.isDone(); ++step) {
    if (IsShown<GameTaskRollUI>()) {
      ASSERT_NE(path.dice, Dice::None);
      SettleRoll(path.dice == Dice::Win);
    } else if (!chose && *path.choice != '\0' && Sees("<-- 请选择 -->")) {
      // Tapped once only: chose stops a second tap if the prompt is still seen on a later pass.
      TapText(path.choice);
      chose = true;
    } else {
      Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
    }
  }
  ASSERT_TRUE(narrative.isDone());
  EXPECT_TRUE(Sees(path.resultWords));
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");

  EXPECT_EQ(ItemManager::Instance().GetCount(1), copper + path.copper);
  const int change = client->grace() - grace;
  // The two comparisons give the sign: a change of 7 gives 1 - 0 = 1, and one of -3 gives 0 - 1 =
  // -1.
  EXPECT_EQ((change > 0) - (change < 0), path.graceSign);
  // The client may have other commissions open; this one is gone.
  const std::vector<GameEventInstance*> open = AffairManager::Instance().GetCommissionsForFamily(clientId);
  EXPECT_TRUE(
      std::ranges::none_of(open, [instanceId](const GameEventInstance* i) { return i->InstanceId() == instanceId; }));
}

// At the cap the prestige a way would bring lands nowhere: the page says so instead of listing it among the gains.
TEST_F(CommissionPlayTest, AtThePrestigeCapTheWaysPrestigeIsToldAsLandingNowhere) {
  // A plain TEST_F on the parameterised fixture has no parameter, so GetParam must not be called
  // here or in the helpers it uses.
  GameEventInstance* offer = AwaitOffer(21301);
  ASSERT_NE(offer, nullptr);
  FamilyAffairUI& screen = Open<FamilyAffairUI>({.familyId = static_cast<FamilyId>(offer->FamilyId1())});
  for (int i = 0; i < screen.uiView().goAffairBox.usedCount(); ++i) {
    if (screen.uiView().goAffairBox[i].textp任务名称.text() == AffairUIText::FormatTitle(21301)) {
      Tap(screen.uiView().goAffairBox[i].btnp接取);
    }
  }
  ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
  const GameTaskPreparationUIView& page = UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView();
  TapText("遣人护送");
  // The copper of the road and the prestige of the won fight.
  const int gains = page.goGameTaskPreparationBox.usedCount();
  ASSERT_EQ(gains, 2);
  EXPECT_FALSE(page.textp威望已满.activeSelf());

  Family& clan = *FamilyManager::Instance().myFamily();
  // Adding the whole cap reaches it from any prestige of 0 or more.
  FamilyManager::Instance().ModifyPlayerInfluence(clan.GetInfluenceCap());
  const std::string cap = clan.DescribeInfluenceCap();
  ASSERT_FALSE(cap.empty());
  // Another way is picked and then the first one again, so that the page works out its gains anew
  // with the cap reached.
  TapText("婉言推辞");
  TapText("遣人护送");
  // One line fewer, 2 - 1 = 1: the copper stays listed, which is also why the word for no gain
  // must stay hidden.
  EXPECT_EQ(page.goGameTaskPreparationBox.usedCount(), gains - 1);
  EXPECT_TRUE(page.textp威望已满.activeSelf());
  EXPECT_TRUE(Sees(cap));
  EXPECT_FALSE(page.textp无所得.activeSelf());
}

// Each graph has four rows: a won and a lost throw on the same choice, a choice without dice, and
// an option with neither choice nor dice. For 21301 the safe road brings 300, the won throw 800,
// the lost one nothing and a fall in grace, and declining costs 100 and leaves grace as it was.
INSTANTIATE_TEST_SUITE_P(
    EveryEnd, CommissionPlayTest,
    testing::Values(CommissionPath{21301, "遣人护送", "绕行官道", Dice::None, "开市已过了一日", 300, 1},
                    CommissionPath{21301, "遣人护送", "翻山抄近路", Dice::Win, "绸布卖了个好价钱", 800, 1},
                    CommissionPath{21301, "遣人护送", "翻山抄近路", Dice::Lose, "一车绸布被劫了去", 0, -1},
                    CommissionPath{21301, "婉言推辞", "", Dice::None, "管事收下薄礼", -100, 0},
                    CommissionPath{21302, "登门调停", "晓以孝悌大义", Dice::Win, "长子起身向弟弟作揖", 0, 1},
                    CommissionPath{21302, "登门调停", "晓以孝悌大义", Dice::Lose, "拂袖而去", 0, 0},
                    CommissionPath{21302, "登门调停", "请出族谱，照例分产", Dice::None, "两家就此分了灶", 300, 1},
                    CommissionPath{21302, "出钱息争", "", Dice::None, "另置了一处院子", -500, 1},
                    CommissionPath{21303, "遣人寻访名医", "以诚相求", Dice::Win, "咳喘便止住了", 500, 1},
                    CommissionPath{21303, "遣人寻访名医", "以诚相求", Dice::Lose, "生死有命", 0, 0},
                    CommissionPath{21303, "遣人寻访名医", "只求一张药方", Dice::None, "病势渐缓", 0, 1},
                    CommissionPath{21303, "重金延请城中名医", "", Dice::None, "总算见了起色", -400, 1},
                    CommissionPath{21304, "遣人寻牛", "循着蹄印进山", Dice::Win, "正低头吃草", 300, 1},
                    CommissionPath{21304, "遣人寻牛", "循着蹄印进山", Dice::Lose, "连牛毛也没见着", 0, 0},
                    CommissionPath{21304, "遣人寻牛", "去牛市打听", Dice::None, "贩子只得把牛还了回来", 0, 1},
                    CommissionPath{21304, "先借自家的牛", "", Dice::None, "没误了春耕", 0, 1},
                    CommissionPath{21305, "遣人代笔", "据理力争，写成诉状", Dice::Win, "又比对了鱼鳞册", 600, 1},
                    CommissionPath{21305, "遣人代笔", "据理力争，写成诉状", Dice::Lose, "状子被驳了回来", 0, -1},
                    CommissionPath{21305, "遣人代笔", "劝其私下和解", Dice::None, "喝了和解酒", 200, 1},
                    CommissionPath{21305, "荐一位讼师", "", Dice::None, "老讼师收了钱", -300, 1},
                    CommissionPath{21306, "遣人张罗", "亲自掌勺", Dice::Win, "吃得连连叫好", 400, 1},
                    CommissionPath{21306, "遣人张罗", "亲自掌勺", Dice::Lose, "咸得下不了口", 0, -1},
                    CommissionPath{21306, "遣人张罗", "只管调度", Dice::None, "顺顺当当", 200, 1},
                    CommissionPath{21306, "送两坛好酒贺喜", "", Dice::None, "摆在了主桌", -200, 1},
                    CommissionPath{21307, "遣人护送", "雇筏冒雨过河", Dice::Win, "赶上了头场", 500, 1},
                    CommissionPath{21307, "遣人护送", "雇筏冒雨过河", Dice::Lose, "书箱却冲走了", 0, -1},
                    CommissionPath{21307, "遣人护送", "在客栈等水退", Dice::None, "赶上了末一场", 200, 1},
                    CommissionPath{21307, "出钱雇镖师", "", Dice::None, "逢人便说贵府仗义", -300, 1},
                    CommissionPath{21308, "遣人说和", "劝东家减租三成", Dice::Win, "来年再议", 300, 1},
                    CommissionPath{21308, "遣人说和", "劝东家减租三成", Dice::Lose, "都怪起贵府多事来", 0, -1},
                    CommissionPath{21308, "遣人说和", "替佃户担保来年补交", Dice::None, "当众立了保", 0, 1},
                    CommissionPath{21308, "出钱垫付一半", "", Dice::None, "租子有了着落", -400, 1}));

}  // namespace
}  // namespace qelmara
