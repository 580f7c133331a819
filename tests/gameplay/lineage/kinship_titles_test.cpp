/*
 * Builds families out of test people and checks the title that GetRelation gives for one person as
 * seen by another. Each test adds its people first, ties them by parent ids, marriage and
 * concubinage, and then runs through a table of pairs, since the lookup takes ids and reads the
 * ties as they stand. Ages and genealogy books are inputs as much as the ties are: ages decide who
 * is elder, and a shared book can tell a grandson of the house from one outside it. A title
 * depends on direction, so several pairs appear both ways round.
 */
#include <gtest/gtest.h>

#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "support/test_people.h"

namespace qelmara {
namespace {

// The child takes its father's book along with both parent ids, so the descendants made here
// through fathers share the grandfather's book. People added with AddPerson directly are given no
// book by the test.
RoleBasic& Child(bool male, int age, const RoleBasic& father, const RoleBasic& mother) {
  return AddPerson(
      {.male = male, .age = age, .father = father.id(), .mother = mother.id(), .genealogy = father.genealogyId()});
}

TEST(KinshipTitles, NameEveryoneOfFourGenerations) {
  auto& grandpa = AddPerson({.age = 80});
  auto& grandma = AddPerson({.male = false, .age = 78});
  // The ages of the three siblings choose the titles below: the uncle is 55 and the father 50, so
  // the uncle is 伯父 to the father's son, while the father is 叔父 to the uncle's son.
  auto& father = Child(true, 50, grandpa, grandma);
  auto& uncle = Child(true, 55, grandpa, grandma);
  auto& aunt = Child(false, 45, grandpa, grandma);
  auto& mothersFather = AddPerson({.age = 75});
  auto& mother = AddPerson({.male = false, .age = 48, .father = mothersFather.id()});
  auto& mothersBrother = AddPerson({.age = 44, .father = mothersFather.id()});
  auto& concubine = AddPerson({.male = false, .age = 30});
  Wed(father, mother);
  TakeConcubine(father, concubine);
  // A maid whose master keeps a record of her, while she keeps none of him.
  auto& maid = AddPerson({.male = false, .age = 28});
  // Only the father's side of the tie is written here, while TakeConcubine is used for the
  // concubine. The maid must still find him, and calls him 夫君 where the concubine says 丈夫.
  father.SetConcubinePartner(maid.id(), maid.familyId());
  auto& me = Child(true, 22, father, mother);
  auto& sister = Child(false, 25, father, mother);
  // Sons and daughters are ranked together by age: the sister of 25 is first, the speaker of 22
  // second and this boy of 8 third. That is why the eldest son is 次子 and the boy is 三弟.
  auto& halfBrother = Child(true, 8, father, concubine);
  auto& cousin = Child(true, 30, uncle, AddPerson({.male = false}));
  auto& cousinsGirl = AddPerson({.male = false, .age = 3, .father = cousin.id()});
  auto& maternalCousin = AddPerson({.male = false, .age = 18, .father = mothersBrother.id()});
  auto& sistersHusband = AddPerson({.age = 27});
  Wed(sistersHusband, sister);
  auto& nephew = Child(true, 2, sistersHusband, sister);
  auto& stranger = AddPerson();

  // The title is what the other is to self, so {father, mother} expects a wife and {me, father} a
  // father.
  const struct {
    const RoleBasic& self;
    const RoleBasic& other;
    const char* title;
  } cases[] = {
      {me, me, "自己"},
      {father, mother, "妻子"},
      {father, concubine, "妾"},
      {concubine, father, "丈夫"},
      {maid, father, "夫君"},
      {mother, concubine, "妾室"},
      {concubine, mother, "主母"},
      {me, father, "父亲"},
      {me, concubine, "庶母"},
      {halfBrother, mother, "嫡母"},
      {father, sister, "长女"},
      {father, me, "次子"},
      {me, grandma, "祖母"},
      {me, mothersFather, "外祖父"},
      {grandpa, me, "孙儿"},
      {mothersFather, sister, "外孙女"},
      {me, sister, "大姐"},
      {me, halfBrother, "三弟"},
      {mother, grandpa, "公公"},
      {father, mothersFather, "岳父"},
      {father, mothersBrother, "小舅子"},
      {mother, uncle, "大伯子"},
      {me, sistersHusband, "姐夫"},
      {aunt, mother, "嫂子"},
      {grandpa, mother, "儿媳"},
      {grandpa, concubine, "儿妾"},
      {me, uncle, "伯父"},
      {cousin, father, "叔父"},
      {me, aunt, "姑母"},
      {me, mothersBrother, "舅舅"},
      {me, cousin, "堂兄"},
      {me, maternalCousin, "表妹"},
      {uncle, me, "侄儿"},
      {me, nephew, "外甥"},
      {me, cousinsGirl, "堂侄女"},
      {me, stranger, ""},
  };
  for (const auto& [self, other, title] : cases)
    EXPECT_EQ(RoleRelationUtils::GetRelation(self.id(), other.id()), title);
  // Equal ids alone do not earn 自己: an id that stands for nobody gives an empty title.
  EXPECT_EQ(RoleRelationUtils::GetRelation(999, 999), "");

  // Past the second, a child is named by number.
  const RoleBasic& elder = AddPerson({.age = 60});
  const RoleBasic* twelfth = nullptr;
  // The ages fall from 30 to 19, so the last one added is also the youngest and ranks twelfth.
  for (int i = 0; i < 12; ++i) twelfth = &AddPerson({.age = 30 - i, .father = elder.id()});
  EXPECT_EQ(RoleRelationUtils::GetRelation(elder.id(), twelfth->id()), "十二子");
}

// A woman who heads her house, births of one year, and kin that meet only through their mothers.
TEST(KinshipTitles, NameTheHouseOfAWomanAndTellApartThoseBornTogether) {
  // Everyone else is given a book of their own.
  const int house = GenealogyManager::Instance().Create(0, "李")->id();
  auto& grandpa = AddPerson({.age = 70, .genealogy = house});
  auto& lady = AddPerson({.male = false, .age = 45, .father = grandpa.id(), .genealogy = house});
  auto& husbandsFather = AddPerson({.age = 72});
  auto& husband = AddPerson({.age = 47, .father = husbandsFather.id()});
  // He is as old as the husband but added after him, and so counts as the younger brother: 小叔子 to
  // the lady, and his wife 弟媳 to the husband.
  auto& husbandsBrother = AddPerson({.age = 47, .father = husbandsFather.id()});
  auto& servant = AddPerson({.age = 30});
  Wed(husband, lady, MarriageForm::Uxorilocal);
  TakeConcubine(lady, servant);
  auto& page = AddPerson({.age = 25});
  // As with the maid above, only the lady records the page. He calls her 主君, while the servant,
  // taken through TakeConcubine, calls her 妻子.
  lady.SetConcubinePartner(page.id(), page.familyId());
  auto& heir = AddPerson({.age = 20, .father = husband.id(), .mother = lady.id(), .genealogy = house});
  // He differs from the heir in the book alone, with the same parents and the same age, and that
  // makes him 外孙儿 to the grandfather instead of 孙儿.
  auto& outsideGrandson = AddPerson({.age = 20, .father = husband.id(), .mother = lady.id()});
  auto& firstTwin = AddPerson({.age = 10, .mother = lady.id()});
  // The lady's two sons of 20 come first, so the twins are third and fourth. Their equal ages are
  // settled by the order they were added in.
  auto& secondTwin = AddPerson({.age = 10, .mother = lady.id()});

  auto& brothersWife = AddPerson({.male = false, .age = 40});
  Wed(husbandsBrother, brothersWife);
  auto& ladysSister = AddPerson({.male = false, .age = 40, .father = grandpa.id(), .genealogy = house});
  auto& sistersHusband = AddPerson({.age = 41});
  Wed(sistersHusband, ladysSister);
  auto& sistersSon = AddPerson({.age = 15, .father = sistersHusband.id(), .mother = ladysSister.id()});
  // The two sons of the lady's sister differ in their book. Cousins through two mothers get no
  // title of their own, but sharing the house's book with the heir makes this one 亲戚.
  auto& sistersBookedSon =
      AddPerson({.age = 14, .father = sistersHusband.id(), .mother = ladysSister.id(), .genealogy = house});

  const struct {
    const RoleBasic& self;
    const RoleBasic& other;
    const char* title;
  } cases[] = {
      {lady, servant, "小侍"},           {servant, lady, "妻子"},
      {husband, servant, "侍儿"},        {heir, servant, "庶父"},
      {grandpa, heir, "孙儿"},           {grandpa, outsideGrandson, "外孙儿"},
      {secondTwin, firstTwin, "三哥"},   {firstTwin, secondTwin, "四弟"},
      {lady, husbandsBrother, "小叔子"}, {husband, brothersWife, "弟媳"},
      {lady, sistersHusband, "妹夫"},    {outsideGrandson, sistersSon, ""},
      {heir, sistersBookedSon, "亲戚"},  {page, lady, "主君"},
  };
  for (const auto& [self, other, title] : cases)
    EXPECT_EQ(RoleRelationUtils::GetRelation(self.id(), other.id()), title);
}

}  // namespace
}  // namespace qelmara
