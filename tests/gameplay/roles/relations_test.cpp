/*
 * Checks the ties between people: marriage, friendship and other bonds, adoption, removal from the
 * world, and the query that lists related roles. Tests build people with the support helpers,
 * change ties through RoleProtocol or the role itself, and then look at both ends, because a tie
 * is stored with each person it joins. A long random run repeats such changes and tests after each
 * one that the two ends still agree. The people live in the shared RoleManager, from which the
 * checks look them up by id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "base/ranges.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/relations/role_relation_query.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/role_event_log.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kLegitimate = msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE;
constexpr auto kCadet = msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_CADET;

RoleBasic& AddWoman() { return AddPerson({.male = false, .surname = "王"}); }

TEST(PartnerTest, OnlyTheHeadOfAMarriageMayTakeConcubines) {
  RoleBasic& master = AddPerson();
  RoleBasic& wife = AddWoman();
  RoleBasic& concubine = AddWoman();
  Wed(master, wife);
  TakeConcubine(master, concubine);
  RoleBasic& marriedIn = AddPerson();
  RoleBasic& heiress = AddWoman();
  // In this form the husband joins his wife's house, so she is the head of the marriage and he is
  // not.
  Wed(marriedIn, heiress, MarriageForm::Uxorilocal);

  EXPECT_EQ(master.curMarryId(), wife.id());
  EXPECT_EQ(concubine.curMarryId(), master.id());
  EXPECT_EQ(master.GetActiveConcubineCount(), 1);
  for (const RoleBasic* head : {&master, &heiress})
    EXPECT_TRUE(head->CanTakeConcubine() && head->CanShowConcubineTab());
  // None of these three heads a marriage, and being bound already they cannot enter a primary
  // marriage either.
  for (const RoleBasic* other : {&wife, &concubine, &marriedIn}) {
    EXPECT_FALSE(other->CanTakeConcubine() || other->CanShowConcubineTab() || other->CanPrimaryMarry());
  }

  master.SetDeath();
  // Death and the end of the marriages are separate calls. This one closes the records on the
  // partners' side too, with the given turn, and so frees both women to marry again.
  master.EndActivePartnershipsOnDeath(9);
  for (const RoleBasic* bereaved : {&wife, &concubine}) {
    EXPECT_EQ(bereaved->partnerList()[0].end_turn(), 9);
    EXPECT_TRUE(bereaved->CanPrimaryMarry());
  }
}

TEST(PartnerTest, TheMarriageBoxShowsEachPresentOrLateSpouseOnce) {
  RoleBasic& man = AddPerson();
  RoleBasic& remarried = AddWoman();
  RoleBasic& divorced = AddWoman();
  RoleBasic& late = AddWoman();
  int turn = 0;
  // The weddings fall in turns 1 to 4, and the first wife comes back in turn 4, so she has two
  // open records.
  for (RoleBasic* wife : {&remarried, &divorced, &late, &remarried}) {
    GameTurnManager::Instance().SetTurn(++turn);
    Wed(man, *wife);
  }
  man.EndPrimaryPartnershipWith(divorced.id(), turn);
  late.SetDeath();
  late.EndActivePartnershipsOnDeath(turn);

  // The divorced wife is left out and the dead one stays, though both records are closed. The
  // woman wed twice appears once, with her newer record from turn 4.
  const auto box = man.GetMarryBoxPartnerRecords();
  ASSERT_EQ(box.size(), 2u);
  EXPECT_EQ(box[0].partner_id(), late.id());
  EXPECT_EQ(box[1].begin_turn(), 4);

  // Only the newer of the two open records closes.
  man.EndPrimaryPartnershipWith(remarried.id(), turn);
  // Index 3 is the wedding of turn 4. The record of turn 1 stays open, so she is still the current
  // wife.
  EXPECT_EQ(man.partnerList()[3].end_turn(), turn);
  EXPECT_EQ(man.curMarryId(), remarried.id());
}

TEST(PartnerTest, NobodyIsLinealInAClanWithoutALeader) {
  Family& clan = MakePlayerClan();
  const RoleBasic& son = AddPerson({.family = clan.familyId(), .father = clan.leaderId()});
  const RoleBasic& orphan = AddPerson({.family = clan.familyId()});
  EXPECT_TRUE(son.IsLinealRole());
  EXPECT_FALSE(orphan.IsLinealRole());
  // The orphan's father id is 0 as well, so a plain comparison with the leader's id would now make
  // him lineal.
  clan.Core().SetLeaderId(0);
  EXPECT_FALSE(orphan.IsLinealRole());
}

TEST(SocialBondTest, FriendshipAndEnmityReplaceEachOtherOnBothSides) {
  const RoleBasic& a = AddPerson();
  const RoleBasic& b = AddPerson();
  RoleProtocol::BindEnemy(a.id(), b.id());
  // The new bond is made from the other side and must still remove the enmity from both. Repeating
  // it with the ids swapped must not list a friend twice.
  RoleProtocol::BindFriend(b.id(), a.id());
  RoleProtocol::BindFriend(a.id(), b.id());
  EXPECT_THAT(ToVector(a.friendIdList()), ElementsAre(b.id()));
  EXPECT_THAT(ToVector(b.friendIdList()), ElementsAre(a.id()));
  EXPECT_FALSE(a.HasEnemies() || b.HasEnemies());

  RoleProtocol::BindEnemy(a.id(), b.id());
  EXPECT_FALSE(a.HasFriends() || b.HasFriends());
  EXPECT_TRUE(RoleProtocol::IsEnemy(b.id(), a.id()));
}

TEST(SocialBondTest, ImpossibleBondsAreNotMade) {
  const RoleBasic& man = AddPerson();
  // Three bonds that cannot be: with oneself, with an id that names nobody, and a secret love
  // between two men.
  RoleProtocol::BindJinLan(man.id(), man.id());
  RoleProtocol::BindJinLan(man.id(), 99);
  RoleProtocol::BindSecretLover(man.id(), AddPerson().id());
  EXPECT_TRUE(man.jinLanIdList().empty() && man.secretLoverIdList().empty());

  const RoleId boy = AddPerson({.age = 3}).id();
  // One fault each: a girl a year too young, a girl a year too old, another boy, and a dead girl.
  // The pair made further down, aged 3 and 15, stands on both limits and is accepted.
  for (const PersonSpec& unfit : {PersonSpec{.male = false, .age = 2},
                                  {.male = false, .age = 16},
                                  {.age = 5},
                                  {.male = false, .age = 5, .dead = true}}) {
    EXPECT_FALSE(RoleProtocol::BindChildhoodFriend(boy, AddPerson(unfit).id()));
  }
  const RoleId girl = AddPerson({.male = false, .age = 15}).id();
  EXPECT_TRUE(RoleProtocol::BindChildhoodFriend(boy, girl));
  // The bond already exists, and swapping the two ids does not make it a new one.
  EXPECT_FALSE(RoleProtocol::BindChildhoodFriend(girl, boy));
}

TEST(AdoptionTest, AFoundlingFollowsTheHeadOfTheCoupleAndKeepsItsBlood) {
  SetRows<cfg::TbTrait>({{.Id = GlobalDefines::特质_弃婴出身}});
  Family& clan = MakePlayerClan();
  Family& oldClan = MakeRivalClan();
  RoleBasic& wife = AddWoman();
  Wed(LeaderOf(clan), wife);
  // The child comes from another clan with a father, a surname and a place among its living, so
  // each of these can be seen to change.
  const RoleBasic& child =
      AddPerson({.age = 0, .family = oldClan.familyId(), .surname = "赵", .father = oldClan.leaderId()});

  // The wife is the adopter, yet both spouses become parents, and the child is counted as born
  // from the husband, who heads the couple.
  ASSERT_TRUE(RoleProtocol::AdoptChildByAdopter(child.id(), wife.id()));
  EXPECT_EQ(child.fatherId(), clan.leaderId());
  EXPECT_EQ(child.motherId(), wife.id());
  EXPECT_EQ(child.bornFromId(), clan.leaderId());
  // The former father moves into the biological field. No mother was known before, so that one
  // stays 0.
  EXPECT_EQ(child.biologicalFatherId(), oldClan.leaderId());
  EXPECT_EQ(child.biologicalMotherId(), 0);
  EXPECT_EQ(child.fullName(), "李安");
  EXPECT_TRUE(child.HasTrait(GlobalDefines::特质_弃婴出身));
  // Adoption brings the child into the clan and its list of the living, but not into its
  // genealogy.
  EXPECT_FALSE(child.IsInGenealogyOf(clan.officialGenealogyId()));
  EXPECT_TRUE(wife.HasChildren() && LeaderOf(clan).HasChildren());
  EXPECT_FALSE(LeaderOf(oldClan).HasChildren());
  EXPECT_TRUE(Contains(clan.aliveRoleList(), child.id()));
  EXPECT_FALSE(Contains(oldClan.aliveRoleList(), child.id()));
}

TEST(AdoptionTest, AcknowledgingReplacesBothParentsAndEntersTheBook) {
  const RoleBasic& mother = AddWoman();
  const RoleBasic& father = AddPerson({.surname = "陈", .genealogy = 900});
  const RoleBasic& child = AddPerson({.mother = mother.id()});
  const RoleBasic& grandchild = AddPerson({.father = child.id()});
  // Before the acknowledgement these two are strangers. The opposite answer at the end therefore
  // comes from the new tie, which makes him the grandfather.
  EXPECT_FALSE(RoleProtocol::IsSiblingMarriageForbidden(&grandchild, &father));

  // Passing 0 as the mother means that the child has none from now on, so the old mother loses the
  // child from her list as well. She remains only as the biological mother.
  ASSERT_TRUE(RoleProtocol::AcknowledgeKinship(child.id(), father.id(), 0, kCadet));
  EXPECT_EQ(child.motherId(), 0);
  EXPECT_FALSE(mother.HasChildren());
  EXPECT_EQ(child.biologicalFatherId(), father.id());
  EXPECT_EQ(child.biologicalMotherId(), mother.id());
  EXPECT_EQ(child.TryGetLinealParent(), &father);
  EXPECT_EQ(child.genealogyLegitimacy(), kCadet);
  EXPECT_EQ(child.surname(), "陈");
  EXPECT_TRUE(RoleProtocol::IsSiblingMarriageForbidden(&grandchild, &father));
}

TEST(AdoptionTest, UnfitParentsAreRefusedAndNothingChanges) {
  // The child is a grown woman with a daughter and a grandson, because a descendant offered as a
  // parent has to be refused, even two generations down.
  const RoleBasic& child = AddWoman();
  const RoleId man = AddPerson().id();
  const RoleId woman = AddWoman().id();
  const RoleId daughter = AddPerson({.male = false, .mother = child.id()}).id();
  const RoleId grandson = AddPerson({.mother = daughter}).id();
  // Comparing the whole record as bytes catches a change to a field that nobody thought to check.
  const std::string before = child.MainInfo().SerializeAsString();

  // The reason shows which check refused the case. Where the child is named as her own father she
  // is also not male, so the test for the same person has to come before the one for sex.
  const struct {
    RoleId child, father, mother;
    const char* reason;
  } cases[] = {{99, man, 0, "子女不存在"},
               {child.id(), 0, 0, "须至少指定"},
               {child.id(), 99, 0, "父亲不存在"},
               {child.id(), man, 99, "母亲不存在"},
               {child.id(), child.id(), 0, "子女与父亲不能相同"},
               {child.id(), woman, 0, "父亲须为男性"},
               {child.id(), 0, man, "母亲须为女性"},
               {child.id(), man, child.id(), "母亲不能与子女或父亲相同"},
               {child.id(), grandson, woman, "后代"},
               {child.id(), man, daughter, "后代"}};
  for (const auto& c : cases) {
    // A new capture for each case keeps the message of an earlier one from satisfying the check.
    LogCapture log;
    EXPECT_FALSE(RoleProtocol::AcknowledgeKinship(c.child, c.father, c.mother, kLegitimate));
    EXPECT_TRUE(log.Has(c.reason)) << c.reason;
    EXPECT_EQ(child.MainInfo().SerializeAsString(), before);
  }
}

// The removal reads a dead person left in his block only when he may name the removed: when the removed was in the
// world at the save that packed him.
TEST(RoleRemovalTest, TheDeadPackedBeforeTheRemovedCameAreNotRead) {
  RoleManager& roles = RoleManager::Instance();
  RoleBasic& elder = AddPerson();
  RoleBasic& friendOfOld = AddPerson();
  RoleProtocol::BindFriend(elder.id(), friendOfOld.id());
  elder.SetDeath();
  // The second save leaves in his block the dead man whom nobody read since the first.
  for (int save = 0; save < 2; ++save) {
    msg::GameMainData data;
    roles.Save(data);
  }
  // A null record means that the dead man's data now lies only in the saved block. The rest of the
  // test depends on this, so it stops here otherwise.
  ASSERT_EQ(elder.heldRecord(), nullptr);

  RoleBasic& newcomer = AddPerson();
  RoleBasic& host = AddPerson();
  RoleProtocol::BindFriend(host.id(), newcomer.id());
  // She came after that save, so the packed record cannot name her. Her living friend is still
  // cleaned up, and the dead man stays unread.
  RoleProtocol::RemoveRole(newcomer.id());
  EXPECT_TRUE(host.friendIdList().empty());
  EXPECT_EQ(elder.heldRecord(), nullptr);

  // This friend was there when the dead man was packed, so the removal has to open the record and
  // take the name out.
  RoleProtocol::RemoveRole(friendOfOld.id());
  EXPECT_TRUE(elder.friendIdList().empty());
}

TEST(RoleRemovalTest, NobodyIsLeftPointingAtTheRemoved) {
  constexpr int kGoodwill = GlobalDefines::角色Flag_情谊机缘;
  SetRows<cfg::TbRoleFlag>({{.Id = kGoodwill}});
  RoleManager& roles = RoleManager::Instance();
  Family& clan = MakePlayerClan();
  RoleBasic& man = AddPerson({.family = clan.familyId(), .father = clan.leaderId()});
  const RoleId id = man.id();
  RoleBasic& wife = AddWoman();
  Wed(man, wife);
  const RoleBasic& child = AddPerson({.father = id, .mother = wife.id()});
  const RoleBasic& companion = AddPerson();
  RoleProtocol::BindFriend(id, companion.id());
  RoleProtocol::BindJinLan(id, companion.id());
  // Sets the flag on the owner alone, so a test can choose freely whom it names.
  const auto seed = [](RoleId owner, RoleId partner) {
    RoleProtocol::ApplyRoleFlag(owner, kGoodwill, [partner](msg::RoleFlagEntry& flag) {
      RoleFlagValueExtensions::Set(flag, RoleFlagKeys::PartnerRoleId, partner);
    });
  };
  seed(companion.id(), id);
  // The wife's flag names someone who stays. It must survive, although her husband is the one
  // removed.
  seed(wife.id(), companion.id());
  roles.AddFavorite(id);
  // The child's entry shows that the list is filtered by id and not emptied.
  JoyfulNewsManager::Instance().crownGiftList() = {id, child.id()};
  JoyfulNewsManager::Instance().birthDataList().emplace_back().set_son_id(id);
  // Created after the setup, so that it holds just the one event of the removal.
  RoleEventLog log;

  RoleProtocol::RemoveRole(id);
  EXPECT_EQ(roles.GetRole(id), nullptr);
  EXPECT_TRUE(wife.partnerList().empty());
  // Only the removed parent is cleared; the mother stays.
  EXPECT_EQ(child.fatherId(), 0);
  EXPECT_EQ(child.motherId(), wife.id());
  EXPECT_TRUE(LeaderOf(clan).sonIdList().empty());
  EXPECT_TRUE(companion.friendIdList().empty() && companion.jinLanIdList().empty());
  EXPECT_FALSE(roles.roleFlagComponent().HasActiveFlag(&companion, kGoodwill));
  EXPECT_TRUE(roles.roleFlagComponent().HasActiveFlag(&wife, kGoodwill));
  EXPECT_FALSE(roles.IsFavorite(id));
  EXPECT_THAT(JoyfulNewsManager::Instance().crownGiftList(), ElementsAre(child.id()));
  EXPECT_TRUE(JoyfulNewsManager::Instance().birthDataList().empty());
  EXPECT_THAT(log.events, ElementsAre(RoleEvent{RoleEvent::EventType::RoleRemoved, id}));
}

// Each tie is held by both ends and names someone still registered, and nobody is their own ancestor.
void ExpectEveryTieMutual() {
  using IdList = std::span<const RoleId> (RoleBasic::*)() const;
  const RoleManager& roles = RoleManager::Instance();
  const auto find = [&roles](RoleId id) { return roles.GetRole(id); };
  for (const RoleBasic* role : roles.GetRoleList()) {
    const RoleId id = role->id();
    for (const IdList bond : {&RoleBasic::friendIdList, &RoleBasic::enemyIdList, &RoleBasic::secretLoverIdList,
                              &RoleBasic::childhoodFriendIdList, &RoleBasic::jinLanIdList}) {
      const std::span<const RoleId> ids = (role->*bond)();
      // A set drops repeats, so a smaller size means that someone is listed twice.
      ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()) << id;
      for (const RoleId otherId : ids) {
        const RoleBasic* other = find(otherId);
        // The same member pointer is read on the other person, so a friend must answer as a friend
        // and not through some other bond.
        ASSERT_TRUE(other != nullptr && other != role && Contains((other->*bond)(), id)) << id << " " << otherId;
      }
    }
    // An id of 0 means no parent. Otherwise the parent must exist and list this role as a child,
    // and the loop below checks the way back.
    for (const RoleId parentId : {role->fatherId(), role->motherId()}) {
      ASSERT_TRUE(parentId == 0 || (find(parentId) != nullptr && Contains(find(parentId)->sonIdList(), id))) << id;
    }
    for (const RoleId childId : role->sonIdList()) {
      const RoleBasic* child = find(childId);
      ASSERT_TRUE(child != nullptr && (child->fatherId() == id || child->motherId() == id)) << id << " " << childId;
    }
    for (const msg::PartnerRecord& record : role->partnerList()) {
      const RoleBasic* partner = find(record.partner_id());
      ASSERT_TRUE(partner != nullptr && std::ranges::any_of(partner->partnerList(),
                                                            [id](const auto& back) { return back.partner_id() == id; }))
          << id;
    }
    // Walks upward one ancestor after another. The index is needed because insert may move the
    // vector's storage while the loop runs, and an id of 0 finds nobody and ends its line.
    std::vector<RoleId> ancestors = {role->fatherId(), role->motherId()};
    for (std::size_t next = 0; next < ancestors.size(); ++next) {
      ASSERT_NE(ancestors[next], id);
      // Bounds the walk. A circle higher up that does not contain this role would pass the check
      // above and keep the list growing without end.
      ASSERT_LE(ancestors.size(), 2 * CountOf(roles.GetRoleList()));
      if (const RoleBasic* ancestor = find(ancestors[next])) {
        ancestors.insert(ancestors.end(), {ancestor->fatherId(), ancestor->motherId()});
      }
    }
  }
}

TEST(TieConsistencyTest, EveryTieStaysMutualWhateverHappens) {
  using Tie = void (*)(RoleId, RoleId);
  // Each entry takes two ids, so the loop below can draw any change and call it in the same way.
  // Those that need one person ignore the second.
  const Tie ties[] = {
      &RoleProtocol::BindFriend,
      &RoleProtocol::BindEnemy,
      &RoleProtocol::BindSecretLover,
      &RoleProtocol::BindJinLan,
      &RoleProtocol::UnbindFriend,
      &RoleProtocol::UnbindEnemy,
      &RoleProtocol::UnbindSecretLover,
      &RoleProtocol::UnbindJinLan,
      &RoleProtocol::UnbindChildhoodFriend,
      [](RoleId a, RoleId b) { RoleProtocol::BindChildhoodFriend(a, b); },
      [](RoleId a, RoleId b) {
        RoleBasic* husband = RoleManager::Instance().GetRole(a);
        RoleBasic* wife = RoleManager::Instance().GetRole(b);
        // Wed is a setup helper, so the conditions are tested here first. They also rule out a
        // person drawn twice, who cannot be both male and female.
        if (husband->isMale() && !wife->isMale() && !husband->IsMarry() && !wife->IsMarry()) Wed(*husband, *wife);
      },
      [](RoleId child, RoleId adopter) {
        // Many random pairs are unfit, so refusals are expected, and the capture takes in what
        // they log.
        const LogCapture refusals;
        RoleProtocol::AdoptChildByAdopter(child, adopter);
      },
      [](RoleId child, RoleId parent) {
        const LogCapture refusals;
        const RoleBasic* other = GameRng::Pick(RoleManager::Instance().GetRoleList());
        const bool isFather = RoleManager::Instance().GetRole(parent)->isMale();
        // Half the time a second parent is named, drawn without regard to sex, so some of these
        // calls must be refused without leaving a half-made tie.
        const RoleId partner = GameRng::Range(0, 1) == 1 ? other->id() : 0;
        RoleProtocol::AcknowledgeKinship(child, isFather ? parent : partner, isFather ? partner : parent, kLegitimate);
      },
      [](RoleId doomed, RoleId) { RoleProtocol::RemoveRole(doomed); },
      [](RoleId dying, RoleId) { RoleManager::Instance().GetRole(dying)->SetDeath(); },
  };
  // Adoption grants this trait, so its row has to be there.
  SetRows<cfg::TbTrait>({{.Id = GlobalDefines::特质_弃婴出身}});
  const FamilyId clans[] = {MakePlayerClan().familyId(), MakeRivalClan().familyId()};
  // A fixed seed makes the run repeatable, so the step number in a failure message leads to the
  // same change again.
  GameRng::InitNew(23);

  for (int step = 0; step < 800; ++step) {
    // Removals shrink the world, so it is filled up to 12 people, and about one step in ten beyond
    // that adds another. Such a step changes no tie and skips the check.
    if (CountOf(RoleManager::Instance().GetRoleList()) < 12 || GameRng::Range(0, 9) == 0) {
      AddPerson({.male = GameRng::Range(0, 1) == 1, .age = GameRng::Range(3, 40), .family = GameRng::Pick(clans)});
      continue;
    }
    // Both draws may give the same person, which also tries the commands with oneself.
    const RoleId a = GameRng::Pick(RoleManager::Instance().GetRoleList())->id();
    const RoleId b = GameRng::Pick(RoleManager::Instance().GetRoleList())->id();
    GameRng::Pick(ties)(a, b);
    // A failed ASSERT leaves only the function it stands in, so this wrapper is what ends the test
    // at the first bad step.
    ASSERT_NO_FATAL_FAILURE(ExpectEveryTieMutual()) << "step " << step;
  }
}

TEST(RoleRelationQueryTest, ListsTheLivingOnceWithKinBeforeBonds) {
  using enum RelatedRoleKind;
  const RoleId father = AddPerson().id();
  const RoleId mother = AddPerson({.male = false, .dead = true}).id();
  const RoleId companion = AddPerson().id();
  const RoleId halfSister = AddPerson({.male = false, .father = father}).id();
  // He has the same father, but his born-from id is set to the mother. The query below does not
  // list him as a sibling, while the half-sister is listed.
  AddPerson({.father = father}).MainInfo().mutable_genealogy()->set_born_from_id(mother);
  RoleBasic& anchor = AddPerson({.father = father, .mother = mother});
  RoleBasic& wife = AddWoman();
  Wed(anchor, wife);
  RoleProtocol::BindFriend(anchor.id(), companion);
  RoleProtocol::BindJinLan(anchor.id(), wife.id());

  // The kinds are joined in roughly the reverse of the expected order, so the order of the result
  // comes from the query itself.
  const RelatedRoleKind kinds = 金兰 | 朋友 | 手足 | 配偶 | 母亲 | 父亲;
  // The wife is also a sworn companion but appears once, in her place among the kin. The dead
  // mother is left out.
  EXPECT_THAT(IdsOf(RoleRelationQuery::Find(anchor.id(), kinds)),
              ElementsAre(father, wife.id(), halfSister, companion));
  RoleListQueryParam women;
  women.isMale = false;
  // The filter removes the men and keeps the order of those who remain.
  EXPECT_THAT(IdsOf(RoleRelationQuery::Find(anchor.id(), kinds, &women)), ElementsAre(wife.id(), halfSister));
  EXPECT_THAT(RoleRelationQuery::Find(0, kinds), IsEmpty());
}

}  // namespace

}  // namespace qelmara
