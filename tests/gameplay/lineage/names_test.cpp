/*
 * Exercises how given names are rolled and checked, how typed names are cut or refused, and how a
 * genealogy book hands each generation its character. A book holds characters in sets of ten, and
 * a person's distance from the book's root is the index into them. That distance is found through
 * father links, so people must be added, with their genealogy, before it is asked for.
 * GenealogyManager and RoleManager are singletons, so the steps within a test build on each other.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/text.h"
#include "config/tables/tb_generation_name.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/genealogy_archive_utils.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generation_draft.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "messages/genealogy.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Generations = GenealogyGenerationName;
using enum cfg::GenderType;

const std::vector<std::string> kFirstSet = Utf8Characters("文章华国诗礼传家福泽");
const std::vector<std::string> kSecondSet = Utf8Characters("仁义智信温良恭俭让德");

TEST(ChineseNames, AvoidTheSoundsOfTheSurnameAndTheReservedNames) {
  // 丽 (lì) and 李 (lǐ) differ only in tone, and 洋 sounds like the second character of 欧阳.
  EXPECT_FALSE(ChineseNameGenerator::IsNameValid("李", "美丽"));
  EXPECT_FALSE(ChineseNameGenerator::IsNameValid("欧阳", "洋"));
  EXPECT_FALSE(ChineseNameGenerator::IsNameValid("李", ""));

  GameRng::InitNew(1);
  ReservedNames used;
  for (int i = 0; i < 150; ++i) {
    EXPECT_TRUE(ChineseNameGenerator::IsNameValid("林", ChineseNameGenerator::GenerateGivenName("林", Female)));
    // Surname and generation character are the same here: the fixed character stays although it
    // has the surname's sound. The insert below is the test's own, so it fails on a repeated name.
    const std::string name = ChineseNameGenerator::GenerateGivenNameWithGenerationChar("明", Male, "明", used);
    EXPECT_TRUE(name.starts_with("明") && Utf8Length(name) == 2 && used.insert(name).second) << name;
  }
}

TEST(ChineseNames, RerollingOnAScreenLeavesTheWorldAlone) {
  GameRng::InitNew(1);
  const auto before = GameRng::Capture().state;
  const std::string surname = ChineseNameGenerator::GenerateSurnameForUi();
  ChineseNameGenerator::GenerateGivenNameForUi(surname, Male);
  ChineseNameGenerator::GenerateGivenNameWithGenerationCharForUi(surname, Male, "文");
  EXPECT_EQ(GameRng::Capture().state, before);
}

// The creation screen asks these as the player types and when the game starts.
TEST(CreationNames, TypingCutsANameToItsLengthAndTheImperialSurnameIsRefused) {
  struct Case {
    std::string typed;
    std::string kept;
    std::vector<std::string> tips;
  };
  // Non-Chinese characters go before the length is counted: 欧阳a shrinks to two characters and
  // earns one tip, while a诸葛亮 still has three after the filter, so it is also cut and earns both,
  // in that order.
  for (const Case& surname :
       {Case{"王", "王", {}}, Case{"欧阳a", "欧阳", {"请输入中文"}}, Case{"司马相", "司马", {"只能小于等于2个字符"}},
        Case{"a诸葛亮", "诸葛", {"请输入中文", "只能小于等于2个字符"}}}) {
    const RoleGenerationDraft::TypedName typed = RoleGenerationDraft::TypeSurname(surname.typed);
    EXPECT_EQ(typed.text, surname.kept);
    EXPECT_EQ(typed.tips, surname.tips) << surname.typed;
  }
  // Given names may hold Latin letters, and the limit counts characters rather than bytes: five
  // typed, four kept.
  const RoleGenerationDraft::TypedName given = RoleGenerationDraft::TypeGivenName("Abc德五");
  EXPECT_EQ(given.text, "Abc德");
  EXPECT_THAT(given.tips, testing::ElementsAre("只能小于等于4个字符"));
  EXPECT_TRUE(RoleGenerationDraft::TypeGivenName("abcd").tips.empty());

  EXPECT_EQ(RoleGenerationDraft::NamesRefusal("轩辕", "安"), "轩辕姓氏为皇族专用，请选择其他姓氏");
  EXPECT_EQ(RoleGenerationDraft::NamesRefusal("", "安"), "请填写姓氏");
  EXPECT_EQ(RoleGenerationDraft::NamesRefusal("轩", ""), "请填写名字");
  // Joined, these two read 轩辕, but the ban looks at the surname alone.
  EXPECT_EQ(RoleGenerationDraft::NamesRefusal("轩", "辕"), std::nullopt);
}

TEST(GenerationNames, ASetIsTenSingleCharacters) {
  const LogCapture log;
  GenealogyBook* book = GenealogyManager::Instance().Register(7, 999, "李");
  auto chars = kFirstSet;
  // Padding, the full-width space included, is stripped before the character is judged.
  chars[3] = "　国 ";
  ASSERT_TRUE(Generations::SetInitialBatch(book, chars));
  EXPECT_EQ(book->generationChars(), kFirstSet);
  chars[3] = "国家";
  EXPECT_FALSE(Generations::SetInitialBatch(book, chars));
  // The position in the message counts from zero: it is chars[3], the fourth.
  EXPECT_TRUE(log.Has("第 3 个辈字无效: '国家'"));
  EXPECT_FALSE(Generations::AppendBatch(book, {}));
  EXPECT_EQ(book->generationChars(), kFirstSet) << "a refused set changes nothing";
}

TEST(GenerationNames, EachGenerationTakesItsCharacterAndAnExhaustedBookGrows) {
  SetRows<cfg::TbGenerationName>({{1, kFirstSet}, {2, kSecondSet}});
  Family& clan = MakePlayerClan();
  RoleBasic* parent = &LeaderOf(clan);
  GenealogyBook* book = GenealogyManager::Instance().Create(parent->id(), "李");
  parent->SetGenealogy(book->id(), msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  ASSERT_TRUE(Generations::SetInitialBatch(book, kFirstSet));

  for (int generation = 1; generation <= 10; ++generation) {
    msg::RoleInfo child = RoleCreateGenerator::Generate(
        {.CustomFather = &parent->MainInfo(), .CustomFamilyId = clan.familyId(), .CustomGenealogyId = book->id()});
    EXPECT_THAT(child.identity().name(), testing::StartsWith(generation < 10 ? kFirstSet[generation] : kSecondSet[0]));
    // The child is not yet added here. At 8 the deepest member has index 7, leaving characters 8
    // and 9; at 9 one is left; at 10 the second set has already been appended.
    EXPECT_EQ(Generations::IsNearingExhaustion(book), generation == 8 || generation == 9);
    child.mutable_identity()->set_genealogy_id(book->id());
    // The child becomes the next father; otherwise every child would be generation 1.
    parent = RoleManager::Instance().AddRole(child);
  }
  EXPECT_EQ(book->generationChars().size(), 20u);
}

TEST(GenealogyBooks, TheRootFallsBackAndACycleOfParentsEnds) {
  const GenealogyBook* book = GenealogyManager::Instance().Register(7, 999, "李");
  RoleBasic& elder = AddPerson({.age = 60, .genealogy = 7});
  // The son is older than his father, so choosing the root by age would give the wrong person.
  RoleBasic& son = AddPerson({.age = 70, .father = elder.id(), .genealogy = 7});
  EXPECT_EQ(book->ResolveRootRoleId(), elder.id());
  EXPECT_EQ(Generations::TryGetGenerationIndex(&son, 7), 1);

  elder.MainInfo().mutable_genealogy()->set_father_id(son.id());
  EXPECT_EQ(book->ResolveRootRoleId(son.id()), elder.id());
  // The new root lies outside the father cycle, so the walk up from the son never meets it and
  // must stop with no index.
  GenealogyManager::Instance().Get(7)->SetRootRoleId(AddPerson({.genealogy = 7}).id());
  EXPECT_FALSE(Generations::TryGetGenerationIndex(&son, 7));
}

TEST(GenealogyBooks, SurviveASaveAndNeverShareAnId) {
  msg::GameMainData data;
  msg::GenealogyModule& module = GenealogyArchiveUtils::EnsureModule(data);
  // The book writes through to the message inside data, which is how its characters reach Load.
  GenealogyBook unsaved(GenealogyArchiveUtils::Upsert(module, 5, 1, "李"));
  Generations::SetInitialBatch(&unsaved, kFirstSet);
  // The counter is now behind book 5; Load must lift it past the highest id, so the next new book
  // is 6.
  module.set_next_id(0);

  GenealogyManager& books = GenealogyManager::Instance();
  books.Load(data);
  EXPECT_EQ(AddPerson().genealogyId(), 6);
  books.Save(data);
  books.Load(data);
  EXPECT_NE(books.Get(6), nullptr);
  EXPECT_EQ(books.Get(7), nullptr);
  EXPECT_EQ(books.Get(5)->generationChars(), kFirstSet);
}

TEST(GenealogyBooks, ACounterAtTheLimitGivesNoBookAndSaysSo) {
  GenealogyManager& books = GenealogyManager::Instance();
  // No id can follow the largest int, so Create must refuse rather than overflow the counter.
  books.EnsureNextIdAtLeast(std::numeric_limits<int>::max());
  const LogCapture log;
  EXPECT_EQ(books.Create(1, "李"), nullptr);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace qelmara
