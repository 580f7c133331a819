#include <gtest/gtest.h>

#include "gameplay/lineage/genealogy_rules.h"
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
