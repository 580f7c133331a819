/*
 * Shoots the small windows that open over a page, with their content written into the shots. The
 * first two save themselves after a settle of one second, and the rest are saved when they end.
 */
#include "config/tables/tb_npc_dialog.h"
#include "core/notify/notify_manager.h"
#include "shots/shot.h"

namespace qelmara {

SHOT(NotifyUI) {
  NotifyManager::Instance().Notify("提示", "是否重置说媒次数？", cfg::ItemPrice{2, 5}, [] {});
  ui.Save("NotifyUI", 1);
}

SHOT(TipsUI) {
  for (const char* tip : {"铜币不足", "存档成功", "此人的信息已湮没在历史的长河里"}) ShowTips(tip);
  ui.Save("TipsUI", 1);
}

SHOT(RewardUI) {
  ui.Open<RewardUI>({{{1, 2000}, {2, 5}, {40001, 1}}, "家族声望+10"});
  ui.Open<ToastUI>({"优点：自幼聪慧，过目成诵。书+2，数+1。书培养+10%。", {300, 500, 100, 80}});
}

// A trait's description beside a chip at the right edge of a sheet keeps clear of the screen's edge.
SHOT(ToastUIAtTheEdge) {
  ui.Open<ToastUI>({"缺点：睚眦必报，一言不合便记恨于心。礼-2。礼培养-10%。与人结仇的可能更大。", {960, 900, 110, 60}});
}

SHOT(GeneralProgressUI) { ui.Open<GeneralProgressUI>({"媒人奔走中...", 1.5f}); }
SHOT(MoneySourceUI) { ui.Open<MoneySourceUI>(); }
SHOT(QuantitySelectUI) { ui.Open<QuantitySelectUI>(); }

SHOT(DialogUI) {
  // The whole table is swapped before the dialog opens, so that the id 问 finds the row written
  // here; its options 甲 and 乙 name the two answer rows.
  TableStorage<cfg::TbNpcDialog>() =
      cfg::TbNpcDialog({{"问", "客", "", "久闻贵府家学渊源，老夫有一谜相请：一口咬掉牛尾巴，打一字。", {"甲", "乙"}},
                        {"甲", "", "是个「告」字"},
                        {"乙", "", "晚生不知"}});
  ui.Open<DialogUI>({.dialogId = "问", .customSpeakerMap = {{"客", {"王老太爷"}}}});
}

}  // namespace qelmara
