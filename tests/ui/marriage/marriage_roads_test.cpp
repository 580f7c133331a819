#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_fetch_bride.h"
#include "core/global_defines.h"
#include "engine/widgets/text.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/interactions/social/propose_interaction_handlers.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/ui/screen_test.h"
#include "ui/framework/widgets/ui_video_player.h"
#include "ui/screens/people/marriage/marry_ui.h"
#include "ui/screens/people/marriage/matchmaking/matchmaking_ui.h"
#include "ui/screens/people/marriage/matchmaking/select_matchmaker_ui.h"
#include "ui/screens/people/marriage/procession/fetch_bride_event_ui.h"
#include "ui/screens/people/marriage/procession/fetch_bride_ui.h"
#include "ui/screens/people/marriage/procession/marry_success_ui.h"
#include "ui/screens/people/marriage/proposal/propose_marriage_divination_ui.h"
#include "ui/screens/people/marriage/proposal/propose_marriage_ui.h"
#include "ui/screens/people/marriage/role_concubine_select_ui.h"
#include "ui/screens/people/marriage/role_marry_select_ui.h"
#include "ui/screens/people/marriage/select_marry_ui.h"
#include "ui/screens/people/marriage/take_concubine_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"

namespace qelmara {
namespace {

using GlobalDefines::item_元宝_ID;
using GlobalDefines::item_铜币_ID;

// The player's leader, a man of forty, and a landed rival clan with a daughter of nineteen and her kin.
class MarriageRoadsTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    clan = &MakePlayerClan();
    rival = &MakeRivalClan();
    me = &LeaderOf(*clan);
    AddClanMember(*clan, {.age = 12, .parent = me});
    bride = &AddClanMember(*rival, {.age = 19, .isMale = false});
    AddClanMember(*rival, {.age = 45, .isMale = false});
    AddClanMember(*rival, {.age = 22});
    RoleProtocol::ModifyAP(10);
  }

  // A tip arrives with its layout, a few frames later.
  bool SeesTip(std::string_view words) {
    Wait(0.5F);
    return Sees(words);
  }

  void GiveMoney(int copper, int yuanbao) {
    items.AddItem(item_铜币_ID, copper);
    items.AddItem(item_元宝_ID, yuanbao);
  }

  std::map<int, int> Purse() const {
    return {{item_铜币_ID, items.GetCount(item_铜币_ID)}, {item_元宝_ID, items.GetCount(item_元宝_ID)}};
  }

  // Drags a money slider to its end.
  void SlideToMax(std::string_view key, UIDefines screen = UIDefines::ProposeMarriageUI) {
    const Rect slider = Find(screen, key).screenRect();
    Drag({slider.x + 30, slider.center().y}, {slider.xMax() + 60, slider.center().y});
  }

  // From the matchmaking screen to the proposal: the noble road, a divination drawn and kept.
  void ProposeToTheBride() {
    Open<MatchmakingUI>();
    Tap(UIDefines::MatchmakingUI, "btnp说媒");
    TapText("访求名门");
    ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
    // The youngest comes first.
    Tap(UIDefines::RoleSelectPerfectUI, "btnpClick");
    ASSERT_TRUE(IsShown<RoleMarrySelectUI>());
    ASSERT_EQ(Find(UIDefines::RoleMarrySelectUI, "textp名字").GetString("text"), bride->fullName());
    Tap(UIDefines::RoleMarrySelectUI, "btnp提亲");
    ASSERT_TRUE(IsShown<ProposeMarriageUI>());

    Tap(UIDefines::ProposeMarriageUI, "btnp求亲");
    EXPECT_TRUE(SeesTip("请先完成纳吉占卜后再求亲"));
    Tap(UIDefines::ProposeMarriageUI, "btnp竹筒");
    Tap(UIDefines::ProposeMarriageDivinationUI, "btnp开始占卜");
    // Without a clip to wait for, the stick is drawn when the wait runs out.
    WaitUntil([this] { return Sees("就此签"); }, 10);
    Tap(UIDefines::ProposeMarriageDivinationUI, "btnp确定");
    ASSERT_FALSE(IsShown<ProposeMarriageDivinationUI>());
  }

  void ProposeAndWin() {
    // Goodwill between the houses that no draw can beat.
    FamilyProtocol::AddProposeBonus(rival->familyId(), 1);
    FamilyProtocol::ModifyGrace(rival->familyId(), 600);
    ProposeToTheBride();
    SlideToMax("slider铜币聘礼");
    SlideToMax("slider元宝聘礼");
    Tap(UIDefines::ProposeMarriageUI, "btnp求亲");
    TapText("确定");
    Wait(3.5F);
    ASSERT_TRUE(IsShown<FetchBrideUI>());
    ASSERT_TRUE(MarryManager::Instance().proposeMarriageDeposit());
  }

  // The end of the run is judged: the wedding opens, or another hour is offered.
  bool IsJudged() { return IsShown<MarryUI>() || Sees("迎亲进度已满，但已错过吉时，是否另择吉时？"); }

  // Sets out, and takes the free option of every road event until the run ends.
  void RideToTheEnd(int hoursLostOnTheWay = 0) {
    TapText("确定");
    MarryManager::Instance().ModifyFetchBrideAuspiciousRemain(-hoursLostOnTheWay);
    WaitUntil(
        [&] {
          if (IsShown<FetchBrideEventUI>()) {
            Tap(UIDefines::FetchBrideEventUI, "btnp按钮");
            if (Sees("确定")) TapText("确定");
          }
          return IsJudged();
        },
        20);
    Wait(0.5F);
  }

  // The official matchmaker courts each candidate in turn until one says yes; a refusal greys that one, and its card
  // keeps the answer after the tip has faded.
  void CourtUntilOneSaysYes() {
    const auto refusalsShown = [this] { return std::ranges::count(VisibleTexts(), std::string("缘分未到")); };
    for (int candidate = 0; candidate < 3 && IsShown<SelectMarryUI>(); ++candidate) {
      EXPECT_EQ(refusalsShown(), candidate);
      Tap(UIDefines::SelectMarryUI, "btnp说媒", candidate);
      ASSERT_TRUE(IsShown<SelectMatchmakerUI>());
      Tap(UIDefines::SelectMatchmakerUI, "btnp说媒", 2);
      Wait(3.5F);
      if (IsShown<SelectMarryUI>()) {
        EXPECT_EQ(refusalsShown(), candidate + 1);
      }
    }
  }

  // A side chamber needs a wife first; the first chamber costs 2000 copper when it is not open yet.
  const RoleBasic& MarryTheLeaderWithAChamberFree() {
    RoleBasic& wife = AddClanMember(*rival, {.age = 38, .isMale = false});
    MarryProtocol::CompletePrimaryMarriage(*me, wife, MarriageForm::TakeWife);
    GiveMoney(2000, 0);
    if (me->GetUnlockedConcubineSlotCount() == 0) RoleProtocol::TryUnlockConcubineSlot(me->id(), 0);
    EXPECT_TRUE(me->HasEmptyConcubineSlot());
    return wife;
  }

  ItemManager& items = ItemManager::Instance();
  Family* clan = nullptr;
  Family* rival = nullptr;
  RoleBasic* me = nullptr;
  RoleBasic* bride = nullptr;
};

TEST_F(MarriageRoadsTest, TheCommonersRoadRunsFromTheMatchmakerToTheWedding) {
  GiveMoney(0, 20);
  Open<MatchmakingUI>();
  EXPECT_TRUE(Sees("共1人"));
  // Under an art the best come first, whatever their age: the direction button names the order among equals.
  EXPECT_TRUE(Sees("由长及少"));
  Tap(UIDefines::MatchmakingUI, "btnp书");
  EXPECT_TRUE(Sees("同分长者先"));
  Tap(UIDefines::MatchmakingUI, "btnp书");
  EXPECT_TRUE(Sees("由长及少"));
  Tap(UIDefines::MatchmakingUI, "btnp说媒");
  TapText("托媒新缘");
  ASSERT_TRUE(IsShown<SelectMarryUI>());
  EXPECT_EQ(MarryManager::Instance().GetMatchmakingTimesCurTurn(), 1);
  EXPECT_TRUE(Sees("免费"));

  CourtUntilOneSaysYes();
  ASSERT_TRUE(IsShown<MarryUI>());
  EXPECT_LT(items.GetCount(item_元宝_ID), 20);

  Tap(UIDefines::MarryUI, "btnp举办");
  ASSERT_TRUE(IsShown<MarrySuccessUI>());
  EXPECT_FALSE(IsShown<MarryUI>());
  EXPECT_TRUE(me->IsMarry());
  Tap(UIDefines::MarrySuccessUI, "btnpClose");
  EXPECT_FALSE(IsShown<MarrySuccessUI>());
}

// The couple's names run as their portraits do, the groom's on the left, when the member is the bride.
TEST_F(MarriageRoadsTest, TheWeddingNamesTheGroomFirstAsThePortraitsStand) {
  RoleBasic& daughter = AddClanMember(*clan, {.age = 20, .isMale = false});
  const RoleBasic& groom = AddClanMember(*rival, {.age = 22, .isMale = true});
  MarryManager::Instance().ResetMatchMarryContext(daughter.id(), false);
  auto match = std::make_shared<MarryMatchInfo>();
  match->roleInfo = groom.MainInfo();
  Open<MarrySuccessUI>({.matchInfo = match});
  EXPECT_EQ(Find(UIDefines::MarrySuccessUI, "textp新人").GetString("text"),
            groom.fullName() + " 与 " + daughter.fullName());
}

// A wedding's prestige lands nowhere at the cap: its cards say so before one is chosen, and still offer the rest.
TEST_F(MarriageRoadsTest, AtThePrestigeCapTheWeddingCardsSayTheCapNotAGain) {
  MarryProtocol::PrepareAndOpenMarryUI(me->id(), bride->id(), MarriageForm::TakeWife);
  Step(5);
  ASSERT_TRUE(Sees("家族威望+"));
  UIManager::Instance().Close<MarryUI>();

  FamilyManager::Instance().ModifyPlayerInfluence(clan->GetInfluenceCap());
  const std::string cap = clan->DescribeInfluenceCap();
  ASSERT_FALSE(cap.empty());
  MarryProtocol::PrepareAndOpenMarryUI(me->id(), bride->id(), MarriageForm::TakeWife);
  Step(5);
  EXPECT_TRUE(Sees(cap));
  EXPECT_FALSE(Sees("家族威望+"));
  EXPECT_TRUE(Sees("礼金收入+"));
  Tap(UIDefines::MarryUI, "btnp举办");
  ASSERT_TRUE(IsShown<MarrySuccessUI>());
  EXPECT_EQ(clan->influence(), clan->GetInfluenceCap());
}

// A refusal's tip fades in two seconds over the list; the refused candidate's card keeps the answer.
TEST_F(MarriageRoadsTest, ARefusedCandidatesCardSaysSoAfterTheTipHasGone) {
  GiveMoney(0, 20);
  Open<MatchmakingUI>();
  Tap(UIDefines::MatchmakingUI, "btnp说媒");
  TapText("托媒新缘");
  ASSERT_TRUE(IsShown<SelectMarryUI>());
  const auto refusalsShown = [this] { return std::ranges::count(VisibleTexts(), std::string("缘分未到")); };
  EXPECT_EQ(refusalsShown(), 0);
  // No draw can favour her: the list's records were made writable and are shown read-only.
  const_cast<MarryMatchInfo&>(*MarryManager::Instance().matchMarryContext().matchInfoList().at(1)).successRate = -1000;
  Tap(UIDefines::SelectMarryUI, "btnp说媒", 1);
  Tap(UIDefines::SelectMatchmakerUI, "btnp说媒", 2);
  Wait(3.5F);
  ASSERT_TRUE(IsShown<SelectMarryUI>());
  EXPECT_EQ(refusalsShown(), 1);
  EXPECT_TRUE(Find(UIDefines::SelectMarryUI, "textp缘分未到").activeSelf());
}

// A leader of common birth weighs on his own proposal: the list of noble matches found for him counts it as the
// proposal does, so both show one difficulty.
TEST_F(MarriageRoadsTest, TheNobleListShowsTheDifficultyOfTheMembersOwnProposal) {
  me->AddTrait(GlobalDefines::特质_布衣出身);
  const std::string expected =
      MarryUtils::FormatMatchmakingDifficultyText(MarryUtils::CalcProposeMatchmakingDifficulty(bride, me));
  ASSERT_NE(expected,
            MarryUtils::FormatMatchmakingDifficultyText(MarryUtils::CalcProposeMatchmakingDifficulty(bride, nullptr)));
  Open<MatchmakingUI>();
  Tap(UIDefines::MatchmakingUI, "btnp说媒");
  TapText("访求名门");
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(Find(UIDefines::RoleSelectPerfectUI, "textp说媒难度").GetString("text"), expected);
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick");
  ASSERT_TRUE(IsShown<RoleMarrySelectUI>());
  EXPECT_EQ(Find(UIDefines::RoleMarrySelectUI, "textp说媒难度").GetString("text"), expected);
  EXPECT_TRUE(Sees("难度越低越易，成算满600方必成")) << "which way it goes, and how far";
}

TEST_F(MarriageRoadsTest, TheNobleRoadGoesThroughDivinationAndTheProcessionToTheWedding) {
  GiveMoney(20000, 20);
  ProposeAndWin();
  EXPECT_EQ(items.GetCount(item_铜币_ID), 10000);
  EXPECT_EQ(items.GetCount(item_元宝_ID), 10);

  // How many road events come depends on whether the clip is ready in time, and each free option
  // may cost an hour: hours to spare keep this road from failing.
  RideToTheEnd(-FetchBrideRun::BaseAuspiciousTime * 4);
  ASSERT_TRUE(IsShown<MarryUI>());
  EXPECT_FALSE(IsShown<FetchBrideUI>());
  EXPECT_FALSE(MarryManager::Instance().proposeMarriageDeposit());
  Tap(UIDefines::MarryUI, "btnp举办");
  ASSERT_TRUE(IsShown<MarrySuccessUI>());
  EXPECT_EQ(me->GetCurPrimaryPartnerId(), bride->id());
  EXPECT_EQ(bride->familyId(), clan->familyId());
  // The noble road spends none of the year's matchmakings, and the matchmaking screen says which roads do: a count
  // that stayed at nought after a wedding read as broken.
  EXPECT_EQ(MarryManager::Instance().GetMatchmakingTimesCurTurn(), 0);
  Tap(UIDefines::MarrySuccessUI, "btnpClose");
  Open<MatchmakingUI>();
  EXPECT_TRUE(Sees("托媒新缘、为侧室托媒各计一次；访求名门、登门求亲不计"));
}

// The run keeps the game's clock, so it is stepped by counted frames: a busy machine's long frames cannot let the clip,
// which plays on the wall clock, end it first. The run lasts as long as the clip, a road event comes every three
// seconds of it, and the hours that their free options cost decide the outcome.
TEST_F(MarriageRoadsTest, TheProcessionLastsAsLongAsItsClipWithARoadEventEveryThreeSeconds) {
  GiveMoney(20000, 20);
  ProposeAndWin();
  TapText("确定");
  const FetchBrideRun& run = MarryManager::Instance().fetchBrideRun();
  const auto& clip = *UIManager::Instance().GetUI<FetchBrideUI>()->gameObject().Find<UIVideoPlayer>("video迎亲");
  // The decoder tells the clip's length in its own time; frames of no length let it answer without moving the run.
  const auto idle = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    FrameClock::Step(0);
  };
  for (int tries = 0; tries < 6000 && clip.GetClipLength() <= 0; ++tries) idle();
  // A held event's frames take real time, for a picture on its way to come; the run's clock stands meanwhile.
  const auto held = [this] {
    std::this_thread::sleep_for(std::chrono::duration<float>(FrameClock::kFrameSeconds));
    Step();
  };
  ASSERT_GT(clip.GetClipLength(), 0);
  const auto picture = [&clip] { return clip.sprite().pixels().data(); };
  int events = 0;
  const int frames = static_cast<int>(4 * clip.GetClipLength() / FrameClock::kFrameSeconds);
  for (int frame = 0; frame < frames && !IsJudged(); ++frame) {
    Step();
    if (!IsShown<FetchBrideEventUI>()) continue;
    // On the first frame that reaches the mark.
    const float mark = FetchBrideRun::EventIntervalSeconds * static_cast<float>(++events);
    EXPECT_GE(run.clock(), mark - 0.02F);
    EXPECT_LT(run.clock(), mark + 2 * FrameClock::kFrameSeconds);
    // The clip stands still behind the event, once a picture already on its way has come.
    const auto* still = picture();
    for (int same = 0, tries = 0; same < 5 && tries < 1000; ++tries) {
      held();
      same = picture() == still ? same + 1 : 0;
      still = picture();
    }
    EXPECT_NE(still, nullptr);
    for (int wait = 0; wait < 10; ++wait) held();
    EXPECT_EQ(picture(), still);
    Tap(UIDefines::FetchBrideEventUI, "btnp按钮");
    if (Sees("确定")) TapText("确定");
  }
  ASSERT_TRUE(IsJudged());
  EXPECT_NEAR(clip.GetClipLength(), 10, 0.2);
  EXPECT_NEAR(run.duration(), clip.GetClipLength(), 0.01);
  EXPECT_EQ(events, 3);
  Wait(0.5F);
  const bool isLate = run.auspiciousRemain() <= 0;
  EXPECT_EQ(Sees("迎亲进度已满，但已错过吉时，是否另择吉时？"), isLate);
  EXPECT_EQ(IsShown<MarryUI>(), !isLate);

  // Three free options can cost the hours that the run starts with, so taking only those can fail.
  std::vector<int> freeCosts;
  std::set<int> eventIds;
  for (const cfg::FetchBride& row : Table<cfg::TbFetchBride>().DataList()) {
    if (eventIds.insert(row.EventId).second)
      freeCosts.push_back(Table<cfg::TbFetchBride>().GetDataListByevent_id(row.EventId).front()->AddAuspiciousTime);
  }
  std::ranges::sort(freeCosts);
  EXPECT_LE(freeCosts[0] + freeCosts[1] + freeCosts[2], -FetchBrideRun::BaseAuspiciousTime);
}

TEST_F(MarriageRoadsTest, AFailedProcessionReturnsExactlyWhatWasPaid) {
  GiveMoney(20000, 20);
  const std::map<int, int> before = Purse();
  ProposeAndWin();
  const std::map<int, int> pledged = Purse();
  EXPECT_NE(pledged, before);

  RideToTheEnd(/*hoursLostOnTheWay=*/FetchBrideRun::BaseAuspiciousTime);
  ASSERT_TRUE(Sees("迎亲进度已满，但已错过吉时，是否另择吉时？"));
  // A road event may have handed out a gift of money, which is the player's to keep.
  const std::map<int, int> onTheRoad = Purse();
  TapText("结束迎亲");
  EXPECT_FALSE(IsShown<FetchBrideUI>());
  for (const auto& [itemId, count] : Purse()) {
    EXPECT_EQ(count, onTheRoad.at(itemId) + before.at(itemId) - pledged.at(itemId)) << itemId;
  }
  EXPECT_FALSE(MarryManager::Instance().proposeMarriageDeposit());
  EXPECT_FALSE(me->IsMarry());
}

TEST_F(MarriageRoadsTest, APennilessPlayerWhoMissesTheHourIsAskedAgainAndCanEndTheFetching) {
  GiveMoney(20000, 10);
  ProposeAndWin();
  ASSERT_EQ(items.GetCount(item_元宝_ID), 0);
  RideToTheEnd(FetchBrideRun::BaseAuspiciousTime);
  TapText("另择吉时");
  ASSERT_TRUE(Sees("迎亲进度已满，但已错过吉时，是否另择吉时？"));
  TapText("结束迎亲");
  EXPECT_FALSE(IsShown<FetchBrideUI>());
  EXPECT_EQ(items.GetCount(item_元宝_ID), 10);
}

TEST_F(MarriageRoadsTest, APennilessPlayerCanLeaveEveryScreen) {
  ASSERT_EQ(items.GetCount(item_铜币_ID), 0);
  ASSERT_EQ(items.GetCount(item_元宝_ID), 0);

  Open<MatchmakingUI>();
  Tap(UIDefines::MatchmakingUI, "btnpClose");
  EXPECT_FALSE(IsShown<MatchmakingUI>());

  ASSERT_TRUE(MarryProtocol::StartMatchmaking(me->id(), 0));
  Open<SelectMarryUI>({});
  Tap(UIDefines::SelectMarryUI, "btnp说媒");
  ASSERT_TRUE(IsShown<SelectMatchmakerUI>());
  // The matchmakers' close button goes back to the same candidates.
  Tap(UIDefines::SelectMatchmakerUI, "btnpClose");
  ASSERT_TRUE(IsShown<SelectMarryUI>());
  Tap(UIDefines::SelectMarryUI, "btnpClose");
  TapText("确定");
  EXPECT_FALSE(IsShown<SelectMarryUI>());

  // The plainest wedding is free.
  MarryProtocol::PrepareAndOpenMarryUI(me->id(), bride->id(), MarriageForm::TakeWife);
  Step(5);
  Tap(UIDefines::MarryUI, "btnp举办");
  ASSERT_TRUE(IsShown<MarrySuccessUI>());
  Tap(UIDefines::MarrySuccessUI, "btnpClose");
  EXPECT_FALSE(IsShown<MarrySuccessUI>());

  RoleBasic& sister = AddClanMember(*rival, {.age = 20, .isMale = false});
  Open<RoleMarrySelectUI>({.roleId = sister.id()});
  Tap(UIDefines::RoleMarrySelectUI, "btnpClose");
  EXPECT_FALSE(IsShown<RoleMarrySelectUI>());
  Open<RoleConcubineSelectUI>({.roleId = sister.id(), .interactionId = 5});
  Tap(UIDefines::RoleConcubineSelectUI, "btnpClose");
  EXPECT_FALSE(IsShown<RoleConcubineSelectUI>());

  Open<TakeConcubineUI>({.myRoleId = me->id(), .roleId = sister.id()});
  Tap(UIDefines::TakeConcubineUI, "btnpClose");
  EXPECT_FALSE(IsShown<TakeConcubineUI>());

  RoleBasic& bachelor = AddClanMember(*clan, {.age = 20});
  Open<ProposeMarriageUI>({.myRoleId = bachelor.id(), .roleId = sister.id()});
  // The first divination is free, and keeping the stick is the way out.
  Tap(UIDefines::ProposeMarriageUI, "btnp竹筒");
  Tap(UIDefines::ProposeMarriageDivinationUI, "btnp开始占卜");
  WaitUntil([this] { return Sees("就此签"); }, 10);
  Tap(UIDefines::ProposeMarriageDivinationUI, "btnp确定");
  Tap(UIDefines::ProposeMarriageUI, "btnpClose");
  EXPECT_FALSE(IsShown<ProposeMarriageUI>());

  // Every road event has an option without a price.
  Open<FetchBrideEventUI>({.newPersonId1 = bachelor.id(), .newPersonId2 = sister.id(), .fetchBrideId = 701});
  Tap(UIDefines::FetchBrideEventUI, "btnp按钮");
  if (Sees("确定")) TapText("确定");
  EXPECT_FALSE(IsShown<FetchBrideEventUI>());
}

// A guest with a long name: the favour's line breaks before its amount, and never leaves one character alone.
TEST_F(MarriageRoadsTest, ARoadEventsFavourLineBreaksBeforeItsAmount) {
  const RoleBasic& guest = AddPerson({.family = rival->familyId(), .surname = "公冶", .name = "元沛"});
  Open<FetchBrideEventUI>(
      {.newPersonId1 = me->id(), .newPersonId2 = bride->id(), .participantRoleId = guest.id(), .fetchBrideId = 301});
  const auto* line = dynamic_cast<const engine::Text*>(FindText("[公冶元沛]"));
  ASSERT_NE(line, nullptr);
  const std::string text = line->plainText();
  const std::size_t name = text.find("[公冶元沛]");
  ASSERT_NE(text.find("[公冶元沛]\n"), std::string::npos) << text;
  // Each line of the effect is drawn on one line of its own.
  EXPECT_EQ(line->lineCount(), std::ranges::count(text, '\n') + 1) << text.substr(name);
}

TEST_F(MarriageRoadsTest, TheConcubineRoadRunsFromThePickerToTheNewSidePartner) {
  GiveMoney(40000, 0);
  MarryTheLeaderWithAChamberFree();
  FamilyProtocol::AddProposeBonus(rival->familyId(), 1);
  FamilyProtocol::ModifyGrace(rival->familyId(), 600);

  Open<RoleConcubineSelectUI>({.roleId = bride->id(), .interactionId = 5});
  Tap(UIDefines::RoleConcubineSelectUI, "btnp纳妾");
  EXPECT_TRUE(SeesTip("请先选择纳妾角色"));
  Tap(UIDefines::RoleConcubineSelectUI, "btnpClick");
  Tap(UIDefines::RoleConcubineSelectUI, "btnp纳妾");
  ASSERT_TRUE(IsShown<TakeConcubineUI>());
  EXPECT_FALSE(IsShown<RoleConcubineSelectUI>());

  SlideToMax("slider铜币聘礼", UIDefines::TakeConcubineUI);
  Tap(UIDefines::TakeConcubineUI, "btnp纳妾");
  TapText("确定");
  Wait(3.5F);
  ASSERT_TRUE(IsShown<MarrySuccessUI>());
  EXPECT_FALSE(IsShown<TakeConcubineUI>());
  EXPECT_EQ(bride->familyId(), clan->familyId());
  EXPECT_EQ(me->GetActiveConcubineCount(), 1);
}

TEST_F(MarriageRoadsTest, AMatchmakerCanFindAConcubineForAnEmptySideChamber) {
  GiveMoney(0, 20);
  const RoleBasic& wife = MarryTheLeaderWithAChamberFree();
  // As the person sheet's empty chamber does.
  ASSERT_TRUE(MarryProtocol::StartConcubineMatchmaking(me->id()));
  Open<SelectMarryUI>({});
  CourtUntilOneSaysYes();
  ASSERT_TRUE(IsShown<MarrySuccessUI>());
  EXPECT_EQ(me->GetActiveConcubineCount(), 1);
  EXPECT_EQ(me->GetCurPrimaryPartnerId(), wife.id());
  Tap(UIDefines::MarrySuccessUI, "btnpClose");
  EXPECT_FALSE(IsShown<MarrySuccessUI>());
}

// A woman at the head of the clan takes a male companion as a man takes a concubine, whether she is unmarried or her
// husband married into the clan.
TEST_F(MarriageRoadsTest, AWomanAtTheHeadOfTheClanTakesAMaleCompanion) {
  for (const bool married : {false, true}) {
    SCOPED_TRACE(married ? "married" : "unmarried");
    RoleBasic& head = AddClanMember(*clan, {.age = 35, .isMale = false});
    clan->Core().SetLeaderId(head.id());
    if (married) {
      MarryProtocol::CompletePrimaryMarriage(head, AddClanMember(*rival, {.age = 36}), MarriageForm::Uxorilocal);
      ASSERT_EQ(head.familyId(), clan->familyId());
    }
    RoleBasic& companion = AddClanMember(*rival, {.age = 24});
    GiveMoney(40000, 0);
    FamilyProtocol::AddProposeBonus(rival->familyId(), 1);
    FamilyProtocol::ModifyGrace(rival->familyId(), 600);
    RoleProtocol::ModifyAP(10);

    Open<RoleConcubineSelectUI>({.roleId = companion.id(), .interactionId = 6});
    EXPECT_TRUE(Sees("35岁")) << "she is listed to take him";
    Tap(UIDefines::RoleConcubineSelectUI, "btnpClick");
    Tap(UIDefines::RoleConcubineSelectUI, "btnp纳侍");
    ASSERT_TRUE(IsShown<TakeConcubineUI>());
    SlideToMax("slider铜币聘礼", UIDefines::TakeConcubineUI);
    Tap(UIDefines::TakeConcubineUI, "btnp纳侍");
    TapText("确定");
    Wait(3.5F);
    ASSERT_TRUE(IsShown<MarrySuccessUI>());
    EXPECT_EQ(head.GetActiveConcubineCount(), 1);
    EXPECT_EQ(companion.familyId(), clan->familyId());
    EXPECT_TRUE(head.CanShowConcubineTab());
    Tap(UIDefines::MarrySuccessUI, "btnpClose");
    Wait(1.0F);
  }
}

// A large clan's list runs oldest first, so the young member the matchmaking began with stands far down it: the list
// opens on them, so that the player sees who is chosen.
TEST_F(MarriageRoadsTest, APreselectedMemberFarDownALongListIsInView) {
  for (int i = 0; i < 30; ++i) AddClanMember(*clan, {.age = 20 + i, .mainLine = true});
  RoleBasic& youngest = AddClanMember(*clan, {.age = 17});
  Open<RoleMarrySelectUI>({.roleId = bride->id(),
                           .queryParam = ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(*bride),
                           .lockedMyRoleId = youngest.id()});
  ASSERT_TRUE(IsShown<RoleMarrySelectUI>());
  EXPECT_TRUE(Sees("17岁")) << "the test's people share one name, so the row is known by its age";
  Tap(UIDefines::RoleMarrySelectUI, "btnp提亲");
  EXPECT_TRUE(IsShown<ProposeMarriageUI>());
}

TEST_F(MarriageRoadsTest, AMarriedMemberIsNotPreselectedAndNothingIsProposed) {
  RoleBasic& wife = AddClanMember(*rival, {.age = 38, .isMale = false});
  MarryProtocol::CompletePrimaryMarriage(*me, wife, MarriageForm::TakeWife);
  RoleBasic& sister = AddClanMember(*rival, {.age = 20, .isMale = false});
  Open<RoleMarrySelectUI>({.roleId = sister.id(), .lockedMyRoleId = me->id()});
  EXPECT_TRUE(Sees("（女方加入你的家族）"));
  Tap(UIDefines::RoleMarrySelectUI, "btnp提亲");
  EXPECT_TRUE(SeesTip("请先选择提亲角色"));
  EXPECT_FALSE(IsShown<ProposeMarriageUI>());
}

}  // namespace
}  // namespace qelmara
