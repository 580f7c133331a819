/*
 * Runs the save migration on in-memory saves, first with the built-in steps and then with small
 * hand-made step lists. The first case checks the resulting bindings and warnings, the second the
 * failure reason and the stored version.
 */
#include "persistence/save_data_migration.h"

#include <gmock/gmock.h>

#include "support/recorders/log_capture.h"
#include "support/worlds/sample_save.h"

namespace qelmara {
namespace {

using Step = SaveDataMigration::MigrationStep;

TEST(SaveDataMigrationTest, BindsEachFamilyToTheBookOfItsOwnNumber) {
  msg::GameMainData root = SampleSave(1);
  root.clear_save_migration_module();
  root.mutable_genealogy_module()->add_genealogies()->set_id(1);
  root.mutable_role_module()->mutable_role_list(0)->mutable_identity()->set_genealogy_id(8);
  auto& families = *root.mutable_family_module();
  families.add_families()->set_id(2);
  families.add_families()->set_id(3);
  // Three outcomes are set up: family 1 gets book 1 although a role points to 8, family 2 has no
  // book 2 and stays at 0, and family 3 keeps 9 although no such book exists.
  families.mutable_families(2)->set_official_genealogy_id(9);

  const LogCapture log;
  EXPECT_TRUE(SaveDataMigration::TryMigrate(root).changed);
  EXPECT_EQ(families.families(0).official_genealogy_id(), 1);
  EXPECT_EQ(families.families(1).official_genealogy_id(), 0);
  EXPECT_EQ(families.families(2).official_genealogy_id(), 9);
  EXPECT_THAT(log.warnings,
              testing::ElementsAre("[SaveDataMigration] 家族 1 的族长谱 8 与旧同号谱不同，沿用旧官方谱 1，未自动改宗",
                                   "[SaveDataMigration] 家族 2 无同号谱，官方谱保持未绑定；未改写成员谱",
                                   "[SaveDataMigration] 家族 3 显式官方谱 9 不存在，保留原绑定待排查"));
  EXPECT_FALSE(SaveDataMigration::TryMigrate(root).changed);
}

TEST(SaveDataMigrationTest, AFailureGivesItsReasonAndKeepsTheVersion) {
  const auto nothing = [](auto&, const auto&) {};
  const Step first{"First", 1, nothing, nullptr};
  const Step second{"Second", 2, nothing, [](const auto&) { throw std::runtime_error("坏了"); }};
  // The target version is 2 in every row. The third row is refused although its save is already at
  // 2, so the list is checked even with nothing left to run.
  const struct {
    int stored;
    std::vector<Step> steps;
    const char* reason;
  } cases[] = {
      {-1, {first, second}, "存档数据版本无效"},
      {3, {first, second}, "存档数据版本 3 高于当前支持的 2，请更新游戏"},
      {2, {first}, "存档迁移注册表不完整"},
      {0, {first, first}, "存档迁移注册表版本 2 缺失、重复或顺序错误"},
      {0, {first, second}, "存档迁移步骤 Second（版本 2）失败：坏了"},
  };
  for (const auto& c : cases) {
    msg::GameMainData root;
    root.mutable_save_migration_module()->set_data_version(c.stored);
    EXPECT_EQ(SaveDataMigration::TryMigrate(root, 2, c.steps, nullptr).failReason, c.reason);
    // In the last row First succeeds before Second throws, yet the stored version must still be 0,
    // not 1.
    EXPECT_EQ(root.save_migration_module().data_version(), c.stored);
  }
}

}  // namespace
}  // namespace qelmara
