/*
 * Plays single interactions through to their results: each test starts one with TryExecute,
 * answers what opens through notices or screens, and checks the roles, the store or the tip shown.
 * A true return means that something opened, not that the interaction succeeded, since effects and
 * prices come with the later answer. Answers must be given in the order in which the screens
 * appear, because each step opens the next. People are made with the fixture's helpers, and goods
 * come from its store of 100 yuanbao and a few single items.
 */
#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/tb_role_interaction.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "interaction_fixture.h"
#include "support/recorders/log_capture.h"
#include "support/test_people.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;
using Ids = RoleInteractionComponent;

TEST_F(InteractionTest, AGreetingCostsItsPointsAndWaitsAYearBeforeTheNext) {
  RoleBasic& stranger = Theirs({.age = 30});
  const int favour = stranger.favorToPlayerFamily();
  ASSERT_TRUE(interactions.TryExecute(me, &stranger, Ids::Greet));
  notices.Press("确定");
  // The price is read from the table, so the test follows a changed CostAp as long as it stays
  // within the 5 points given in SetUp.
  EXPECT_EQ(roles.ap(), 5 - Table<cfg::TbRoleInteraction>().Get(Ids::Greet)->CostAp);
  EXPECT_GT(stranger.favorToPlayerFamily(), favour);
  // The wait begun by the first greeting refuses this one at once: the call returns false, and the
  // reason comes as a tip without any button to press.
  EXPECT_FALSE(interactions.TryExecute(me, &stranger, Ids::Greet));
  EXPECT_EQ(notices.lastTip(), "已经向此人问好过");
}

TEST_F(InteractionTest, FriendshipBoughtWithYuanbaoIsAlwaysAccepted) {
  RoleBasic& stranger = Theirs({.age = 30});
  RoleBasic& member = Mine({.age = 25});
  ASSERT_TRUE(interactions.TryExecute(me, &stranger, Ids::Friend));
  ASSERT_TRUE(screens.pickRole);
  // The picker hands back the clan member who is to become the friend, so the bond is between that
  // member and the stranger, not the main role. The button with the yuanbao belongs to the dialog
  // that follows, so the two steps cannot be swapped.
  screens.pickRole(member.id());
  notices.Press("携带元宝");
  EXPECT_TRUE(member.IsFriend(stranger.id()));
  // SetUp stored 100 yuanbao, so the gift took 5.
  EXPECT_EQ(ItemManager::Instance().GetCount(item_元宝_ID), 95);
  EXPECT_EQ(notices.lastTip(), member.fullName() + " 与 " + stranger.fullName() + " 结为朋友");
}

TEST_F(InteractionTest, AnExpelledHeadTakesHisHouseholdAndLeavesHisGrownChild) {
  RoleBasic& head = Mine({.age = 40});
  RoleBasic& wife = Mine({.age = 38, .isMale = false});
  Wed(head, wife);
  RoleBasic& first = Mine({.age = 24, .isMale = false});
  RoleBasic& second = Mine({.age = 22, .isMale = false});
  TakeConcubine(head, first);
  TakeConcubine(head, second);
  // Age decides which children follow the head: the boy of 8 and the girl of 5 go with him, while
  // this son of 18 stays in the clan.
  RoleBasic& grown = Mine({.age = 18, .parent = &head});
  RoleBasic& boy = Mine({.age = 8, .parent = &head});
  // The boy is the wife's and the girl is the first concubine's, so children of both kinds of
  // mother are seen to leave. The second concubine has no child and must go all the same.
  boy.MainInfo().mutable_genealogy()->set_born_from_id(wife.id());
  RoleBasic& girl = Mine({.age = 5, .isMale = false, .parent = &head});
  girl.MainInfo().mutable_genealogy()->set_born_from_id(first.id());
  // Read before the expulsion, because the expected loss is worked out from the old value.
  const int influence = clan->influence();

  ASSERT_TRUE(interactions.TryExecute(me, &head, Ids::Expel));
  notices.Press("确定");
  // They go together to one of the other clans.
  EXPECT_NE(head.familyId(), clan->familyId());
  // Zero would also pass the check above, so it is ruled out on its own: the household must end up
  // in some clan.
  EXPECT_NE(head.familyId(), 0);
  for (const RoleBasic* gone : {&wife, &first, &second, &boy, &girl}) EXPECT_EQ(gone->familyId(), head.familyId());
  EXPECT_EQ(grown.familyId(), clan->familyId());
  // The loss is 50 but not more than the clan has: an influence of 120 falls to 70, and one of 30
  // falls to 0. The tip names the loss really taken.
  EXPECT_EQ(clan->influence(), influence - std::min(influence, 50));
  EXPECT_EQ(notices.lastTip(), head.fullName() + "一家已逐出本族，家族威望-" + std::to_string(std::min(influence, 50)));
}

TEST_F(InteractionTest, ChildrenAndThoseWhoMarriedInWillNotBeDrivenOut) {
  RoleBasic& child = Mine({.age = 9});
  // The child's refusal is itself a dialog, so the call still returns true; the dialog id tells
  // the refusal from the usual question.
  ASSERT_TRUE(interactions.TryExecute(me, &child, Ids::Expel));
  ASSERT_EQ(notices.dialogs.size(), 1U);
  EXPECT_EQ(notices.dialogs.back().dialogId, "驱逐_小孩哭");

  RoleBasic& heiress = Mine({.age = 30, .isMale = false});
  RoleBasic& groom = Mine({.age = 32});
  // In this form of marriage the groom joins his wife's house, so he is in the clan through her
  // and sends the player to ask her instead.
  Wed(groom, heiress, MarriageForm::Uxorilocal);
  ASSERT_TRUE(interactions.TryExecute(me, &groom, Ids::Expel));
  EXPECT_EQ(notices.dialogs.back().dialogId, "驱逐_去问当家");
  // The spoken line is stored under the dialog's own id. If no override was set, at throws and the
  // test fails.
  EXPECT_EQ(notices.dialogs.back().contentOverride.at("驱逐_去问当家"), "这事我做不了主。您要赶人，还请去问我妻子。");
  EXPECT_EQ(groom.familyId(), clan->familyId());
}

TEST_F(InteractionTest, ABloodTestFindsAnotherFatherAndTheRevelationMovesTheChildToHim) {
  RoleBasic& lover = Theirs({.age = 45});
  // The lover's genealogy is registered up front, because the child has to end up in it once the
  // truth is told.
  GenealogyManager::Instance().Register(lover.genealogyId(), lover.id(), lover.surname());
  RoleBasic& child = Mine({.age = 12, .parent = me});
  // The child stands in the records as the main role's own, while the biological father is the
  // lover. This mismatch is what the blood test brings to light.
  child.MainInfo().mutable_genealogy()->set_biological_father_id(lover.id());

  ASSERT_TRUE(interactions.TryExecute(me, &child, Ids::BloodKinship));
  notices.Press("滴血认亲");
  // The test itself costs 5 of the 100 yuanbao, whatever it finds.
  EXPECT_EQ(ItemManager::Instance().GetCount(item_元宝_ID), 95);
  // The finding comes as a notice; the check stops the test here rather than reading the title of
  // one that is not there.
  ASSERT_TRUE(notices.notify);
  EXPECT_EQ(notices.notify->title, "身世有异");
  notices.Press("揭发丑事");

  EXPECT_EQ(child.fatherId(), lover.id());
  EXPECT_EQ(child.genealogyId(), lover.genealogyId());
  const RoleFlagComponent& flags = roles.roleFlagComponent();
  // Once revealed, the child carries the flag for a known descent and no longer the one for a
  // hidden descent, while the lover gets a flag of his own for the affair.
  EXPECT_TRUE(flags.HasActiveFlag(&child, 角色Flag_身世揭破));
  EXPECT_FALSE(flags.HasActiveFlag(&child, 角色Flag_身世隐秘));
  EXPECT_TRUE(flags.HasActiveFlag(&lover, 角色Flag_奸情败露));
  EXPECT_EQ(notices.notify->title, "身世揭明");
}

TEST_F(InteractionTest, ALongevityPillAddsItsYearsOnceWhileItsFlagLasts) {
  // A pill that costs action points, whatever the game's own row asks.
  std::vector<cfg::RoleInteraction> rows = Table<cfg::TbRoleInteraction>().DataList();
  // The whole table is copied and put back with this one row changed, so the other interactions
  // keep their own rows.
  const auto row = std::ranges::find(rows, Ids::Pill, &cfg::RoleInteraction::Id);
  ASSERT_NE(row, rows.end());
  row->CostAp = 1;
  SetRows<cfg::TbRoleInteraction>(rows);
  ItemManager::Instance().AddItem(50028, 1);
  ItemManager::Instance().AddItem(50028, 1);
  RoleBasic& member = Mine({.age = 30});
  member.SetLifespan(60);
  const auto give = [&] {
    // An ASSERT inside a lambda leaves only the lambda, so if one fails here the checks after give
    // still run.
    ASSERT_TRUE(interactions.TryExecute(me, &member, Ids::Pill));
    // The store already holds other medicines from SetUp, so the last stack of this sub-kind is
    // taken, the pills of this test having been added after them.
    const GoodsStack pill = ItemManager::Instance().GetGoodsByType(cfg::ItemType::方药, cfg::ItemSubType::丹药).back();
    screens.pickItems({pill.unitId});
  };
  const int ap = roles.ap();
  give();
  // The pill adds 20 years to the 60 set above.
  EXPECT_EQ(member.lifespan(), 80);
  // Taken with no dialog: the tip tells the action points it cost.
  const int cost = 1;
  EXPECT_EQ(roles.ap(), ap - cost);
  EXPECT_EQ(notices.lastTip(), fmt::format("{}已服用丹药（消耗 {} 点行动力）", member.fullName(), cost));
  // A second pill is still in the store, so this refusal comes from the flag and not from a lack
  // of goods. The lifespan stays at 80 instead of rising to 100.
  give();
  EXPECT_EQ(notices.lastTip(), "已服用过该丹药");
  EXPECT_EQ(member.lifespan(), 80);
}

TEST_F(InteractionTest, AnAdoptionThatCannotTakeTheFoundlingInLeavesNoFoundlingBehind) {
  RoleBasic& adopter = Mine({.age = 40});
  // A damaged record whose ancestry already names the id the foundling is about to be given.
  const RoleId foundlingId = roles.GetNextId() + 1;
  // The adoption would make the foundling the adopter's child while the adopter's record names the
  // same id as his father, which closes a loop in the family tree. Nobody else may be created
  // between reading the id and the adoption, or the id would go to that person.
  adopter.MainInfo().mutable_genealogy()->set_father_id(foundlingId);
  const std::size_t people = roles.GetRoleList().size();
  ASSERT_TRUE(interactions.TryExecute(me, &adopter, Ids::AdoptBaby));
  {
    // The capture lives only for this block, around the one press that is meant to fail.
    const LogCapture log;
    notices.Press("确认收养");
  }
  EXPECT_EQ(notices.lastTip(), "收养入府失败");
  // The foundling must be gone both by id and by head count, and the 100 yuanbao must be whole, so
  // a failed adoption leaves neither a person nor a cost.
  EXPECT_EQ(roles.GetRole(foundlingId), nullptr);
  EXPECT_EQ(roles.GetRoleList().size(), people);
  EXPECT_EQ(ItemManager::Instance().GetCount(item_元宝_ID), 100);

  // With a sound record the same adopter takes one in, once.
  adopter.MainInfo().mutable_genealogy()->set_father_id(0);
  ASSERT_TRUE(interactions.TryExecute(me, &adopter, Ids::AdoptBaby));
  notices.Press("确认收养");
  // Exactly one son also shows that the failed attempt left no entry in the adopter's list.
  ASSERT_EQ(adopter.sonIdList().size(), 1u);
  EXPECT_EQ(roles.GetRole(adopter.sonIdList().front())->familyId(), adopter.familyId());
  EXPECT_EQ(ItemManager::Instance().GetCount(item_元宝_ID), 100 - GlobalDefines::收养婴儿消耗.Count);
}

TEST_F(InteractionTest, AStackThatTheInteractionCannotGiveIsRefusedAndKept) {
  // The picker offers only the right kind, but what comes back is checked again: the store may have changed.
  struct Case {
    int id;
    int pickedTemplateId;
    std::string tip;
  };
  // Turns a template id into the unit id of the first stack that has it, because the picker's
  // answer names stacks and not kinds of goods.
  const auto unitOf = [](int templateId) {
    for (const cfg::ItemType type : {cfg::ItemType::方药, cfg::ItemType::特殊}) {
      for (const GoodsStack& stack : ItemManager::Instance().GetGoodsByType(type)) {
        if (stack.templateId == templateId) return stack.unitId;
      }
    }
    // A default unit id is returned when no stack matches, which happens only if SetUp no longer
    // stores the goods named in the cases.
    return ItemUnitId{};
  };
  RoleBasic& member = Mine({.age = 20, .isMale = false});
  RoleBasic& stranger = Theirs({.age = 20, .isMale = false});
  for (const Case& test :
       {Case{Ids::Poison, 50005, "所选道具不是可用毒物"}, Case{Ids::Pill, 50001, "所选道具不是可用丹药"},
        Case{Ids::Equip, 50005, "所选道具不是可用装备"}}) {
    // Poison is tried on someone of the other clan, while pills and equipment go to a member of
    // the player's own.
    RoleBasic& target = test.id == Ids::Poison ? stranger : member;
    // Taken before the interaction starts, so the comparison covers the opening of the picker as
    // well as the refused choice.
    const std::string before = Snapshot();
    ASSERT_TRUE(interactions.TryExecute(me, &target, test.id)) << test.id;
    ASSERT_TRUE(screens.pickItems) << test.id;
    screens.pickItems({unitOf(test.pickedTemplateId)});
    EXPECT_EQ(notices.lastTip(), test.tip);
    EXPECT_EQ(Snapshot(), before) << test.id;
  }
}

// Home rest is paid at every year's end: the dialog that offers it names the price of the next place, which doubles,
// and that it goes on after the wound heals; one already resting is told the price of her own place, which the
// ledger charges; a child is told he cannot rest yet and what is left, and the closed choice is drawn so.
TEST_F(InteractionTest, TheCareDialogNamesWhatHomeRestCostsAYear) {
  std::vector<RoleBasic*> wounds;
  // The loop value is the number of people already resting when the dialog opens: with 0 the next
  // place costs 1000 a year, with 1 it costs 2000.
  for (const int resting : {0, 1}) {
    RoleBasic& wounded = Mine({.age = 30});
    wounds.push_back(&wounded);
    wounded.AddTrait(特质_身受重伤);
    // Cleared so that a dialog left over from the round before cannot pass for the new one.
    notices.notify.reset();
    ASSERT_TRUE(interactions.TryExecute(me, &wounded, Ids::Medical));
    ASSERT_TRUE(notices.notify);
    EXPECT_THAT(notices.notify->content,
                testing::HasSubstr(resting == 0 ? "静养每年另付1000文" : "静养每年另付2000文"));
    // The wound's healing does not end the rest: only a recall does.
    EXPECT_THAT(notices.notify->content, testing::HasSubstr("伤愈后也照付"));
    EXPECT_THAT(notices.notify->content, testing::HasSubstr("无人任管家也可撤回"));
    EXPECT_FALSE(notices.notify->btnParamList.front().grayed);
    // Done after the checks, because it takes the place that the dialog has just priced and so
    // makes the next one dearer.
    ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(wounded.id(), true));
  }
  // The places were filled in the order of wounds, so the first person keeps the price of 1000 and
  // the second that of 2000, although both now rest.
  for (const int place : {0, 1}) {
    notices.notify.reset();
    ASSERT_TRUE(interactions.TryExecute(me, wounds[place], Ids::Medical));
    ASSERT_TRUE(notices.notify);
    EXPECT_THAT(notices.notify->content,
                testing::HasSubstr(place == 0 ? "现已在家居静养，每年付1000文" : "现已在家居静养，每年付2000文"));
  }
  // A child cannot rest at home: the offer says when he may and what is left instead of a price, the button is drawn
  // closed, and its tap refuses with the dialog left open for the cure.
  for (const int age : {8, 15}) {
    // Both ages lie below the limit of 16, and 15 is the last one to be refused.
    RoleBasic& child = Mine({.age = age});
    child.AddTrait(特质_身受重伤);
    notices.notify.reset();
    ASSERT_TRUE(interactions.TryExecute(me, &child, Ids::Medical));
    ASSERT_TRUE(notices.notify);
    EXPECT_THAT(notices.notify->content,
                testing::HasSubstr("年幼，满16岁方可送去静养；眼下唯有延请名医，或待伤势自行痊愈"));
    EXPECT_THAT(notices.notify->content, testing::Not(testing::HasSubstr("静养每年另付")));
    // The button is copied out of the dialog, so its onClick stays valid whatever the tap does to
    // the notice.
    const NotifyUIParam::BtnParam rest = notices.notify->btnParamList.front();
    ASSERT_EQ(rest.text, "家居静养");
    EXPECT_TRUE(rest.grayed) << age;
    Invoke(rest.onClick);
    EXPECT_EQ(notices.lastTip(), "未成年不可安排家居静养");
    EXPECT_TRUE(notices.notify) << age;
    EXPECT_FALSE(child.isHomeRest()) << age;
    // The second button, the cure, stays open to the child, which is why the dialog must survive
    // the refused tap.
    EXPECT_FALSE(notices.notify->btnParamList[1].grayed);
  }
}

TEST_F(InteractionTest, AnInteractionThatCannotOpenItsDialogSaysItDidNotStart) {
  RoleBasic& stranger = Theirs({.age = 30});
  RoleBasic& concubine = Mine({.age = 24, .isMale = false});
  TakeConcubine(Mine({.age = 30}), concubine);
  // With no points left, and the points reset booked for the current turn, none of the three can
  // be paid for.
  SetActionPoints(0);
  roles.SetResetApTurnIndex(CurrentTurn());
  for (const auto& [target, id] : {std::pair{&stranger, Ids::Attack}, std::pair{&stranger, Ids::Poison},
                                   std::pair{&concubine, Ids::PromoteConcubine}}) {
    notices.notify.reset();
    // Both signs are checked: the call returns false, and no dialog is left that would suggest a
    // start.
    EXPECT_FALSE(interactions.TryExecute(me, target, id)) << id;
    EXPECT_FALSE(notices.notify) << id;
  }
}

}  // namespace
}  // namespace qelmara
