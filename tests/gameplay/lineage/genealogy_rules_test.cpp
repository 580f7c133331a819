#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "persistence/encoding/sealed_dead_roles.h"
#include "support/test_people.h"

namespace qelmara {
namespace {

TEST(GenealogyRulesTest, FirstCousinsAreCloseKinAndSecondCousinsAreNot) {
  const RoleId founder = AddPerson().id();
  RoleBasic* left = &AddPerson({.father = founder});
  RoleBasic* right = &AddPerson({.father = founder});
  for (const bool forbidden : {true, true, false}) {
    EXPECT_EQ(GenealogyRules::IsCloseKinForbidden(left, right), forbidden);
    left = &AddPerson({.father = left->id()});
    right = &AddPerson({.father = right->id()});
  }
  EXPECT_TRUE(GenealogyRules::IsCloseKinForbidden(left, nullptr));
}

TEST(GenealogyRulesTest, OnlyNominalParentsCountAndAChangeShowsAtOnce) {
  const RoleId father = AddPerson().id();
  RoleBasic& son = AddPerson({.father = father});
  const RoleBasic& grandson = AddPerson({.father = son.id()});
  const RoleBasic& daughter = AddPerson({.male = false, .father = father});
  EXPECT_TRUE(GenealogyRules::IsCloseKinForbidden(&grandson, &daughter));
  son.ClearFatherId();
  EXPECT_FALSE(GenealogyRules::IsCloseKinForbidden(&grandson, &daughter));
}

TEST(GenealogyRulesTest, AChildListThatLoopsBackStillEndsTheInvalidation) {
  const RoleId father = AddPerson().id();
  RoleBasic& son = AddPerson({.father = father});
  RoleBasic& grandson = AddPerson({.father = son.id()});
  const RoleBasic& cousin = AddPerson({.father = father});
  grandson.AddSon(son.id());
  EXPECT_TRUE(GenealogyRules::IsCloseKinForbidden(&grandson, &cousin));
  son.ClearFatherId();
  EXPECT_FALSE(GenealogyRules::IsCloseKinForbidden(&grandson, &cousin));
}

// Who of the dead the registry holds the record of, rather than leaving it in its block.
std::vector<RoleId> HeldDead() {
  std::vector<RoleId> held;
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (role->isDead() && role->heldRecord() != nullptr) held.push_back(role->id());
  }
  return held;
}

// The close-kin rule asks the parents of the dead ancestors of everyone it checks, every year, and the book its
// eldest without a parent in it: neither holds the dead whom it asks.
TEST(GenealogyRulesTest, TheDeadAncestorsAreAskedTheirParentsWithoutBeingHeld) {
  constexpr int kBook = 7;
  const GenealogyBook* book = GenealogyManager::Instance().Register(kBook, 999, "李");
  RoleBasic& founder = AddPerson({.age = 81, .genealogy = kBook});
  RoleBasic& foundress = AddPerson({.male = false, .age = 86});
  RoleBasic& father = AddPerson({.age = 52, .father = founder.id(), .mother = foundress.id(), .genealogy = kBook});
  RoleBasic& uncle = AddPerson({.age = 47, .mother = foundress.id(), .genealogy = kBook});
  RoleBasic& bride = AddPerson({.male = false, .age = 90, .genealogy = kBook});
  const RoleBasic& son = AddPerson({.father = father.id(), .genealogy = kBook});
  const RoleBasic& cousin = AddPerson({.male = false, .father = uncle.id()});
  const RoleBasic& stranger = AddPerson({.male = false, .father = AddPerson().id()});
  GameTurnManager::Instance().SetTurn(30);
  for (RoleBasic* role : {&founder, &foundress, &father, &uncle, &bride}) role->SetDeath();
  // The second save leaves in their blocks the dead whom nobody read since the first.
  for (int save = 0; save < 2; ++save) {
    msg::GameMainData data;
    RoleManager::Instance().Save(data);
  }
  ASSERT_THAT(HeldDead(), testing::IsEmpty());

  GenealogyRules::ClearCloseKinAncestorCache();
  EXPECT_TRUE(GenealogyRules::IsCloseKinForbidden(&son, &cousin));
  EXPECT_FALSE(GenealogyRules::IsCloseKinForbidden(&son, &stranger));
  EXPECT_THAT(GenealogyRules::CloseKinAncestors(son),
              testing::ElementsAre(son.id(), father.id(), founder.id(), foundress.id()));
  // The eldest of the book is the bride, whose parents are in no book.
  EXPECT_EQ(book->ResolveRootRoleId(), bride.id());
  EXPECT_EQ(father.yearAge(), 52);
  EXPECT_EQ(uncle.motherId(), foundress.id());
  EXPECT_THAT(HeldDead(), testing::IsEmpty());

  // Read for anything more, a dead person is held again.
  EXPECT_EQ(father.name(), "安");
  EXPECT_THAT(HeldDead(), testing::ElementsAre(father.id()));
}

// What a block has noted of its people's ages and parents, by id.
std::vector<RoleId> NotedInBlocks() {
  std::vector<RoleId> noted;
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (role->heldRecord() != nullptr) continue;
    const SealedDeadRoles::Sealed& sealed = role->sealedRecord();
    if (std::ranges::any_of(sealed.block->glanced, [&](const auto& seen) { return seen.place == sealed.place; })) {
      noted.push_back(role->id());
    }
  }
  return noted;
}

// The first year after a load asks the close-kin rule of everyone, which asks the dead parents of the living their own
// parents: the load notes those while it reads the blocks, and nobody else.
TEST(GenealogyRulesTest, ALoadNotesTheParentsOfTheDeadParentsOfTheLiving) {
  RoleBasic& founder = AddPerson({.age = 81});
  RoleBasic& foundress = AddPerson({.male = false, .age = 86});
  RoleBasic& father = AddPerson({.age = 52, .father = founder.id(), .mother = foundress.id()});
  RoleBasic& mother = AddPerson({.male = false, .age = 50});
  const RoleId son = AddPerson({.father = father.id(), .mother = mother.id()}).id();
  const RoleId cousin = AddPerson({.male = false, .mother = foundress.id()}).id();
  GameTurnManager::Instance().SetTurn(30);
  for (RoleBasic* role : {&founder, &foundress, &father, &mother}) role->SetDeath();
  msg::GameMainData first;
  RoleManager::Instance().Save(first);
  msg::GameMainData second;
  RoleManager::Instance().Save(second);
  const std::string bytes = second.SerializeAsString();
  // The load makes everyone anew.
  const RoleId founderId = founder.id();
  const RoleId foundressId = foundress.id();
  const RoleId fatherId = father.id();
  const RoleId motherId = mother.id();

  RoleManager::Instance().Load(second);
  ASSERT_THAT(HeldDead(), testing::IsEmpty());
  // The foundress is the cousin's mother; the founder is nobody living's parent.
  EXPECT_THAT(NotedInBlocks(), testing::ElementsAre(foundressId, fatherId, motherId));
  const RoleBasic& reloadedSon = *RoleManager::Instance().GetRole(son);
  EXPECT_THAT(GenealogyRules::CloseKinAncestors(reloadedSon),
              testing::ElementsAre(son, fatherId, founderId, foundressId, motherId));
  EXPECT_TRUE(GenealogyRules::IsCloseKinForbidden(&reloadedSon, RoleManager::Instance().GetRole(cousin)));
  EXPECT_EQ(RoleManager::Instance().GetRole(fatherId)->yearAge(), 52);
  EXPECT_THAT(NotedInBlocks(), testing::ElementsAre(foundressId, fatherId, motherId));
  EXPECT_THAT(HeldDead(), testing::IsEmpty());
  msg::GameMainData again;
  RoleManager::Instance().Save(again);
  EXPECT_EQ(again.SerializeAsString(), bytes);
}

// A save that seals a dead parent of the living in a block, or packs their block anew, takes along what the close-kin
// rule asks of them, so that asking it the next year opens no block; a parent of nobody living takes nothing.
TEST(GenealogyRulesTest, ASaveNotesTheDeadParentsOfTheLivingThatItSeals) {
  RoleBasic& grandfather = AddPerson({.age = 80});
  RoleBasic& father = AddPerson({.age = 52, .father = grandfather.id()});
  RoleBasic& childless = AddPerson({.age = 70});
  const RoleBasic& son = AddPerson({.father = father.id()});
  GameTurnManager::Instance().SetTurn(30);
  for (RoleBasic* role : {&grandfather, &father, &childless}) role->SetDeath();
  const auto save = [] {
    msg::GameMainData data;
    RoleManager::Instance().Save(data);
  };
  save();
  save();
  ASSERT_THAT(HeldDead(), testing::IsEmpty());
  EXPECT_THAT(NotedInBlocks(), testing::ElementsAre(father.id()));

  // A death of the same years packs their block anew.
  AddPerson({.age = 60}).SetDeath();
  save();
  save();
  ASSERT_THAT(HeldDead(), testing::IsEmpty());
  EXPECT_THAT(NotedInBlocks(), testing::ElementsAre(father.id()));
  GenealogyRules::ClearCloseKinAncestorCache();
  EXPECT_THAT(GenealogyRules::CloseKinAncestors(son), testing::ElementsAre(son.id(), father.id(), grandfather.id()));
  EXPECT_EQ(father.yearAge(), 52);
  EXPECT_THAT(NotedInBlocks(), testing::ElementsAre(father.id()));
  EXPECT_THAT(HeldDead(), testing::IsEmpty());
}

TEST(GenealogyRulesTest, AChildFollowsTheHeadOfTheUnion) {
  RoleBasic& man = AddPerson({.surname = "李", .genealogy = 901});
  RoleBasic& woman = AddPerson({.male = false, .family = 5, .surname = "王", .genealogy = 902});
  EXPECT_EQ(GenealogyRules::ResolveChildSurname(&man, &woman, MarriageForm::Uxorilocal), "王");
  EXPECT_EQ(GenealogyRules::ResolveBornFromId(&man, &woman, MarriageForm::TakeWife), man.id());
  // The family falls back to the other parent; the book does not.
  EXPECT_EQ(GenealogyRules::ResolveChildSocialFamilyId(&man, &woman, MarriageForm::TakeWife), 5);
  EXPECT_EQ(GenealogyRules::ResolveChildGenealogyId(nullptr, &woman, MarriageForm::TakeWife), 0);

  TakeConcubine(woman, man);
  EXPECT_EQ(GenealogyRules::GetActivePrimaryMarriageForm(&woman, &man), MarriageForm::Uxorilocal);
  EXPECT_EQ(GenealogyRules::ResolveBornFromId(&man, &woman, MarriageForm::TakeWife), woman.id());
}

}  // namespace

}  // namespace qelmara
