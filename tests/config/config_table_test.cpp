/*
 * Fills tables with rows written in the tests and checks the lookups by id, by group and by unique
 * key, then the price texts that draw on the item table. SetRows starts a table's content and
 * AddRows adds to it, as later rows of a file would.
 */
#include <gmock/gmock.h>

#include "config/config_helper.h"
#include "config/tables/tb_building.h"
#include "config/tables/tb_butler_petition.h"
#include "config/tables/tb_item.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

TEST(ConfigTableTest, GroupsKeepFileOrderAndTheLastUniqueRowWins) {
  SetRows<cfg::TbBuilding>({{.Id = 9, .MainId = 1, .Lv = 1}, {.Id = 5, .MainId = 2}});
  // Row 3 shares its group and level with row 9, so the group lists both but the unique lookup
  // finds the later one. The second row 5 replaces the first, which leaves group 2 empty.
  AddRows<cfg::TbBuilding>({{.Id = 3, .MainId = 1, .Lv = 1}, {.Id = 5, .MainId = 4}});
  const auto& table = Table<cfg::TbBuilding>();

  EXPECT_THAT(table.GetDataListBymain_id(1), testing::ElementsAre(table.Get(9), table.Get(3)));
  EXPECT_TRUE(table.GetDataListBymain_id(2).empty());
  EXPECT_EQ(table.GetDataBymain_id_lv(1, 1)->Id, 3);
  EXPECT_EQ(table.GetDataBymain_id_lv(1, 2), nullptr);
  EXPECT_EQ(table[4], nullptr);
}

TEST(ConfigTableTest, PetitionsAreKeyedByTypeAndVariant) {
  constexpr auto type = cfg::ButlerRequestType::历练事件;
  SetRows<cfg::TbButlerPetition>({{.Id = 1, .Type = type}, {.Id = 2, .Type = type, .Variant = 1}});
  EXPECT_EQ(Table<cfg::TbButlerPetition>().Get(type, 1)->Id, 2);
  // The ids differ, but type and variant are the key and both rows have the defaults.
  EXPECT_THROW(SetRows<cfg::TbButlerPetition>({{.Id = 1}, {.Id = 2}}), InvalidDataError);
}

TEST(ItemPriceTest, Texts) {
  SetRows<cfg::TbItem>({{.Id = 1, .Name = "铜币", .Emoji = "coin"}, {.Id = 2, .Name = "元宝"}});
  // A price of nothing reads as free, while a reward of nothing still shows its number.
  EXPECT_EQ(cfg::ItemPrice(1, 0).GetText(), "免费");
  EXPECT_EQ(cfg::ItemPrice(1, -30).GetText(), "-30 <sprite name=coin>");
  EXPECT_EQ(cfg::ItemPrice(1, 0).GetReward(), "0铜币 <sprite name=coin>");
  // An unknown item adds neither name nor emoji, and only the space after the number remains.
  EXPECT_EQ(cfg::ItemPrice(99, 2).GetReward(), "2 ");
  EXPECT_EQ(ToString(cfg::ItemPrice(1, 5)), "{ itemId:1,count:5,}");
  EXPECT_EQ(ConfigHelper::EmojiTag(1), "<sprite name=coin>");
  EXPECT_EQ(ConfigHelper::EmojiTag(99), "");
}

}  // namespace
}  // namespace qelmara
