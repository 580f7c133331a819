#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "base/scope_exit.h"
#include "config/tables/tb_tb_calendar_festival.h"
#include "core/global_defines.h"
#include "core/preferences.h"
#include "core/random/game_rng.h"
#include "core/scene_values.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "engine/widgets/text.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/graph/game_event_graph_reader.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "platform/ads/ad_engine.h"
#include "platform/privacy_config_engine.h"
#include "support/recorders/forget_event_rests.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_butler.h"
#include "support/test_clans.h"
#include "support/test_graphs.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/ui/after_clouds.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/main/console/gm_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/news_events_court/calendar_demand_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/news_events_court/events/sudden_summary_ui.h"
#include "ui/screens/platform/ad_placard.h"
#include "ui/screens/popups/notify_presenter.h"
#include "ui/screens/popups/tips_ui.h"
#include "views/game_task_roll_ui_view.h"
#include "views/settlement_sudden_box_view.h"
#include "views/sudden_event_btn_box_view.h"
#include "views/sudden_event_ui_view.h"
#include "views/sudden_summary_ui_view.h"

// The year's sudden events as the player meets them: options with their previews, the dice, the result.
namespace qelmara {
namespace {

constexpr int kYuanbao = 2;

// Whether the summary's first row is the festival's, which stands before the events.
bool ListsTheFestivalFirst(SuddenSummaryUI& summary) {
  const cfg::CalendarFestival* festival = CalendarHouseholdManager::Instance().GetCurrentFestivalConfig();
  auto& rows = summary.uiView().goSettlementSuddenBox;
  return festival != nullptr && rows.usedCount() > 0 && rows[0].textp事件名称.text() == festival->Name;
}

class SuddenEventScreensTest : public ScreenTest {
 protected:
  SuddenEventScreensTest() { clan = &StartNewWorld(); }

  GameEventInstance* Activate(int graphId, const std::optional<GameEventActivationContext>& context = std::nullopt) {
    ForgetEventRests();
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (GameEventInstance* instance = events.TryActivate(graphId, context)) return instance;
    }
    return nullptr;
  }
  void OpenEvent(const GameEventInstance& instance) {
    Open<SuddenEventUI>({.instanceId = instance.InstanceId(),
                         .participantRoleList = GameEventRollJudgment::ReadParticipantIds(&instance)});
  }
  SuddenEventUIView& eventView() { return UIManager::Instance().GetUI<SuddenEventUI>()->uiView(); }
  // The advertisement's placard, with its countdown or its word that the reward is earned.
  bool PlacardUp() { return Sees("秒后可获得奖励") || Sees("已看完，关闭即可领取奖励"); }
  GameTaskRollUI& roll() { return *UIManager::Instance().GetUI<GameTaskRollUI>(); }
  // The option's button, counted over both rows as the player reads them.
  SuddenEventBtnBoxView& OptionButton(int option) {
    auto& view = eventView();
    return option <= 2 ? view.goSuddenEventBtnBox1[option - 1] : view.goSuddenEventBtnBox2[option - 3];
  }
  std::vector<std::string> ButtonLabels() {
    std::vector<std::string> labels;
    auto& view = eventView();
    for (auto* row : {&view.goSuddenEventBtnBox1, &view.goSuddenEventBtnBox2}) {
      for (int i = 0; i < row->usedCount(); ++i) labels.push_back((*row)[i].textp按钮文本.text());
    }
    return labels;
  }

  // Pulls the lever and skips the reel; after a failure tries again while the dice must be won.
  void SettleRoll(bool mustWin) {
    rolled = true;
    Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
    Tap(UIDefines::GameTaskRollUI, "btnp跳过");
    for (int retry = 0; mustWin && !roll().uiView().go成功.activeInHierarchy() && retry < 80; ++retry) {
      Tap(UIDefines::GameTaskRollUI, "btnp重新Roll");
      Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
      Tap(UIDefines::GameTaskRollUI, "btnp跳过");
    }
    Tap(UIDefines::GameTaskRollUI, "btnp确认");
  }

  // Taps one option and everything after it; gives the title of the result the event ended on.
  std::string PlayByTaps(const GameEventInstance& instance, int option, bool mustWin) {
    rolled = false;
    if (!IsShown<SuddenEventUI>()) OpenEvent(instance);
    Tap(OptionButton(option).btnp按钮);
    std::string last;
    for (int step = 0; step < 10; ++step) {
      if (IsShown<GameTaskRollUI>()) {
        SettleRoll(mustWin);
      } else if (IsShown<SuddenEventUI>()) {
        last = eventView().goSuddenEventBtnBox1[0].textp按钮文本.text();
        Tap(eventView().goSuddenEventBtnBox1[0].btnp按钮);
      } else {
        break;
      }
    }
    EXPECT_FALSE(IsShown<SuddenEventUI>());
    EXPECT_TRUE(instance.Resolved());
    return last;
  }

  struct Launched {
    explicit Launched(TapDriver& driver) { driver.Launch(); }
  } launched{*this};
  NotifyRecorder notify;
  // Whether the last play threw dice.
  bool rolled = false;
  Family* clan = nullptr;
  GameEventManager& events = GameEventManager::Instance();
};

struct AuthoredEvent {
  int graphId;
  int options;
  std::function<void(Family&)> prepare;
  std::set<std::string> ends;
  // Started by a petition for a member out in the world, who is named to it.
  bool forMember = false;
  // Started by another feature, which names its people.
  std::function<GameEventActivationContext(Family&)> context = nullptr;
};

// A son of the clan and the neighbour's daughter promised to him as children, now grown.
GameEventActivationContext OldPromise(Family& clan) {
  Family& neighbour = MakeRivalClan();
  const RoleId son = AddClanMember(clan, {.age = 18}).id();
  const RoleId bride = AddClanMember(neighbour, {.age = 17, .isMale = false}).id();
  RoleProtocol::BindChildhoodBetrothal(son, bride);
  return {.RoleId1 = son, .RoleId2 = bride, .FamilyId1 = neighbour.familyId()};
}

// A neighbour's heir and a match from another clan, whose wedding the year left to the feast of a house risen above
// the commoners.
GameEventActivationContext WeddingFeast(Family& clan) {
  clan.SetFamilyLevelId(GlobalDefines::TIER_寒门);
  Family& host = *FamilyManager::Instance().GetNpcFamilies().at(0);
  Family& other = *FamilyManager::Instance().GetNpcFamilies().at(1);
  const RoleId heir = AddClanMember(host, {.age = 20, .parent = &LeaderOf(host)}).id();
  const RoleId bride = AddClanMember(other, {.age = 19, .isMale = false}).id();
  return {.RoleId2 = heir, .RoleId3 = bride, .FamilyId1 = host.familyId()};
}

// A member new to every art sent to work for the first neighbour, as the family work names the worker and the clan;
// the checks of paid work are within a beginner's reach, so a worker of any skill would seldom meet their losses.
GameEventActivationContext WorkForNeighbour(Family& clan) {
  const Family& host = *FamilyManager::Instance().GetNpcFamilies().at(0);
  RoleBasic& worker = AddClanMember(clan, {.age = 24});
  for (const cfg::AttrType art : {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射, cfg::AttrType::御,
                                  cfg::AttrType::书, cfg::AttrType::数}) {
    RoleProtocol::ModifyAttrVal(worker.id(), art, -worker.GetAttr(art));
  }
  return {.FamilyId1 = host.familyId(), .OptionParticipant1 = worker.id()};
}

// A household's small matters come only while no one of sixty or more lives in its main house; the events before
// leave old men behind.
void SendTheEldersAway(Family& clan) {
  for (const RoleId id : clan.aliveRoleList()) {
    RoleBasic& member = *RoleManager::Instance().GetRole(id);
    if (member.yearAge() >= 60) member.SetAge(50);
  }
}

// A young head with a wife of the main house, wed once however often an event is prepared. The arts that the dice
// of these events ask for grow with each play, so every play starts from the same plain head.
void MarriedHead(Family& clan) {
  SendTheEldersAway(clan);
  RoleBasic& head = LeaderOf(clan);
  head.SetAge(22);
  for (const cfg::AttrType art : {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::书, cfg::AttrType::数}) {
    RoleProtocol::ModifyAttrVal(head.id(), art, 1 - head.GetAttr(art));
  }
  if (head.CanPrimaryMarry()) Wed(head, AddClanMember(clan, {.age = 20, .isMale = false}));
}

std::function<void(Family&)> HeadWithChild(int age) {
  return [age](Family& clan) {
    MarriedHead(clan);
    AddClanMember(clan, {.age = age, .parent = &LeaderOf(clan)});
  };
}

std::function<void(Family&)> HeadAged(int age) {
  return [age](Family& clan) {
    SendTheEldersAway(clan);
    LeaderOf(clan).SetAge(age);
  };
}

std::function<void(Family&)> Member(int age, bool male) {
  return [age, male](Family& clan) {
    SendTheEldersAway(clan);
    AddClanMember(clan, {.age = age, .isMale = male});
  };
}

// A head of the given age with plain arts, so that each check can be lost as well as won.
std::function<void(Family&)> PlainHeadAged(int age) {
  return [age](Family& clan) {
    SendTheEldersAway(clan);
    RoleBasic& head = LeaderOf(clan);
    head.SetAge(age);
    for (const cfg::AttrType art : {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射, cfg::AttrType::御,
                                    cfg::AttrType::书, cfg::AttrType::数}) {
      RoleProtocol::ModifyAttrVal(head.id(), art, 1 - head.GetAttr(art));
    }
  };
}

std::function<void(Family&)> GreyHeadWithChild(int age) {
  return [age](Family& clan) {
    PlainHeadAged(50)(clan);
    AddClanMember(clan, {.age = age, .parent = &LeaderOf(clan)});
  };
}

// A head of fifty with a grown son at home, taken on once however often the event is prepared, and the son's child
// of `age`.
std::function<void(Family&)> HeadWithGrandchild(int age) {
  return [age](Family& clan) {
    PlainHeadAged(50)(clan);
    const RoleId head = clan.leaderId();
    RoleBasic* son = nullptr;
    for (const RoleId id : clan.aliveRoleList()) {
      RoleBasic* member = RoleManager::Instance().GetRole(id);
      if (member->fatherId() == head && member->yearAge() >= 20) son = member;
    }
    if (son == nullptr) son = &AddClanMember(clan, {.age = 26, .parent = &LeaderOf(clan)});
    AddClanMember(clan, {.age = age, .parent = son});
  };
}

// A head of forty; with a living father, who saw him grow up in the house.
// The old hand who takes his leave serves the house, once however often the event is prepared.
void HireAnOldHand(Family& clan) {
  const bool hired = std::ranges::any_of(clan.aliveRoleList(), [](RoleId id) {
    const RoleBasic* member = RoleManager::Instance().GetRole(id);
    return FamilyFactionHelper::IsServantHouseMember(member) && member->isMale() && member->yearAge() >= 45;
  });
  if (!hired) AddBranch(clan, "鲁", {58}, true);
}

std::function<void(Family&)> HeadOfForty(bool withFather) {
  return [withFather](Family& clan) {
    PlainHeadAged(40)(clan);
    HireAnOldHand(clan);
    if (!withFather) return;
    RoleProtocol::AcknowledgeKinship(clan.leaderId(), AddClanMember(clan, {.age = 66}).id(), 0,
                                     msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  };
}

// A married head out in the world for the year, his wife at home.
void HeadAwayFromHome(Family& clan) {
  MarriedHead(clan);
  LeaderOf(clan).SetSocialTrainDuty();
}

// The head away, and his wife new to every art: her checks of the books grow her 数 with each play.
void HeadAwayWithAPlainWife(Family& clan) {
  HeadAwayFromHome(clan);
  for (const msg::PartnerRecord& partner : LeaderOf(clan).GetMarryBoxPartnerRecords()) {
    if (RoleBasic* wife = RoleManager::Instance().GetAliveRole(partner.partner_id())) {
      for (const cfg::AttrType art : {cfg::AttrType::礼, cfg::AttrType::数}) {
        RoleProtocol::ModifyAttrVal(wife->id(), art, -wife->GetAttr(art));
      }
    }
  }
}

void HeadAtHome(Family& clan) {
  SendTheEldersAway(clan);
  LeaderOf(clan).ClearSocialTrainDuty();
}

RoleBasic& NewToEveryArt(RoleBasic& member) {
  for (const cfg::AttrType art : {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射, cfg::AttrType::御,
                                  cfg::AttrType::书, cfg::AttrType::数}) {
    RoleProtocol::ModifyAttrVal(member.id(), art, -member.GetAttr(art));
  }
  return member;
}

// A grown son of the head, new to every art, who keeps the house and its tenants' rents while his father is away.
void SonKeepsTheHouse(Family& clan) {
  HeadAwayFromHome(clan);
  clan.SetFamilyLevelId(GlobalDefines::TIER_庶族);
  NewToEveryArt(AddClanMember(clan, {.age = 20, .parent = &LeaderOf(clan)}));
}

// A son out in the world who writes home to his father.
void SonAwayFromHome(Family& clan) {
  HeadAtHome(clan);
  NewToEveryArt(AddClanMember(clan, {.age = 20, .parent = &LeaderOf(clan)})).SetSocialTrainDuty();
}

// One of the main house in the last year of the lifespan, at home, new to every art, so that a check can be lost.
RoleBasic& WarnedMember(Family& clan, int age) {
  LeaderOf(clan).ClearSocialTrainDuty();
  RoleBasic& warned = NewToEveryArt(AddClanMember(clan, {.age = age}));
  warned.SetLifespan(age + 1);
  return warned;
}

std::function<void(Family&)> Warned(int age) {
  return [age](Family& clan) { WarnedMember(clan, age); };
}

// One warned again after his 延寿丹, whom only the last pill still serves if he took 续命散 too.
RoleBasic& WarnedAfterYanShou(Family& clan, int age) {
  RoleBasic& warned = WarnedMember(clan, age);
  RoleProtocol::ApplyRoleFlag(warned.id(), GlobalDefines::角色Flag_丹药_延寿_中);
  return warned;
}

// A wife of the main house with a daughter at home.
void MotherAndDaughter(Family& clan) {
  SendTheEldersAway(clan);
  RoleBasic& husband = AddClanMember(clan, {.age = 36});
  RoleBasic& wife = AddClanMember(clan, {.age = 32, .isMale = false});
  Wed(husband, wife);
  AddClanMember(clan, {.age = 8, .isMale = false, .parent = &wife});
}

// A head at home new to every art, so that each play of a check the head throws alone meets both its ends.
void PlainHead(Family& clan) {
  HeadAtHome(clan);
  RoleBasic& head = LeaderOf(clan);
  for (const cfg::AttrType art : {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射, cfg::AttrType::御,
                                  cfg::AttrType::书, cfg::AttrType::数}) {
    RoleProtocol::ModifyAttrVal(head.id(), art, 1 - head.GetAttr(art));
  }
}

// A 望族 with the dearest choice of its calls on the purse in hand, its head at home.
void GreatHouse(Family& clan) {
  HeadAtHome(clan);
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 12000);
}

// A house of the given rank, for the seasons of a house with fields, graves, a garden or a hall of its own.
std::function<void(Family&)> OfRank(int level, std::function<void(Family&)> prepare) {
  return [level, prepare](Family& clan) {
    prepare(clan);
    clan.SetFamilyLevelId(level);
  };
}

// A house with a building of its own, for the stories of its silkworms, paddies, grain or schoolroom.
std::function<void(Family&)> With(int templateId, std::function<void(Family&)> prepare) {
  return [templateId, prepare](Family& clan) {
    prepare(clan);
    AddBuilding(&clan, templateId);
  };
}

constexpr int kFishPond = 3002000;
constexpr int kPigsty = 3003000;
constexpr int kMulberry = 3005000;

const std::vector<AuthoredEvent>& AuthoredEvents() {
  static const std::vector<AuthoredEvent> events = {
      {30101,
       3,
       [](Family& clan) {
         RoleBasic& parent = AddClanMember(clan, {.age = 32});
         AddClanMember(clan, {.age = 4, .parent = &parent});
       },
       {"妙手回春", "药到病除", "病势缠绵", "上上签", "回天乏术"}},
      {30102,
       3,
       [](Family& clan) { AddBuilding(&clan, economy::kMill); },
       {"火势扑灭", "救之不及", "众人拾柴", "付之一炬"}},
      {30103, 3, [](Family&) {}, {"善缘", "萍水相逢", "醍醐灌顶", "鸡同鸭讲", "闭门谢客"}},
      {30104, 3, [](Family&) {}, {"活人无数", "力挽狂澜", "功亏一篑", "独善其身"}},
      {30105, 3, [](Family&) {}, {"闷声发财", "拾金不昧", "石沉大海", "仗义疏财"}},
      {30106,
       3,
       [](Family& clan) {
         const RoleId father = AddClanMember(clan, {.age = 62}).id();
         for (const int age : {34, 31}) {
           RoleProtocol::AcknowledgeKinship(AddClanMember(clan, {.age = age}).id(), father, 0,
                                            msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
         }
       },
       {"兄友弟恭", "不欢而散", "各得其所", "嫌隙已生"}},
      {30107, 3, [](Family&) {}, {"大破匪众", "寡不敌众", "花钱买平安", "官兵赶到", "远水难救近火"}},
      {30108,
       3,
       [](Family& clan) { AddClanMember(clan, {.age = 18, .isMale = false}); },
       {"佳偶天成", "有缘无分", "另有隐情", "婉言谢绝"}},
      {21201, 3, [](Family&) {}, {"侠名远扬", "鼻青脸肿", "县尉拿人", "明哲保身"}, true},
      {21202, 3, [](Family&) {}, {"一鸣惊人", "泯然众人", "遭人轻慢", "闭门读书"}, true},
      // The law after an innocent was killed, a greeting over tea, an old betrothal come due.
      {21033, 3, [](Family&) {}, {"破财消灾", "秋后问斩", "亡命天涯", "缉拿归案"}, true},
      {21001, 3, [](Family&) {}, {"棋逢对手", "棋差一着", "礼轻情重", "改日再叙"}, true},
      {21003, 3, [](Family&) {}, {"旧约得偿", "庚帖退还", "容后再议"}, false, OldPromise},
      // A neighbour's wedding feast, and a man who would keep the clan's books.
      {11001, 3, [](Family&) {}, {"一语解围", "喜事成空", "悄然平息", "草草成礼"}, false, WeddingFeast},
      {21010,
       3,
       [](Family& clan) {
         // Each lesson taken leaves the head better at figures; start every meeting from the same head.
         const RoleId head = clan.leaderId();
         const RoleBasic& role = *RoleManager::Instance().GetRole(head);
         RoleProtocol::ModifyAttrVal(head, cfg::AttrType::数, 2 - role.GetAttr(cfg::AttrType::数));
       },
       {"真才实学", "鱼目混珠", "荐贤得名", "送客出门"}},
      // The rarer matters that members out in the world write home about.
      {21203, 3, [](Family&) {}, {"破财消灾", "识破骗局", "狼狈而归", "托人说情"}, true},
      {21204, 3, [](Family&) {}, {"青灯黄卷", "浅尝辄止", "按期而归"}, true},
      {21205, 3, [](Family&) {}, {"一路平安", "负伤而还", "见好就收", "谨遵家命"}, true},
      {21206, 3, [](Family&) {}, {"分船而渡", "碰了一鼻子灰", "另雇小舟", "安分守己"}, true},
      {21207, 3, [](Family&) {}, {"一座皆惊", "平平无奇", "以文会友", "敬谢不敏"}, true},
      {21208, 3, [](Family&) {}, {"家书抵万金", "人赃并获", "踪迹全无", "以工抵账"}, true},
      {21209, 3, [](Family&) {}, {"教学相长", "浅尝辄止", "奉命而归"}, true},
      {21210, 3, [](Family&) {}, {"满载而归", "血本无归", "薄利而还", "谨遵家命"}, true},
      {21211, 3, [](Family&) {}, {"三箭连中", "失手落败", "旁观偷师", "按下不表"}, true},
      {21212, 3, [](Family&) {}, {"不负所托", "几经周折", "镖局代劳", "婉言推辞"}, true},
      {21213, 3, [](Family&) {}, {"书成行世", "小印数十", "藏之箧中"}, true},
      {21214, 3, [](Family&) {}, {"带众出山", "原路折返", "雨过天晴", "困守数日"}, true},
      {21215, 3, [](Family&) {}, {"雪中送炭", "援手得力", "处处碰壁", "各安天命"}, true},
      {21216, 3, [](Family&) {}, {"活人无算", "众擎易举", "富户推诿", "袖手而过"}, true},
      {21217, 3, [](Family&) {}, {"物归原主", "千里还契", "访寻无果", "束之高阁"}, true},
      {21218, 3, [](Family&) {}, {"破财免灾", "船家服软", "被赶上岸", "众怒难犯", "各怀心思"}, true},
      {21219, 3, [](Family&) {}, {"略通医理", "不得其门", "礼数周全", "谨遵家命"}, true},
      {21220, 3, [](Family&) {}, {"茶香夺魁", "输了彩头", "长了见识", "安分守己"}, true},
      // The small happenings of a household, each rolled by itself every year.
      {30150, 3, With(economy::kPaddy, MarriedHead), {"好借好还", "银货两讫", "各忙各的"}},
      {30151, 3, MarriedHead, {"价廉物美", "话不投机", "鬓边新簪", "精打细算"}},
      {30152, 3, HeadWithChild(1), {"礼数周全", "梁正屋安", "冷冷清清"}},
      {30153, 3, HeadWithChild(1), {"一曲安眠", "彻夜未眠", "对症下药", "天皇皇地皇皇"}},
      {30154, 3, HeadWithChild(7), {"家学渊源", "坐不住", "破蒙入学", "且待来年"}},
      {30155, 3, Member(18, true), {"青头得胜", "一败涂地", "闭门思过", "看个热闹"}},
      {30156, 3, With(economy::kPaddy, HeadAged(40)), {"卖了个好价", "贱价出手", "省心省力", "仓廪有余"}},
      {30157, 3, MarriedHead, {"礼尚往来", "宾主尽欢", "喜帖空悬"}},
      {30158, 3, Member(24, false), {"机杼生花", "断经乱纬", "两架齐鸣", "闲敲棋子"}},
      {30159, 3, Member(18, true), {"相见恨晚", "自愧不如", "挑灯论文", "闭门谢客"}},
      {30160, 3, With(economy::kPaddy, MarriedHead), {"满载而归", "空手而归", "各司其职", "严防死守"}},
      {30161, 3, HeadAged(40), {"按户出工", "众擎易举", "落人口实"}},
      {30162, 2, MarriedHead, {"年年如此", "上天言好事"}},
      {30163, 3, HeadWithChild(7), {"直上青云", "一头栽下", "蝴蝶纸鸢", "窗下苦读"}},
      {30164, 3, MarriedHead, {"欠债还钱", "一拖再拖", "以工抵债", "宽厚待人"}},
      {30165, 3, Member(25, true), {"物归原主", "空等一日", "交官招领", "来路不正"}},
      {30166, 3, MarriedHead, {"独自归宁", "双双归宁", "来日方长"}},
      // The middle years, and a head grown grey.
      {30167, 3, HeadWithGrandchild(8), {"薪火相传", "青出于蓝", "不耐久坐", "一口甜"}},
      {30168, 3, PlainHeadAged(50), {"一醉方休", "墨迹流传", "搁笔长叹", "相忘江湖"}},
      {30169, 3, PlainHeadAged(30), {"清泉如故", "齐心淘井", "徒劳无功", "新井落成"}},
      {30170, 3, PlainHeadAged(30), {"有备无患", "雪深难行", "花钱消灾", "一劳永逸"}},
      {30171, 3, MotherAndDaughter, {"心灵手巧", "针扎了手", "持家有方", "知书识礼"}},
      {30172, 3, PlainHeadAged(50), {"谱牒一新", "一家之史", "考据不清", "暂且搁置"}},
      {30173, 3, GreyHeadWithChild(7), {"月下闲话", "此情可待", "忘词", "千里共婵娟"}},
      {30174, 3, PlainHeadAged(30), {"眼力不差", "看走了眼", "小本经营", "空手而归"}},
      {30184, 3, GreyHeadWithChild(8), {"满座入神", "讲到一半", "瓜甜人和", "清风自来"}},
      {30185, 3, Member(20, true), {"拜师学艺", "一箭中的", "脱靶而归", "来日方长"}},
      {30186, 3, PlainHeadAged(40), {"焕然一新", "手到病除", "越补越漏", "将就一冬"}},
      {30187, 3, With(economy::kPaddy, PlainHeadAged(40)), {"邻里和睦", "话不投机", "篱笆扎紧", "吃点小亏"}},
      {30188, 3, PlainHeadAged(40), {"片纸未损", "书脚洇烂", "瓦新梁固", "得过且过"}},
      {30189, 3, PlainHeadAged(40), {"独占鳌头", "半途落水", "彩头生辉", "隔岸观舟"}},
      {30190, 3, PlainHeadAged(40), {"赶走狐狸", "鸡飞窝破", "夜夜安稳", "息事宁人"}},
      // A small house's harvest, fair, in-laws, lost ox and a neighbour's boy at the gate in the snow.
      {30191, 3, With(economy::kPaddy, MarriedHead), {"满院米香", "一家团圆", "新米抢手", "米贩压价"}},
      {30192, 3, HeadWithChild(7), {"心满意足", "还价有方", "脸皮太薄", "看个稀罕"}},
      {30193,
       3,
       [](Family& clan) {
         PlainHeadAged(22)(clan);
         MarriedHead(clan);
       },
       {"雪中送炭", "相得好牛", "买了头犟牛", "话里有话"}},
      {30194, 3, With(economy::kPaddy, GreyHeadWithChild(8)), {"循迹寻回", "空手而归", "熟门熟路", "牛没了"}},
      {30195, 3, PlainHeadAged(40), {"雪夜援手", "聊尽心意", "郎中夜至", "信到人不在"}},
      // Paid work at a neighbour's.
      {21002, 3, [](Family&) {}, {"不忘根本", "取经而归", "点到为止", "多个朋友多条路"}, false, WorkForNeighbour},
      {21016, 3, [](Family&) {}, {"水落石出", "百口莫辩", "吃个哑巴亏", "两家交涉"}, false, WorkForNeighbour},
      {21017,
       3,
       [](Family&) {},
       {"颗粒归仓", "淋雨染病", "各扫门前雪", "急中生智", "功亏一篑"},
       false,
       WorkForNeighbour},
      {21018, 3, [](Family&) {}, {"分毫不差", "越算越乱", "举荐得人", "分内之事"}, false, WorkForNeighbour},
      {21019, 3, [](Family&) {}, {"一诺千金", "一笑了之", "扣了工钱", "原是旧裂", "强词夺理"}, false, WorkForNeighbour},
      {21020, 3, [](Family&) {}, {"字字恳切", "词不达意", "薄有所得", "各忙各的"}, false, WorkForNeighbour},
      {21021, 3, [](Family&) {}, {"贼人遁走", "挨了一棍", "一院皆醒", "顺藤摸瓜", "跟丢了人"}, false, WorkForNeighbour},
      {21022,
       3,
       [](Family&) {},
       {"生意做成", "客商拂袖", "规规矩矩", "门庭若市", "喊哑了嗓子"},
       false,
       WorkForNeighbour},
      // Callers at the gate and matters of the village, which any grown head meets.
      {30180, 3, PlainHeadAged(30), {"两便之事", "听来的门道", "话不投机", "另寻去处"}},
      {30181, 3, PlainHeadAged(30), {"功德一件", "众志成城", "返工重来", "旁观者清"}},
      {30182, 3, PlainHeadAged(30), {"救人一命", "险些搭上", "有惊无险", "手忙脚乱", "迟了一步"}},
      {30183, 3, PlainHeadAged(30), {"好话听尽", "拆穿把戏", "反被奚落", "闭门不纳"}},
      // The old servant's leave; the one who saw the head grow up comes only while a parent of his lives, and is
      // last, since the father stays in the house.
      {30179, 3, HeadOfForty(false), {"善始善终", "老骥伏枥", "去意已决", "按例打发"}},
      {30112, 3, HeadOfForty(true), {"善始善终", "老骥伏枥", "去意已决", "按例打发"}},
      // A grown house's year while its head is away: a letter home, the road, a son and a wife who keep the house, a
      // caller; and the estate's matters that need no head at all.
      {30196, 3, HeadAwayFromHome, {"寒衣寄远", "字字平安", "词不达意", "报喜不报忧"}},
      {30197, 3, HeadAwayFromHome, {"萍水知音", "话不投机", "一饭之德", "一夜无话"}},
      {30198, 3, HeadAwayFromHome, {"顺风过江", "同舟共济", "船至中流", "多走三日"}},
      {30199, 3, SonKeepsTheHouse, {"账目分明", "被人糊弄", "体恤佃户", "少年持重"}},
      {30200, 3, HeadAwayWithAPlainWife, {"查出亏空", "越算越乱", "敲山震虎", "暂且搁置"}},
      {30201, 3, SonKeepsTheHouse, {"宾主尽欢", "应对得体", "失了礼数", "改日再访"}},
      {30202,
       3,
       [](Family& clan) {
         HeadAtHome(clan);
         AddClanMember(clan, {.age = 50, .isMale = false});
       },
       {"邻里和睦", "各自领回", "皆大欢喜"}},
      {30203,
       3,
       [](Family& clan) {
         PlainHeadAged(40)(clan);
         LeaderOf(clan).ClearSocialTrainDuty();
         AddBuilding(&clan, economy::kPaddy);
       },
       {"人心齐整", "满场喝彩", "扬了一头糠", "冷了人心"}},
      // An elder and a child on the ninth day of the ninth month, the hall's roof, a young man's quarrel on a bridge
      // and a scholar's lamp: the house's other people, whoever keeps it.
      {30204,
       3,
       [](Family& clan) {
         HeadAtHome(clan);
         AddClanMember(clan, {.age = 70});
         AddClanMember(clan, {.age = 8});
       },
       {"老当益壮", "一览众山", "崴了脚踝", "家中登高"}},
      {30205, 3, OfRank(GlobalDefines::TIER_庶族, Member(45, true)), {"檐新瓦正", "众手补天", "越修越漏", "权宜之计"}},
      {30206, 3, Member(19, true), {"化干戈为玉帛", "理直气和", "越说越僵", "不了了之"}},
      {30207, 3, Member(18, true), {"暖在心头", "豁然贯通", "伏案睡去", "来日方长"}},
      // Two wives at one stove, a baby's nurse who would go home, a hand caught with the grain.
      {30208,
       3,
       [](Family& clan) {
         SendTheEldersAway(clan);
         for (const auto& [man, woman] : {std::pair{40, 35}, std::pair{25, 22}}) {
           RoleBasic& husband = AddClanMember(clan, {.age = man});
           Wed(husband, AddClanMember(clan, {.age = woman, .isMale = false}));
         }
       },
       {"分灶而炊", "一笑泯之", "越劝越僵", "面和心不和"}},
      {30209,
       3,
       [](Family& clan) {
         SendTheEldersAway(clan);
         RoleBasic& father = AddClanMember(clan, {.age = 30});
         RoleBasic& mother = AddClanMember(clan, {.age = 26, .isMale = false});
         Wed(father, mother);
         AddClanMember(clan, {.age = 1, .parent = &mother});
       },
       {"留住乳母", "另得良人", "所托非人", "亲力亲为"}},
      {30210,
       3,
       [](Family& clan) {
         PlainHeadAged(40)(clan);
         AddBuilding(&clan, economy::kPaddy);
       },
       {"按律发落", "网开一面", "两不相欠", "糊涂账"}},
      // A son's letter from the road, rats in the granary, the tutor who goes home, the peonies in bloom.
      {30211, 3, SonAwayFromHome, {"家中接济", "笔耕糊口", "字不入眼", "借贷度日"}},
      {30212, 3, Member(40, true), {"狸奴镇仓", "一网打尽", "此起彼伏", "花钱了事"}},
      {30213,
       3,
       [](Family& clan) {
         HeadAtHome(clan);
         HeadWithChild(7)(clan);
         AddBuilding(&clan, economy::kSchool);
       },
       {"名师入馆", "家学相承", "越教越乱", "附读村塾"}},
      {30214, 3, MotherAndDaughter, {"宾主尽兴", "花笺传香", "花谢笺残", "一园清寂"}},
      // A great house's elders: the books aired in the sixth month, the coffin wood, chestnuts by the stove.
      {30215,
       3,
       [](Family& clan) {
         HeadAtHome(clan);
         AddClanMember(clan, {.age = 70});
         AddClanMember(clan, {.age = 8});
       },
       {"祖上旧契", "字迹难辨", "书香传家", "年年如此"}},
      {30216,
       3,
       [](Family& clan) {
         HeadAtHome(clan);
         RoleBasic& elder = AddClanMember(clan, {.age = 70});
         NewToEveryArt(AddClanMember(clan, {.age = 40, .parent = &elder}));
       },
       {"孝心可鉴", "就地取材", "老怀大慰", "话不投机"}},
      {30217,
       3,
       [](Family& clan) {
         HeadAtHome(clan);
         AddClanMember(clan, {.age = 70});
         AddClanMember(clan, {.age = 20});
       },
       {"生意经", "处世之道", "早睡早起"}},
      // The cures that come to a house whose news warns of a member's last year.
      {30218, 4, Warned(58), {"参苓满匣", "丹成九转", "参苓为末", "各安天命"}},
      {30219, 3, Warned(62), {"功德圆满", "晨钟暮鼓", "不佞佛"}},
      {30220,
       2,
       [](Family& clan) {
         // A daughter married out writes from her husband's house.
         RoleBasic& warned = WarnedMember(clan, 60);
         Family& inLaws = MakeRivalClan();
         Wed(LeaderOf(inLaws), AddClanMember(inLaws, {.age = 35, .isMale = false, .parent = &warned}));
       },
       {"骨肉情长", "报喜不报忧"}},
      {30221,
       2,
       [](Family& clan) {
         WarnedMember(clan, 57);
         CourtManager::Instance().AddOfficial(AddClanMember(clan, {.age = 38}).id(), OfficialType::Civil, 9);
       },
       {"杏林高谊", "宾主尽欢"}},
      {30222, 3, [](Family& clan) { WarnedAfterYanShou(clan, 66); }, {"仙山灵药", "六千五百文成交", "拂袖而去", "敬而远之"}},
      {30223, 3, Warned(61), {"醮坛灯火", "长明灯", "各自修行"}},
      {30224,
       2,
       [](Family& clan) {
         WarnedMember(clan, 45);
         NewToEveryArt(AddClanMember(clan, {.age = 30}));
       },
       {"妙手回春", "差之毫厘", "留作念想"}},
      {30290,
       2,
       [](Family& clan) {
         WarnedAfterYanShou(clan, 70);
         NewToEveryArt(AddClanMember(clan, {.age = 30}));
       },
       {"丹炉重开", "缘分未到", "生死有命"}},
      // A small house's choices: a child's schooling, a neighbour's funeral, a son's trade, a woman's needle for hire.
      {30240, 3, HeadWithChild(9), {"负笈进城", "灯下课读", "讲不到半页", "书卷收起"}},
      {30241, 3, PlainHeadAged(40), {"路祭尽礼", "里外周全", "忙中出错", "一炷清香"}},
      {30242, 3, HeadWithChild(18), {"拜师学艺", "先试后拜", "话不投机", "留在田里"}},
      {30243,
       3,
       [](Family& clan) {
         SendTheEldersAway(clan);
         NewToEveryArt(AddClanMember(clan, {.age = 26, .isMale = false}));
       },
       {"百子满帐", "以巧补拙", "色泽暗淡", "家务缠身"}},
      // A young house's seasons: a schoolfellows' dinner, the altar's meat, the slack winter, a snake on the beam, the
      // hill's mushrooms, the village headman's post, the spring ox, the wolf, the New Year's couplets, a godparent
      // for a sickly baby, a child in the river, a boundary stone, a witness at the yamen, the oil press, a
      // neighbour's shed on fire and the god's sedan.
      {30255, 3, PlainHeadAged(22), {"把酒言欢", "满座喝彩", "罚酒会账", "婉言推辞"}},
      {30256, 3, PlainHeadAged(30), {"分肉如平", "厚此薄彼", "领肉回家", "一片善心"}},
      {30257, 3, PlainHeadAged(30), {"篓篓抢手", "手艺生疏", "一冬辛苦", "围炉夜读"}},
      {30258, 3, PlainHeadAged(30), {"家蛇护宅", "六十文钱", "蛇去宅安", "手背挨咬"}},
      {30259, 3, PlainHeadAged(30), {"满篮而归", "误采毒菌", "长了见识", "安坐家中"}},
      {30260, 3, PlainHeadAged(30), {"处事公道", "两头受气", "谢过美意", "另推他人"}},
      {30261, 3, PlainHeadAged(30), {"抢得牛角", "挤掉了鞋", "春牛供案", "看了热闹"}},
      {30262, 3, PlainHeadAged(30), {"一箭除害", "空手而归", "猎户下套", "闭门不出"}},
      {30263, 3, PlainHeadAged(30), {"满村红联", "字不成行", "礼数周到", "各自想法"}},
      {30264, 3, HeadWithChild(1), {"干亲结成", "寄名神前", "婉言谢绝"}},
      {30265,
       3,
       [](Family& clan) {
         HeadWithChild(9)(clan);
         PlainHeadAged(30)(clan);
       },
       {"如鱼得水", "呛水上岸", "艄公教水", "隔窗望河"}},
      {30266, 3, PlainHeadAged(40), {"拉绳丈量", "说理服人", "闹得不快", "让他一尺"}},
      {30267, 3, PlainHeadAged(40), {"据理直陈", "当堂失措", "顺水人情", "花钱免差"}},
      {30268, 3, PlainHeadAged(40), {"油香满坊", "折了本钱", "帮工分红", "另寻他人"}},
      {30269, 3, PlainHeadAged(40), {"火灭人安", "烧了柴垛", "自顾不暇", "雪中送炭"}},
      {30270, 3, PlainHeadAged(22), {"稳如泰山", "肩头磨破", "香火代劳", "推脱不去"}},
      // A great house's calls on its purse; last, since they raise the clan to 望族.
      {30227,
       3,
       [](Family& clan) {
         GreatHouse(clan);
         AddClanMember(clan, {.age = 9});
       },
       {"弦诵之声", "聊胜于无", "各教各家"}},
      {30229,
       3,
       [](Family& clan) {
         GreatHouse(clan);
         AddClanMember(clan, {.age = 50, .isMale = false});
       },
       {"义庄立矣", "救急不救穷", "人情冷暖"}},
      {30230,
       3,
       [](Family& clan) {
         GreatHouse(clan);
         AddClanMember(clan, {.age = 24});
       },
       {"一诺千金", "自作自受", "家法如山"}},
      {30231,
       3,
       [](Family& clan) {
         GreatHouse(clan);
         RoleBasic& head = NewToEveryArt(LeaderOf(clan));
         RoleProtocol::ModifyAttrVal(head.id(), cfg::AttrType::礼, 12);
         AddClanMember(clan, {.age = 38});
         AddClanMember(clan, {.age = 35});
       },
       {"两全其美", "以理服人", "积怨难消", "两头不讨好"}},
      {30232,
       3,
       [](Family& clan) {
         GreatHouse(clan);
         AddClanMember(clan, {.age = 18});
       },
       {"一字之师", "萍水之恩", "食客而已"}},
      {30234,
       3,
       [](Family& clan) {
         GreatHouse(clan);
         AddClanMember(clan, {.age = 17});
       },
       {"百步穿杨", "自学成才", "弓挂墙头"}},
      // A small house's windfalls: a great house's checks weigh too much for a head new to every art.
      {30235, 3, OfRank(GlobalDefines::TIER_布衣, PlainHead), {"旧箱遗泽", "慎终追远", "识得官银", "折价兑钱"}},
      {30236, 3, OfRank(GlobalDefines::TIER_布衣, PlainHead), {"诚信为本", "一诺千金", "话不投机", "将错就错"}},
      {30237, 3, PlainHead, {"添了进项", "雪中送炭", "六畜兴旺", "一犊夭折"}},
      // Letters from the road told since, at the end so that the draws of the ones above stay as they were.
      {21229, 3, [](Family&) {}, {"破财过关", "胥吏理屈", "反遭刁难", "多走半月"}, true},
      {21230, 3, [](Family&) {}, {"直声远播", "见恶于官", "代笔不具名", "莫谈国事"}, true},
      {21231, 3, [](Family&) {}, {"进退有度", "礼数生疏", "堂下观礼", "辞不赴席"}, true},
      {21232, 3, [](Family&) {}, {"同宗之谊", "谱系相合", "字辈不合", "各修各谱"}, true},
      {21233, 3, [](Family&) {}, {"轮日放水", "两头落怨", "一井两安", "置身事外"}, true},
      {21234, 3, [](Family&) {}, {"墨本传家", "纸破墨污", "碑亭落成", "交与官府"}, true},
      // A grown household's seasons told since.
      {30244, 3, With(kMulberry, Member(30, false)), {"保住半箔", "茧白如雪", "功亏一篑", "另起炉灶"}},
      {30253, 3, With(kFishPond, Member(30, true)), {"一塘保全", "鱼沉水清", "折了半塘", "贱价出手"}},
      {30254, 3, With(kPigsty, Member(30, false)), {"一窝十崽", "窝窝满圈", "冻死三头", "听天由命"}},
      {30245, 3, Member(40, true), {"书香远播", "字字工整", "错漏百出", "敝帚自珍"}},
      {30246, 3, Member(40, false), {"东篱把酒", "花签雅致", "词穷笔拙", "独赏秋色"}},
      {30247, 3, OfRank(GlobalDefines::TIER_庶族, Member(40, true)), {"相安无事", "册田相符", "多丈三亩", "听凭丈量"}},
      {30248, 3, OfRank(GlobalDefines::TIER_乡绅, PlainHeadAged(40)), {"古木为梁", "以木补石", "祭告如仪", "礼数失当"}},
      {30249, 3, OfRank(GlobalDefines::TIER_乡绅, Member(30, false)), {"灯火满街", "谜压全城", "一猜便破", "素灯几盏"}},
      {30250, 3, OfRank(GlobalDefines::TIER_乡绅, Member(30, true)), {"更鼓不绝", "擒贼送官", "贼去楼空", "墙高门固"}},
      {30251, 3, OfRank(GlobalDefines::TIER_乡绅, Member(40, false)), {"鹤鸣于庭", "闻声起舞", "鹤去塘空", "转赠道观"}},
      {30252, 3, OfRank(GlobalDefines::TIER_乡绅, PlainHeadAged(45)), {"讲约之所", "讲得入耳", "听者寥寥", "婉辞借厅"}},
      {21235, 3, [](Family&) {}, {"骨肉团圆", "寻访无果", "官府代寻", "托付僧人"}, true},
      {21236, 3, [](Family&) {}, {"火止半街", "灰头土脸", "水龙救火", "避火远走"}, true},
      {21237, 3, [](Family&) {}, {"堤成如期", "账目不清", "雇夫代役", "婉言谢绝"}, true},
      {21238, 3, [](Family&) {}, {"保住半乡", "徒劳一场", "石灰撒田", "绕道而行"}, true},
      {21239, 3, [](Family&) {}, {"疫止村安", "疲于奔命", "药到村中", "趁早离村"}, true},
  };
  return events;
}

// Each option is played once throwing until the dice are won, then taking the first throw a few times, and on while
// its check has given only the won end, so that both branches of every check are met however good the odds.
TEST_F(SuddenEventScreensTest, EveryAuthoredEventIsPlayedByTapsToEachOfItsEnds) {
  for (const AuthoredEvent& authored : AuthoredEvents()) {
    SCOPED_TRACE(authored.graphId);
    // Each event throws its own dice, so that a story written or mended above it leaves its draws as they were.
    GameRng::Bind(GameRng::Capture().worldSeed, GameRng::SplitMix64(authored.graphId));
    std::set<std::string> reached;
    for (int option = 1; option <= authored.options; ++option) {
      std::string won;
      bool lost = false;
      for (int play = 0; play < 40 && (play <= 8 || (rolled && !lost)); ++play) {
        authored.prepare(*clan);
        ItemProtocol::AddItem(kYuanbao, 400);
        ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 5000);
        std::optional<GameEventActivationContext> context;
        if (authored.forMember) context = GameEventActivationContext{.RoleId1 = AddClanMember(*clan, {.age = 19}).id()};
        if (authored.context) context = authored.context(*clan);
        GameEventInstance* instance = Activate(authored.graphId, context);
        ASSERT_NE(instance, nullptr);
        const std::string end = PlayByTaps(*instance, option, play == 0);
        if (play == 0) won = end;
        lost = lost || end != won;
        reached.insert(end);
      }
    }
    EXPECT_EQ(reached, authored.ends);
  }
}

// A great house's call on its purse comes only to a 望族 or higher with its dearest choice's copper in hand, and a
// small house's leaking roof no longer to such a house.
TEST_F(SuddenEventScreensTest, AGreatHouseCallOnItsPurseComesOnlyToAGreatHouseThatCanPay) {
  constexpr int kWidows = 30229;
  constexpr int kLeakingRoof = 30188;
  HeadAtHome(*clan);
  AddClanMember(*clan, {.age = 50, .isMale = false});
  ForgetEventRests();
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 10000);
  clan->SetFamilyLevelId(GlobalDefines::TIER_世族);
  EXPECT_FALSE(events.CanActivate(kWidows)) << "a 世族 is no great house";
  EXPECT_TRUE(events.CanActivate(kLeakingRoof));
  clan->SetFamilyLevelId(GlobalDefines::TIER_望族);
  EXPECT_TRUE(events.CanActivate(kWidows));
  EXPECT_FALSE(events.CanActivate(kLeakingRoof));
  ItemProtocol::ForceRemoveCopper(ItemManager::Instance().copper() - 9999);
  EXPECT_FALSE(events.CanActivate(kWidows)) << "one coin short of the endowment";
}

// A cure's story calls only on a house whose news warns of a member's last year who may still take every pill it
// offers (each longevity pill once a life), and whose purse holds the price of its dearest choice; its first choice
// leaves the pill in the store for him to take this year.
TEST_F(SuddenEventScreensTest, ACureComesOnlyToAHouseWithAMemberInTheLastYearWhoMayTakeItsPill) {
  constexpr int kXuMing = GlobalDefines::item_续命散_ID;
  constexpr int kYanShou = GlobalDefines::item_延寿丹_ID;
  constexpr int kBuLao = GlobalDefines::item_不老丸_ID;
  struct Cure {
    int graphId;
    std::vector<int> offered;  // The first choice's pill first.
    int dearest;
    int doses;  // Of the first choice's pill: a great house has more than one member warned.
  };
  const std::vector<Cure> cures = {
      {30218, {kXuMing, kYanShou}, 4500, 3}, {30219, {kXuMing}, 4500, 3}, {30220, {kXuMing}, 800, 1},
      {30221, {kYanShou}, 4000, 1},          {30222, {kBuLao}, 8000, 1},  {30223, {kYanShou}, 4500, 1},
      {30224, {kXuMing}, 1200, 2},           {30290, {kBuLao}, 3000, 1}};
  const auto holdCopper = [](int amount) {
    const int held = ItemManager::Instance().copper();
    if (held > amount) ItemProtocol::ForceRemoveCopper(held - amount);
    if (held < amount) ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, amount - held);
  };
  const auto flagOf = [](int pill) { return GlobalDefines::角色Flag_丹药_延寿_小 + (pill - kXuMing); };
  for (const auto& [graphId, offered, dearest, doses] : cures) {
    SCOPED_TRACE(graphId);
    const auto authored = std::ranges::find(AuthoredEvents(), graphId, &AuthoredEvent::graphId);
    ASSERT_NE(authored, AuthoredEvents().end());
    ForgetEventRests();
    authored->prepare(*clan);
    holdCopper(dearest);
    EXPECT_TRUE(events.CanActivate(graphId));
    std::vector<RoleBasic*> warned;
    for (const RoleId id : clan->aliveRoleList()) {
      RoleBasic& member = *RoleManager::Instance().GetRole(id);
      if (member.lifespan() == member.yearAge() + 1) warned.push_back(&member);
    }
    for (RoleBasic* member : warned) member->SetLifespan(member->yearAge() + 2);
    EXPECT_FALSE(events.CanActivate(graphId)) << "two years left is no last year";
    for (RoleBasic* member : warned) member->SetLifespan(member->yearAge() + 1);
    for (const int pill : offered) {
      for (RoleBasic* member : warned) RoleProtocol::ApplyRoleFlag(member->id(), flagOf(pill));
      EXPECT_FALSE(events.CanActivate(graphId)) << "the warned has taken " << pill;
      for (RoleBasic* member : warned) RoleProtocol::RemoveRoleFlag(member->id(), flagOf(pill));
    }
    for (RoleBasic* member : warned) {
      for (const int other : {kXuMing, kYanShou, kBuLao}) {
        if (std::ranges::find(offered, other) == offered.end())
          RoleProtocol::ApplyRoleFlag(member->id(), flagOf(other));
      }
    }
    EXPECT_TRUE(events.CanActivate(graphId)) << "a pill he took that the story does not offer";
    holdCopper(dearest - 1);
    EXPECT_FALSE(events.CanActivate(graphId)) << "one coin short of the dearest choice";
    holdCopper(dearest);
    ItemProtocol::AddItem(kYuanbao, 400);
    const int held = ItemManager::Instance().GetCount(offered.front());
    GameEventInstance* instance = Activate(graphId);
    ASSERT_NE(instance, nullptr);
    PlayByTaps(*instance, 1, true);
    EXPECT_EQ(ItemManager::Instance().GetCount(offered.front()), held + doses);
    EXPECT_GE(ItemManager::Instance().copper(), 0) << "the first choice is paid from the purse";
    // The next story finds only its own.
    for (RoleBasic* member : warned) member->SetLifespan(member->yearAge() + 5);
  }
}

// The 不老丸 begged at the mountain lies in the store among the pills to give, whatever the store held before: nothing,
// a 不老丸 already, a great house's stacks of the other two, every cell of the medicine bag but one; it stays there
// when the warned dies before it is given.
TEST_F(SuddenEventScreensTest, TheMountainsPillLiesInTheStoreWhateverItHeld) {
  constexpr int kMountain = 30290;
  constexpr int kBuLao = GlobalDefines::item_不老丸_ID;
  const auto pillsToGive = [] {
    int count = 0;
    for (const GoodsStack& stack :
         ItemManager::Instance().GetGoodsByType(cfg::ItemType::方药, cfg::ItemSubType::丹药)) {
      if (stack.templateId == kBuLao) count += stack.count;
    }
    return count;
  };
  struct Held {
    const char* what;
    std::vector<std::pair<int, int>> stacks;
  };
  std::vector<std::pair<int, int>> allButOneCell;
  const int cells = ItemManager::Instance().GetGoodsUnlockCount(cfg::ItemType::方药);
  for (int pill = GlobalDefines::item_补肾丸_ID; std::ssize(allButOneCell) < cells - 1; ++pill) {
    allButOneCell.emplace_back(pill, 1);
  }
  const std::vector<Held> cases = {
      {"nothing", {}},
      {"a 不老丸", {{kBuLao, 1}}},
      {"the other two longevity pills", {{GlobalDefines::item_续命散_ID, 27}, {GlobalDefines::item_延寿丹_ID, 12}}},
      {"every cell but one", allButOneCell},
  };
  for (const auto& [what, stacks] : cases) {
    SCOPED_TRACE(what);
    ForgetEventRests();
    RoleBasic& warned = WarnedAfterYanShou(*clan, 70);
    NewToEveryArt(AddClanMember(*clan, {.age = 30}));
    for (const auto& [pill, count] : stacks) ItemProtocol::AddItem(pill, count);
    ItemProtocol::AddItem(kYuanbao, 400);
    ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 3000);
    const int before = pillsToGive();
    GameEventInstance* instance = Activate(kMountain);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->RoleId2(), warned.id());
    EXPECT_NE(instance->RoleId1(), warned.id()) << "the warned does not climb the mountain himself";
    EXPECT_EQ(PlayByTaps(*instance, 1, true), "丹炉重开");
    EXPECT_EQ(pillsToGive(), before + 1);
    RoleManager::Instance().roleDeathComponent().KillRole(&warned, GlobalDefines::角色编年史_离世_寿尽, true, false);
    EXPECT_EQ(pillsToGive(), before + 1) << "the pill is the house's, not the dead's";
    for (const auto& [pill, count] : stacks) ItemManager::Instance().TryRemoveItem(pill, count);
    ItemManager::Instance().TryRemoveItem(kBuLao, ItemManager::Instance().GetCount(kBuLao));
  }
}

// A house meets one cure's story a year, whichever warned member the next would call on, so that a year does not open
// with two physicians at the gate; the story's member is marked for the year besides.
TEST_F(SuddenEventScreensTest, OnlyOneCureCallsOnAHouseInAYear) {
  constexpr int kTaoistRite = 30223;
  constexpr int kPhysician = 30218;
  RoleBasic& first = WarnedMember(*clan, 61);
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 20000);
  ForgetEventRests();
  ASSERT_TRUE(events.CanActivate(kPhysician));
  GameEventInstance* rite = Activate(kTaoistRite);
  ASSERT_NE(rite, nullptr);
  EXPECT_EQ(rite->RoleId1(), first.id());
  ForgetEventRests();
  EXPECT_FALSE(events.CanActivate(kPhysician)) << "the rite has called on him this year";
  RoleBasic& second = WarnedMember(*clan, 58);
  EXPECT_FALSE(events.CanActivate(kPhysician)) << "nor on another warned member: the house has met its cure this year";
  second.SetLifespan(second.yearAge() + 5);
  // The year's step that lets spent flags go runs before the year's stories are drawn.
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  RoleManager::Instance().roleFlagComponent().GameTurnStart();
  first.SetLifespan(first.yearAge() + 1);
  ForgetEventRests();
  EXPECT_TRUE(events.CanActivate(kPhysician)) << "a new year";
}

// The pill sent from a husband's house comes only from a daughter or sister who married out: one whose husband
// married into the house lives under its roof and was told as writing from afar.
TEST_F(SuddenEventScreensTest, APillFromAHusbandsHouseComesOnlyFromOneWhoMarriedOut) {
  constexpr int kSentByKin = 30220;
  RoleBasic& warned = WarnedMember(*clan, 60);
  RoleBasic& daughter = AddClanMember(*clan, {.age = 35, .isMale = false, .parent = &warned});
  Wed(AddClanMember(*clan, {.age = 36}), daughter, MarriageForm::Uxorilocal);
  EXPECT_FALSE(events.CanActivate(kSentByKin));
  Family& inLaws = MakeRivalClan();
  Wed(LeaderOf(inLaws), AddClanMember(inLaws, {.age = 33, .isMale = false, .parent = &warned}));
  EXPECT_TRUE(events.CanActivate(kSentByKin));
}

// A grandparent's afternoon with a grandchild comes to a head with a grandchild of the house, not to one whose
// children have none.
TEST_F(SuddenEventScreensTest, AGrandparentsStoryWantsAGrandchildInTheHouse) {
  constexpr int kGrandchild = 30167;
  GreyHeadWithChild(8)(*clan);
  EXPECT_FALSE(events.CanActivate(kGrandchild));
  HeadWithGrandchild(8)(*clan);
  EXPECT_TRUE(events.CanActivate(kGrandchild));
}

// Each of a household's small matters finds its people, and waits while a grandparent of sixty lives in the house.
TEST_F(SuddenEventScreensTest, AHouseholdsSmallMattersWaitWhileAnElderLivesInIt) {
  for (const AuthoredEvent& authored : AuthoredEvents()) {
    const bool small = (authored.graphId >= 30150 && authored.graphId <= 30166) ||
                       (authored.graphId >= 30255 && authored.graphId <= 30270);
    if (!small) continue;
    SCOPED_TRACE(authored.graphId);
    ForgetEventRests();
    authored.prepare(*clan);
    EXPECT_TRUE(events.CanActivate(authored.graphId));
    RoleBasic& grandfather = AddClanMember(*clan, {.age = 62});
    EXPECT_FALSE(events.CanActivate(authored.graphId));
    grandfather.SetAge(50);
  }
}

// A young house works its few fields itself, so its tenants' rents, their flight and their wet grain wait until it has
// grown to keep tenants; and it has no ancestral hall of its own for an old carpenter to mend or a rain to leak into.
TEST_F(SuddenEventScreensTest, ATenantsStoryWaitsForAHouseThatKeepsTenants) {
  for (const int graphId : {30122, 30125, 30148, 30149, 30141, 30205}) {
    SCOPED_TRACE(graphId);
    ForgetEventRests();
    PlainHeadAged(40)(*clan);
    if (graphId == 30205) Member(45, true)(*clan);
    clan->SetFamilyLevelId(GlobalDefines::TIER_寒门);
    EXPECT_FALSE(events.CanActivate(graphId));
    clan->SetFamilyLevelId(GlobalDefines::TIER_庶族);
    EXPECT_TRUE(events.CanActivate(graphId));
  }
}

// A wife's brother comes to borrow for his plough ox only while she is of an age to have one farming.
TEST_F(SuddenEventScreensTest, AWifesBrotherComesToBorrowOnlyWhileSheIsUnderSixty) {
  constexpr int kBrotherInLaw = 30193;
  MarriedHead(*clan);
  EXPECT_TRUE(events.CanActivate(kBrotherInLaw));
  for (const RoleId id : clan->aliveRoleList()) {
    RoleBasic& member = *RoleManager::Instance().GetRole(id);
    if (!member.isMale()) member.SetAge(70);
  }
  EXPECT_FALSE(events.CanActivate(kBrotherInLaw));
}

// The road's stories and those of a house whose head is away come only while the one they speak of is away: a head at
// home reads no letter from himself, and is not asked to wait for his own return.
TEST_F(SuddenEventScreensTest, AHeadAwayFromHomeIsWrittenToAndWaitedFor) {
  for (const int graphId : {30196, 30197, 30198, 30199, 30200, 30201}) {
    SCOPED_TRACE(graphId);
    ForgetEventRests();
    SonKeepsTheHouse(*clan);
    EXPECT_TRUE(events.CanActivate(graphId));
    LeaderOf(*clan).ClearSocialTrainDuty();
    EXPECT_FALSE(events.CanActivate(graphId));
  }
  // A son writes home for money only from the road.
  ForgetEventRests();
  RoleBasic& son = AddClanMember(*clan, {.age = 20, .parent = &LeaderOf(*clan)});
  EXPECT_FALSE(events.CanActivate(30211));
  son.SetSocialTrainDuty();
  EXPECT_TRUE(events.CanActivate(30211));
}

// A head resting at home, ill or wounded, is not sent out to the snow on the shed, the flooded fields or the rain on
// the books; once he is up again his stories come back.
TEST_F(SuddenEventScreensTest, AHeadRestingAtHomeIsSpared) {
  for (const int graphId : {30170, 30188, 30104, 30195}) {
    SCOPED_TRACE(graphId);
    ForgetEventRests();
    HeadAtHome(*clan);
    PlainHeadAged(40)(*clan);
    LeaderOf(*clan).SetHomeRestDuty();
    EXPECT_FALSE(events.CanActivate(graphId));
    LeaderOf(*clan).ClearHomeRestDuty();
    EXPECT_TRUE(events.CanActivate(graphId));
  }
}

// A paid job meets only the work events whose scene fits it: a scribe is never set to guard the wall or to carry the
// wine down to the cellar, which a carter may be, and a hunter in the hills is never blamed for the storehouse's silk.
TEST_F(SuddenEventScreensTest, APaidJobMeetsOnlyTheWorkEventsThatFitIt) {
  const RoleId worker = *WorkForNeighbour(*clan).OptionParticipant1;
  const auto met = [&](cfg::AttrType art) -> std::set<int> {
    std::set<int> graphs;
    for (int attempt = 0; attempt < 120; ++attempt) {
      ForgetEventRests();
      SetActionPoints(5);
      EXPECT_TRUE(FamilyProtocol::DoFamilyWork(worker, art, 5));
      for (const int graphId : GlobalDefines::打工触发突发事件GraphIds) {
        if (const GameEventInstance* instance = events.GetActiveByGraphId(graphId)) {
          graphs.insert(graphId);
          events.CompleteInstance(instance->InstanceId());
        }
      }
    }
    return graphs;
  };
  const std::set<int> scribe = met(cfg::AttrType::书);
  EXPECT_FALSE(scribe.contains(21019) || scribe.contains(21021));
  const std::set<int> carter = met(cfg::AttrType::御);
  EXPECT_TRUE(carter.contains(21021));
  EXPECT_FALSE(carter.contains(21018) || carter.contains(21020));
  EXPECT_TRUE(carter.contains(21016));
  const std::set<int> hunter = met(cfg::AttrType::射);
  EXPECT_FALSE(hunter.contains(21016));
  EXPECT_TRUE(hunter.contains(21019));
  // The host who hands over his books takes the worker for lettered, and the hands who beg for letters written home
  // for one who writes well: a clerk of 书 2 meets neither, one of 书 3 the books, one of 书 4 both.
  const auto setCalligraphy = [&](int value) {
    RoleProtocol::ModifyAttrVal(worker, cfg::AttrType::书,
                                value - RoleManager::Instance().GetRole(worker)->GetAttr(cfg::AttrType::书));
  };
  setCalligraphy(2);
  const std::set<int> unlettered = met(cfg::AttrType::数);
  EXPECT_FALSE(unlettered.contains(21018) || unlettered.contains(21020));
  setCalligraphy(3);
  const std::set<int> lettered = met(cfg::AttrType::数);
  EXPECT_TRUE(lettered.contains(21018));
  EXPECT_FALSE(lettered.contains(21020));
  setCalligraphy(4);
  EXPECT_TRUE(met(cfg::AttrType::数).contains(21020));
}

// A worker with child, or past sixty, is not asked to lead the harvest into the rain, to carry the wine down the cellar
// steps or to take a club to a thief at night; the work that asks only a steady hand still comes to her.
TEST_F(SuddenEventScreensTest, AWorkerWithChildOrPastSixtyIsNotPutToHardWork) {
  GameEventManager& manager = GameEventManager::Instance();
  const GameEventActivationContext context = WorkForNeighbour(*clan);
  RoleBasic& worker = *RoleManager::Instance().GetRole(*context.OptionParticipant1);
  ForgetEventRests();
  for (const int graphId : {21017, 21019, 21021, 21018}) EXPECT_TRUE(manager.CanActivate(graphId, context)) << graphId;
  worker.AddTrait(GlobalDefines::特质_生怀六甲);
  for (const int graphId : {21017, 21019, 21021}) EXPECT_FALSE(manager.CanActivate(graphId, context)) << graphId;
  EXPECT_TRUE(manager.CanActivate(21018, context));
  worker.RemoveTrait(GlobalDefines::特质_生怀六甲);
  const GameEventActivationContext old = WorkForNeighbour(*clan);
  RoleManager::Instance().GetRole(*old.OptionParticipant1)->SetAge(65);
  for (const int graphId : {21017, 21019, 21021}) EXPECT_FALSE(manager.CanActivate(graphId, old)) << graphId;
}

// A member out in the world who goes hunting and carries the hunter's boy down the mountain is of 16 to 60 and not with
// child: an old woman was written about so.
TEST_F(SuddenEventScreensTest, OnlyAMemberFitToHuntWritesOfTheHuntersBoy) {
  constexpr int kHuntersBoy = 21227;
  RoleBasic& member = AddClanMember(*clan, {.age = 30, .isMale = false});
  const GameEventActivationContext context{.RoleId1 = member.id()};
  ForgetEventRests();
  EXPECT_TRUE(events.CanActivate(kHuntersBoy, context));
  member.AddTrait(GlobalDefines::特质_生怀六甲);
  EXPECT_FALSE(events.CanActivate(kHuntersBoy, context));
  member.RemoveTrait(GlobalDefines::特质_生怀六甲);
  member.SetAge(66);
  EXPECT_FALSE(events.CanActivate(kHuntersBoy, context));
}

// A head with child is not asked into the pond, up onto the roof, into the dragon boat or out to the breaking dike at
// night; after the birth she is.
TEST_F(SuddenEventScreensTest, AHeadWithChildIsNotPutToWorkWithHerOwnHands) {
  for (const int graphId : {30182, 30186, 30189, 30138}) {
    SCOPED_TRACE(graphId);
    ForgetEventRests();
    PlainHeadAged(30)(*clan);
    LeaderOf(*clan).AddTrait(GlobalDefines::特质_生怀六甲);
    EXPECT_FALSE(events.CanActivate(graphId));
    LeaderOf(*clan).RemoveTrait(GlobalDefines::特质_生怀六甲);
    EXPECT_TRUE(events.CanActivate(graphId));
  }
}

// The lad who runs to the old soldier's range and begs at home to be taught is never the head: a head of sixteen alone
// in the house has no one to beg.
TEST_F(SuddenEventScreensTest, AHeadOfSixteenDoesNotBegAtHomeToLearnTheBow) {
  constexpr int kArchery = 30185;
  ForgetEventRests();
  HeadAged(16)(*clan);
  RoleBasic& head = LeaderOf(*clan);
  ASSERT_TRUE(head.isMale());
  ASSERT_FALSE(head.IsMarry());
  EXPECT_FALSE(events.CanActivate(kArchery));
  AddClanMember(*clan, {.age = 16, .parent = &head});
  EXPECT_TRUE(events.CanActivate(kArchery));
}

// Only a head young enough to swim is offered the jump into the pond: an old one of any age past sixty is not.
TEST_F(SuddenEventScreensTest, AnOldHeadIsNotAskedToJumpIntoThePond) {
  for (const auto& [age, offered] :
       std::vector<std::pair<int, bool>>{{16, true}, {58, true}, {61, false}, {102, false}}) {
    ForgetEventRests();
    PlainHeadAged(age)(*clan);
    EXPECT_EQ(events.CanActivate(30182), offered) << age;
  }
}

// The felled cypress at the graves waits for a head who is grown, of a house old enough to have buried its own, and
// the night watch for a man of 16 to 60.
TEST_F(SuddenEventScreensTest, TheGravesCypressAsksAGrownHeadAndTheNightWatchAMan) {
  constexpr int kCypress = 30248;
  constexpr int kNightWatch = 30250;
  clan->SetFamilyLevelId(GlobalDefines::TIER_乡绅);
  for (const auto& [age, offered] :
       std::vector<std::pair<int, bool>>{{9, false}, {15, false}, {16, true}, {70, true}}) {
    ForgetEventRests();
    PlainHeadAged(age)(*clan);
    EXPECT_EQ(events.CanActivate(kCypress), offered) << age;
  }
  clan->SetFamilyLevelId(GlobalDefines::TIER_庶族);
  EXPECT_FALSE(events.CanActivate(kCypress)) << "a young house has no old graves";
  clan->SetFamilyLevelId(GlobalDefines::TIER_乡绅);
  ForgetEventRests();
  PlainHeadAged(40)(*clan);
  const auto menAged = [this](int age) {
    for (const RoleId id : clan->aliveRoleList()) {
      RoleBasic& member = *RoleManager::Instance().GetRole(id);
      if (member.isMale()) member.SetAge(age);
    }
  };
  menAged(65);
  EXPECT_FALSE(events.CanActivate(kNightWatch)) << "only old men and women at home";
  AddClanMember(*clan, {.age = 30, .isMale = false});
  EXPECT_FALSE(events.CanActivate(kNightWatch)) << "a woman is not sent on the rounds";
  menAged(30);
  EXPECT_TRUE(events.CanActivate(kNightWatch));
}

// The old servant who carried the head to school comes only where a parent of the head still lives; the same
// leave-taking that speaks only of the years he served comes to any house where an old hand serves. Every work a
// neighbour may give is played above.
TEST_F(SuddenEventScreensTest, TheOldServantRemembersOnlyAChildhoodThatWasSpentInTheHouse) {
  ForgetEventRests();
  HeadOfForty(false)(*clan);
  EXPECT_TRUE(events.CanActivate(30179));
  EXPECT_FALSE(events.CanActivate(30112));
  HeadOfForty(true)(*clan);
  EXPECT_TRUE(events.CanActivate(30179));
  EXPECT_TRUE(events.CanActivate(30112));

  for (const int work : GlobalDefines::打工触发突发事件GraphIds) {
    EXPECT_TRUE(std::ranges::any_of(AuthoredEvents(), [work](const AuthoredEvent& e) { return e.graphId == work; }))
        << work;
  }
}

// The console's preset brings the steward's applicant to the head of the clan at once, on the event's own screen.
TEST_F(SuddenEventScreensTest, TheConsolesPresetBringsTheStewardsApplicant) {
  SceneValues::Current().isDebug = true;
  const ScopeExit plain([] { SceneValues::Current().isDebug = false; });
  Open<GmUI>();
  EXPECT_TRUE(Sees("立即触发Sudden事件"));
  Tap(UIDefines::GmUI, "btnp执行", 5);
  ASSERT_TRUE(IsShown<SuddenEventUI>());
  EXPECT_FALSE(IsShown<GmUI>());
  const GameEventInstance* applicant = events.GetActiveByGraphId(GameEventDefines::GraphId_应聘管事);
  ASSERT_NE(applicant, nullptr);
  EXPECT_TRUE(Sees("应聘管事"));
  EXPECT_TRUE(Sees(RoleManager::Instance().GetRole(clan->leaderId())->fullName()));
  EXPECT_THAT(ButtonLabels(), testing::ElementsAre("当堂考校", "修书荐往", "婉言谢绝"));
  const int copper = ItemManager::Instance().copper();
  EXPECT_EQ(PlayByTaps(*applicant, 2, false), "荐贤得名");
  EXPECT_EQ(ItemManager::Instance().copper() - copper, -50);
}

TEST_F(SuddenEventScreensTest, OptionsShowTheirPreviewsAndTheDiceOpenAtOnce) {
  AuthoredEvents()[0].prepare(*clan);
  GameEventInstance* instance = Activate(30101);
  ASSERT_NE(instance, nullptr);
  OpenEvent(*instance);
  EXPECT_FALSE(eventView().btnpClose.activeInHierarchy() && eventView().btnpClose.interactable());
  // Two options in the first row, the third alone in the second.
  EXPECT_EQ(eventView().goSuddenEventBtnBox1.usedCount(), 2);
  EXPECT_EQ(eventView().goSuddenEventBtnBox2.usedCount(), 1);
  EXPECT_THAT(OptionButton(1).textp获得.text(), testing::HasSubstr("失去"));
  EXPECT_EQ(OptionButton(2).textp获得.text(), "后有剧情");

  Tap(OptionButton(2).btnp按钮);
  ASSERT_TRUE(IsShown<GameTaskRollUI>());
  EXPECT_TRUE(Sees("?"));
  // A line says how the die and the bar's two numbers make the chance, with the faces that pass.
  const RollPreview& preview = instance->RollState().Preview();
  const int needed = preview.Difficulty - preview.ParticipantBase;
  int passing = 0;
  for (const int face : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -3, -10}) passing += face >= needed ? 1 : 0;
  ASSERT_GT(passing, 0);
  ASSERT_LT(passing, 13);
  EXPECT_TRUE(Sees("骰点共13面（1至10，及-1、-3、-10）；族人本领加骰点不低于须达之数即成"));
  // And where the bar's first number comes from: the asked arts of everyone sent.
  std::string people;
  int sum = 0;
  for (const RoleId id : GameEventRollJudgment::ReadParticipantIds(instance)) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    ASSERT_NE(role, nullptr);
    people += (people.empty() ? "" : "，") + role->fullName();
    std::string arts;
    for (const GameEventSixArtsReq& req : instance->RollState().Node()->GetNeededSixArts()) {
      arts += (arts.empty() ? "" : "、") + cfg::ToString(req.attr) + std::to_string(role->GetAttr(req.attr));
      sum += role->GetAttr(req.attr);
    }
    people += arts;
  }
  ASSERT_FALSE(people.empty());
  EXPECT_EQ(sum, preview.ParticipantBase);
  EXPECT_TRUE(Sees(fmt::format("族人本领{}，是{}之和。\n骰点共13面", sum, people)));
  EXPECT_TRUE(Sees(fmt::format("即成。\n今骰点须不低于{}，13面中有{}面可成。", needed, passing)));
  EXPECT_TRUE(Sees(fmt::format("成功率：{}%", passing * 100 / 13)));
  // Before a throw the dice cannot be left, so no cross is offered until it is settled.
  EXPECT_FALSE(roll().uiView().btnp关闭.activeInHierarchy());
  // The panel keeps its place through the throw: the chance, hidden while the reel turns, keeps its room.
  const auto panelTop = [this] { return Find(UIDefines::GameTaskRollUI, "textp内容").screenRect().yMax(); };
  Wait(1);
  const float top = panelTop();
  Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
  EXPECT_TRUE(Find(UIDefines::GameTaskRollUI, "btnp跳过").activeSelf()) << "a throw can be skipped only while it rolls";
  EXPECT_FALSE(roll().uiView().btnp关闭.activeInHierarchy());
  Step(3);
  EXPECT_FALSE(roll().uiView().textp成功率.activeInHierarchy());
  EXPECT_NEAR(panelTop(), top, 1) << "while it rolls";
  Wait(GameTaskRollUI::ROLL_DURATION + GameTaskRollUI::SLIDER_DURATION + 0.5f);
  EXPECT_NEAR(panelTop(), top, 1) << "once it is settled";
  EXPECT_TRUE(roll().uiView().rtfdone.activeInHierarchy());
  EXPECT_TRUE(roll().uiView().btnp关闭.activeInHierarchy());
  const RollResult result = instance->RollState().LastResult();
  EXPECT_TRUE(Sees(fmt::format("{}/{}", result.TotalValue(), result.Difficulty)));
  Tap(UIDefines::GameTaskRollUI, "btnp确认");
  // The result waits for its tap, with what it brings.
  EXPECT_TRUE(IsShown<SuddenEventUI>());
  EXPECT_EQ(ButtonLabels().size(), 1u);
  EXPECT_FALSE(eventView().goSuddenEventBtnBox1[0].textp获得.text().empty());
}

// What an option costs rises at once, beside its result, rather than screens later once the event is closed.
TEST_F(SuddenEventScreensTest, AnOptionsCostIsToldWithItsResult) {
  NotifyManager::Instance().SetPresenter(&NotifyPresenter::Instance());
  const ScopeExit recorded([this] { NotifyManager::Instance().SetPresenter(&notify); });
  AuthoredEvents()[0].prepare(*clan);
  GameEventInstance* instance = Activate(30101);
  ASSERT_NE(instance, nullptr);
  OpenEvent(*instance);
  Tap(OptionButton(1).btnp按钮);
  ASSERT_TRUE(IsShown<SuddenEventUI>());
  const auto tipSaysLoss = [this] {
    if (!IsShown<TipsUI>()) return false;
    const auto* tip = dynamic_cast<const engine::Text*>(&Find(UIDefines::TipsUI, "text内容"));
    return tip != nullptr && tip->activeInHierarchy() && tip->plainText().find("失去") != std::string::npos;
  };
  bool toldWithResult = false;
  for (int frame = 0; frame < 30 && !toldWithResult; ++frame) {
    Step();
    toldWithResult = tipSaysLoss();
  }
  EXPECT_TRUE(toldWithResult);
  EXPECT_TRUE(IsShown<SuddenEventUI>());
}

TEST_F(SuddenEventScreensTest, ARollLeftUnthrownWaitsBehindAContinueButton) {
  AuthoredEvents()[0].prepare(*clan);
  GameEventInstance* instance = Activate(30101);
  ASSERT_NE(instance, nullptr);
  OpenEvent(*instance);
  Tap(OptionButton(2).btnp按钮);
  ASSERT_TRUE(IsShown<GameTaskRollUI>());
  UIManager::Instance().Close<GameTaskRollUI>();
  Step(2);
  EXPECT_THAT(ButtonLabels(), testing::ElementsAre("继续判定"));
  TapText("继续判定");
  EXPECT_TRUE(IsShown<GameTaskRollUI>());
  // Shown again later, the event goes straight back to its dice.
  UIManager::Instance().Close<GameTaskRollUI>();
  UIManager::Instance().Close<SuddenEventUI>();
  Step(2);
  OpenEvent(*instance);
  EXPECT_TRUE(IsShown<GameTaskRollUI>());
}

TEST_F(SuddenEventScreensTest, AFailedThrowCanBeBoughtAgainAtItsPrice) {
  AuthoredEvents()[0].prepare(*clan);
  GameEventInstance* instance = Activate(30101);
  ASSERT_NE(instance, nullptr);
  OpenEvent(*instance);
  Tap(OptionButton(2).btnp按钮);
  ItemProtocol::AddItem(kYuanbao, 10);
  for (int pull = 0; pull < 20; ++pull) {
    Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
    Tap(UIDefines::GameTaskRollUI, "btnp跳过");
    if (roll().uiView().go成功.activeInHierarchy()) break;
    auto& price = roll().uiView().textp尝试价格;
    const int held = ItemManager::Instance().GetCount(kYuanbao);
    EXPECT_THAT(price.text(), testing::StartsWith(held >= 2 ? "<color=#7FC97D>" : "<color=#B64E48>"));
    if (held < 2) break;
    Tap(UIDefines::GameTaskRollUI, "btnp重新Roll");
    EXPECT_EQ(ItemManager::Instance().GetCount(kYuanbao), held - 2);
    EXPECT_TRUE(Sees("?"));
  }
}

// A slot of another version keeps a sudden event whose graph is gone: it is not listed, and the summary closes once
// the events that can be played are.
TEST_F(SuddenEventScreensTest, AnEventWhoseGraphIsGoneDoesNotHoldTheSummaryOpen) {
  msg::GameMainData root;
  msg::GameEventInstanceSnapshot& lost = *root.mutable_game_event_module()->add_instances();
  lost.set_instance_id(90);
  lost.set_graph_id(39999);
  lost.set_lifecycle(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN);
  lost.set_state(msg::GameEventState::EVENT_STATE_ACTIVE);
  root.mutable_game_event_module()->set_next_instance_id(90);
  events.Load(root);
  GameEventInstance* windfall = Activate(30105);
  GameEventInstance* flood = Activate(30104);
  ASSERT_NE(windfall, nullptr);
  ASSERT_NE(flood, nullptr);
  Open<SuddenSummaryUI>();
  SuddenSummaryUI& summary = *UIManager::Instance().GetUI<SuddenSummaryUI>();
  const int festival = CalendarHouseholdManager::Instance().HasPendingAcknowledge() ? 1 : 0;
  EXPECT_EQ(summary.uiView().goSettlementSuddenBox.usedCount(), festival + 2);
  PlayByTaps(*windfall, 1, false);
  PlayByTaps(*flood, 1, false);
  Step(2);
  EXPECT_FALSE(IsShown<SuddenSummaryUI>());
  EXPECT_NE(events.GetInstance(90), nullptr);
}

TEST_F(SuddenEventScreensTest, OptionAndResultLabelsAreShownAsWrittenWhileTheTitleNamesThePerson) {
  static const std::unique_ptr<GameEventGraph> written = [] {
    std::string error;
    std::unique_ptr<GameEventGraph> graph = GameEventGraphReader::Read(
        R"({"graphId": 39997, "lifecycle": "Sudden", "triggerMode": "ManualOnly", "nodes": [
          {"id": "entry", "type": "Entry", "title": "[RoleId1]远行", "links": {"options": ["walk", "ride"]}},
          {"id": "walk", "type": "Option", "optionId": 1, "optionTitle": "[RoleId1]步行", "links": {"output": "home"}},
          {"id": "ride", "type": "Option", "optionId": 2, "optionTitle": "[RoleId1]乘车", "enableAd": true,
           "links": {"output": "home"}},
          {"id": "home", "type": "Result", "title": "[RoleId1]归来", "text": "平安。", "links": {"output": "end"}},
          {"id": "end", "type": "End"}]})",
        error);
    EXPECT_NE(graph, nullptr) << error;
    return graph;
  }();
  PublishGraph(written.get());
  const RoleBasic& head = *RoleManager::Instance().GetRole(clan->leaderId());
  GameEventInstance* instance = events.TryActivate(39997, GameEventActivationContext{.RoleId1 = head.id()});
  ASSERT_NE(instance, nullptr);
  OpenEvent(*instance);
  EXPECT_THAT(eventView().textptitle.text(), testing::HasSubstr(head.fullName()));
  EXPECT_THAT(ButtonLabels(), testing::ElementsAre("[RoleId1]步行", "[RoleId1]乘车"));
  EXPECT_EQ(OptionButton(2).textp按钮文本开启广告.text(), "[RoleId1]乘车");
  Tap(OptionButton(1).btnp按钮);
  EXPECT_THAT(ButtonLabels(), testing::ElementsAre("[RoleId1]归来"));
}

// An option that leads to a page, which a sudden event cannot show: the screen says so, and its close button, then the
// only one, lets the year go on without the event.
TEST_F(SuddenEventScreensTest, AnEventFoundMiswiredCanBeLeftAndHoldsNothingOpen) {
  static const std::unique_ptr<GameEventGraph> miswired = [] {
    std::string error;
    std::unique_ptr<GameEventGraph> graph = GameEventGraphReader::Read(
        R"({"graphId": 39998, "lifecycle": "Sudden", "triggerMode": "ManualOnly", "nodes": [
          {"id": "entry", "type": "Entry", "title": "错线", "links": {"options": "go"}},
          {"id": "go", "type": "Option", "optionId": 1, "optionTitle": "前去", "links": {"output": "page"}},
          {"id": "page", "type": "Narrative", "text": "页", "links": {"output": "end"}},
          {"id": "end", "type": "End"}]})",
        error);
    EXPECT_NE(graph, nullptr) << error;
    return graph;
  }();
  PublishGraph(miswired.get());
  GameEventInstance* instance = events.TryActivate(39998);
  ASSERT_NE(instance, nullptr);
  OpenEvent(*instance);
  EXPECT_FALSE(eventView().btnpClose.activeInHierarchy());
  const LogCapture log;
  Tap(OptionButton(1).btnp按钮);
  EXPECT_TRUE(log.Has("[SuddenFlow] graph=39998"));
  EXPECT_TRUE(Sees("事件配置异常，暂时无法继续。"));
  EXPECT_TRUE(ButtonLabels().empty());
  EXPECT_FALSE(events.HasUnresolvedSudden());
  Tap(UIDefines::SuddenEventUI, "btnpClose");
  EXPECT_FALSE(IsShown<SuddenEventUI>());
  EXPECT_TRUE(instance->IsActive()) << "it is left as it was";
}

// The flood's fourth option is taken only after an advertisement has been watched to its end: one closed early leaves
// it unchosen and the screen usable again; one watched through plays the option on.
TEST_F(SuddenEventScreensTest, AnOptionBehindAnAdvertisementIsTakenOnlyWhenItIsWatchedThrough) {
  Preferences::Instance().SetInt(PrivacyConfigEngine::PRIVACY_AGREE_KEY, 1);
  AdEngine::Instance().InitAd();
  Step(2);  // The network answers on the next frame.
  GameEventInstance* flood = Activate(30104);
  ASSERT_NE(flood, nullptr);
  OpenEvent(*flood);
  SuddenEventBtnBoxView& prayer = OptionButton(4);
  EXPECT_TRUE(prayer.go存在广告.activeSelf());
  EXPECT_FALSE(prayer.textp按钮文本.activeSelf());
  EXPECT_EQ(prayer.textp按钮文本开启广告.text(), "请道长设坛祈晴");

  Tap(prayer.btnp按钮);
  WaitUntil([this] { return PlacardUp(); });
  EXPECT_FALSE(OptionButton(1).btnp按钮.interactable()) << "nothing else while the advertisement runs";
  TapText("跳过");
  // The network waits a little for a late reward before it reports the failure.
  Wait(3);
  EXPECT_FALSE(PlacardUp());
  EXPECT_EQ(flood->GetI32(GameEventKeys::OptionId), 0);
  EXPECT_TRUE(OptionButton(1).btnp按钮.interactable());

  Tap(OptionButton(4).btnp按钮);
  WaitUntil([this] { return PlacardUp(); });
  Wait(AdPlacard::kWatchSeconds);
  TapText("关闭并领取");
  Step(2);
  ASSERT_TRUE(IsShown<SuddenEventUI>());
  EXPECT_EQ(flood->GetI32(GameEventKeys::OptionId), 4);
  EXPECT_EQ(ButtonLabels(), std::vector<std::string>{"雨过天晴"});
  Tap(eventView().goSuddenEventBtnBox1[0].btnp按钮);
  EXPECT_FALSE(IsShown<SuddenEventUI>());
  EXPECT_TRUE(flood->Resolved());
}

TEST_F(SuddenEventScreensTest, TheSummaryListsTheFestivalFirstAndClosesWhenNoEventWaits) {
  AuthoredEvents()[0].prepare(*clan);
  ASSERT_NE(Activate(30101), nullptr);
  ASSERT_NE(Activate(30103), nullptr);
  Open<SuddenSummaryUI>();
  SuddenSummaryUI& summary = *UIManager::Instance().GetUI<SuddenSummaryUI>();
  const bool festival = CalendarHouseholdManager::Instance().HasPendingAcknowledge();
  ASSERT_EQ(summary.uiView().goSettlementSuddenBox.usedCount(), festival ? 3 : 2);
  if (festival) {
    EXPECT_TRUE(ListsTheFestivalFirst(summary));
    Tap(summary.uiView().goSettlementSuddenBox[0].btnp点击);
    ASSERT_TRUE(IsShown<CalendarDemandUI>());
    EXPECT_TRUE(Sees("需要准备"));
    EXPECT_FALSE(summary.uiView().rtfbg.activeInHierarchy());
    Tap(UIDefines::CalendarDemandUI, "btnp确定");
    EXPECT_FALSE(IsShown<CalendarDemandUI>());
    EXPECT_TRUE(summary.uiView().rtfbg.activeInHierarchy());
    EXPECT_FALSE(CalendarHouseholdManager::Instance().HasPendingAcknowledge());
    EXPECT_EQ(summary.uiView().goSettlementSuddenBox.usedCount(), 2);
  }
  EXPECT_FALSE(summary.uiView().btnpClose.interactable());
  Wait(0.3f);
  const Rect first = summary.uiView().goSettlementSuddenBox[0].btnp点击.screenRect();
  for (int round = 0; round < 2; ++round) {
    // The list keeps its top where it was as its matters are settled, so that the next one's button stands where the
    // last one's was: a second tap in the same place had missed it.
    const Rect next = summary.uiView().goSettlementSuddenBox[0].btnp点击.screenRect();
    EXPECT_NEAR(next.y, first.y, 0.5f) << round;
    EXPECT_NEAR(next.x, first.x, 0.5f) << round;
    Tap(summary.uiView().goSettlementSuddenBox[0].btnp点击);
    ASSERT_TRUE(IsShown<SuddenEventUI>());
    // The list's panel and title plate step aside under the event and come back for the next one.
    EXPECT_FALSE(summary.uiView().rtfbg.activeInHierarchy());
    // The option without dice in each: the first of the sick child, the last of the monk.
    const GameEventInstance* shown =
        events.GetInstance(UIManager::Instance().GetUI<SuddenEventUI>()->uiParam()->instanceId);
    ASSERT_NE(shown, nullptr);
    PlayByTaps(*shown, shown->GraphId() == 30101 ? 1 : 3, false);
    if (round == 0) {
      EXPECT_TRUE(summary.uiView().rtfbg.activeInHierarchy());
    }
  }
  Step(2);
  EXPECT_FALSE(IsShown<SuddenSummaryUI>());
}

class SuddenEventYearTest : public ScreenTest {
 protected:
  SuddenEventYearTest() { Launch(); }
};

// An event that waits when the year turns opens by itself once the clouds part, and the year's news goes on after it.
TEST_F(SuddenEventYearTest, AWaitingEventOpensAfterTheCloudsAndIsPlayedThrough) {
  const PlayingWorld world(*this, {.slot = 1});
  GameEventManager& events = GameEventManager::Instance();
  GameEventInstance* monk = nullptr;
  for (int attempt = 0; attempt < 200 && monk == nullptr; ++attempt) monk = events.TryActivate(30103);
  ASSERT_NE(monk, nullptr);
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 20000);

  Tap(UIDefines::MainUI, "btnp下一回合");
  if (Sees("下一年")) TapText("下一年");
  if (Sees("采买并跨年")) {
    TapText("采买并跨年");
    TapText("确定");
  }
  WaitUntil([this] { return IsShown<SuddenEventUI>() || IsShown<SuddenSummaryUI>(); });
  // Every event that waits is played, through the summary when there are several.
  for (int step = 0; step < 40 && events.HasUnresolvedSudden(); ++step) {
    if (IsShown<GameTaskRollUI>()) {
      Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
      Tap(UIDefines::GameTaskRollUI, "btnp跳过");
      Tap(UIDefines::GameTaskRollUI, "btnp确认");
    } else if (IsShown<SuddenEventUI>()) {
      Tap(UIManager::Instance().GetUI<SuddenEventUI>()->uiView().goSuddenEventBtnBox1[0].btnp按钮);
    } else if (IsShown<SuddenSummaryUI>()) {
      SuddenSummaryUI& summary = *UIManager::Instance().GetUI<SuddenSummaryUI>();
      Tap(summary.uiView().goSettlementSuddenBox[ListsTheFestivalFirst(summary) ? 1 : 0].btnp点击);
    } else {
      Step();
    }
  }
  EXPECT_FALSE(events.HasUnresolvedSudden());
  EXPECT_TRUE(monk->Resolved());
  Step(5);
  EXPECT_FALSE(IsShown<SuddenEventUI>());
  EXPECT_FALSE(IsShown<SuddenSummaryUI>());
}

// The list closed itself under its last event, and the next year's list opened dimmed with its panel still put away:
// nothing on screen to tap, and the game stood.
TEST_F(SuddenEventYearTest, EachYearsListOpensWholeAfterTheLastClosedUnderAnEvent) {
  const PlayingWorld world(*this, {.slot = 1});
  GameEventManager& events = GameEventManager::Instance();
  for (int year = 1; year <= 2; ++year) {
    SCOPED_TRACE(year);
    ForgetEventRests();
    // The estate's stories are told of a head at home; the spring may have sent him on a study tour.
    if (RoleBasic* head = RoleManager::Instance().GetRole(FamilyManager::Instance().myFamily()->leaderId())) {
      head->ClearSocialTrainDuty();
      head->ClearPlace();
    }
    for (const int graphId : {30104, 30105}) {
      GameEventInstance* instance = nullptr;
      for (int attempt = 0; attempt < 200 && instance == nullptr; ++attempt) instance = events.TryActivate(graphId);
      ASSERT_NE(instance, nullptr) << graphId;
    }
    ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 20000);
    Tap(UIDefines::MainUI, "btnp下一回合");
    if (Sees("下一年")) TapText("下一年");
    if (Sees("采买并跨年")) {
      TapText("采买并跨年");
      TapText("确定");
    }
    WaitUntil([this] { return IsShown<SuddenSummaryUI>(); });
    SuddenSummaryUI& summary = *UIManager::Instance().GetUI<SuddenSummaryUI>();
    Step(2);
    ASSERT_TRUE(summary.uiView().rtfbg.activeInHierarchy());
    // Every row is played from the list, the last one closing the list under its event.
    PlayOutAfterCloudsUntil(*this, [&events] { return !events.HasUnresolvedSudden(); });
    ASSERT_FALSE(events.HasUnresolvedSudden());
    Step(5);
    EXPECT_FALSE(IsShown<SuddenSummaryUI>());
    PlayOutAfterClouds(*this);
  }
}

// A member's year out in the world that turned into an event: the steward's petition is approved and played through.
TEST_F(SuddenEventScreensTest, ATrainingEventIsApprovedOnItsPetitionAndPlayedWithTheMember) {
  for (const int eventId : {701, 702}) {
    SCOPED_TRACE(eventId);
    RoleBasic& son = AddClanMember(*clan, {.age = 19});
    FileSocialTrainReport(son.id(), eventId);
    ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 2000);
    Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
    Tap(UIDefines::ButlerRequestUI, "btnp批示");
    ASSERT_TRUE(IsShown<SuddenEventUI>());
    GameEventInstance* instance = events.GetFirstUnresolvedSudden();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->RoleId1(), son.id());
    EXPECT_TRUE(Sees(son.fullName()));
    EXPECT_TRUE(ButlerManager::Instance().requestList().back().executed());
    // The last option of each needs no dice.
    PlayByTaps(*instance, 3, false);
    UIManager::Instance().Close<ButlerMainUI>();
    Step(2);
  }
}

TEST_F(ScreenTest, TheFestivalsDemandListsEachGoodAfterTheWords) {
  Launch();
  SetRows<cfg::TbTbCalendarFestival>({{.Id = 1,
                                       .Name = "端午",
                                       .Weight = 1,
                                       .TypeCoef = 100,
                                       .BaseItems = {{10001, 3}, {10002, 0}, {10003, 12}},
                                       .MinTurn = 0}});
  const int members = MakePlayerClan().GetAliveRoleCount();
  CalendarHouseholdManager::Instance().TryDrawForCurrentTurn();
  Open<CalendarDemandUI>();
  EXPECT_EQ(Find(UIDefines::CalendarDemandUI, "textp需要").GetString("text"),
            fmt::format("需要准备{} {} {} {}", 3 * members, EmojiHelper::GetEmoji(10001), 12 * members,
                        EmojiHelper::GetEmoji(10003)));
}

}  // namespace
}  // namespace qelmara
