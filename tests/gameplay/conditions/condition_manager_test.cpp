/*
 * Runs an ItemNeed condition through the shared ConditionManager against a one-row item table,
 * with notify collecting the tips.
 */
#include "gameplay/conditions/condition_manager.h"

#include <gmock/gmock.h>

#include "config/tables/tb_item.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

ConditionSet ItemNeed(ConditionParameters parameters) { return {{"ItemNeed", std::move(parameters)}}; }

class ConditionManagerTest : public testing::Test {
 protected:
  ConditionManagerTest() { SetRows<cfg::TbItem>({{.Id = 7, .Name = "稻米", .Type = cfg::ItemType::物资}}); }

  ConditionManager& conditions = ConditionManager::Instance();
  NotifyRecorder notify;
};

TEST_F(ConditionManagerTest, TipsAnUnmetConditionOnlyWhenAsked) {
  const ConditionSet need = ItemNeed({{"itemId", "7"}, {"itemCount", "1"}});
  EXPECT_TRUE(conditions.Check({}, true));
  EXPECT_FALSE(conditions.Check(need, false));
  EXPECT_FALSE(conditions.Check(need, true));
  // Only the check that asked for a tip leaves one. A count of 1 is not written out, while 3 shows
  // as "x3".
  EXPECT_THAT(notify.tips, testing::ElementsAre("需要：稻米"));
  EXPECT_THROW(conditions.Check({{"Unknown", {}}}, false), ArgumentError);
}

TEST_F(ConditionManagerTest, KeepsParametersThatAreNotGiven) {
  EXPECT_FALSE(conditions.Check(ItemNeed({{"itemId", "7"}, {"itemCount", "3"}}), true));
  // No itemId comes here and "many" is no number, so both values stay as the check before left
  // them: item 7, count 3, and the same tip again.
  EXPECT_FALSE(conditions.Check(ItemNeed({{"itemCount", "many"}}), true));
  EXPECT_THAT(notify.tips, testing::ElementsAre("需要：稻米 x3", "需要：稻米 x3"));
  EXPECT_TRUE(conditions.Check(ItemNeed({{"itemCount", "0"}}), true));
}

}  // namespace
}  // namespace qelmara
