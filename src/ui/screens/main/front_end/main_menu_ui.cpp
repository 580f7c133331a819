/*
 * Starts a new game, continues the newest save, or opens the load, announcement and credits
 * screens. The continue button and the version line are refreshed on show and on resume, since
 * saves may have changed meanwhile. Continuing searches the slots afresh at the click and hands
 * the slot number to LoadManager.
 */
#include "ui/screens/main/front_end/main_menu_ui.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/scene_values.h"
#include "gameplay/newgame/load_manager.h"
#include "persistence/slots/save_slot_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/main/front_end/save_slot_ui.h"
#include "views/main_menu_ui_view.h"

namespace qelmara {
namespace {

// Such as "123（一群）、456（二群）"; empty when the settings give no numbers.
std::string ChatGroupList() {
  constexpr std::array kLabels{"（一群）", "（二群）"};
  const std::vector<std::string>& numbers = SceneValues::Current().chatGroupNumbers;
  std::vector<std::string> groups;
  // The shorter of the two lists sets the limit, so a third number is ignored. Labels go by
  // position: if the first number is blank, the second still gets the second label.
  for (size_t i = 0; i < std::min(numbers.size(), kLabels.size()); ++i) {
    if (!IsBlank(numbers[i])) groups.push_back(numbers[i] + kLabels[i]);
  }
  return Join(groups, "、");
}

std::string AnnouncementText() {
  const std::string groups = ChatGroupList();
  std::string text = "诸位族长，欢迎来到《瓜瓞绵绵》！愿你白手起家，耕读传世，子孙绵延。\n\n";
  if (!groups.empty()) text += fmt::format("诚邀加入官方玩家QQ群：{}。\n\n", groups);
  // The chat group is mentioned as a place for feedback only if the text above has listed one.
  return text +
         fmt::format("游戏仍在打磨，或有测试未及发现的疏漏，还望海涵。若有想法与建议，请在{}告诉我们。感谢你的支持！",
                     groups.empty() ? "评论区" : "评论区或QQ群");
}

// The lowest slot among those saved last.
std::optional<int> NewestSlotIndex() {
  auto& manager = SaveSlotManager::Instance();
  const SaveSlotManager::Slots slots = manager.GetAllSlots();
  std::optional<int> newest;
  // Slot numbers start at 1 and the array at 0, hence the index - 1 here and the *newest - 1
  // below.
  for (int index = 1; index <= SaveSlotManager::MAX_SLOT_COUNT; ++index) {
    const auto& slot = slots[index - 1];
    if (!slot || !manager.SlotExists(index)) continue;
    // The strict comparison keeps the earlier slot on a tie: save times 100, 200, 200 in slots 1
    // to 3 give slot 2.
    if (!newest || slot->save_time_seconds() > slots[*newest - 1]->save_time_seconds()) newest = index;
  }
  return newest;
}

}  // namespace

REGISTER_SCREEN(MainMenuUI);

void MainMenuUI::OnInit() {
  auto& view = uiView();
  view.btnp新的开始.OnClick([] { UIManager::Instance().Show<RoleAvatarGenerationUI>(); });
  view.btnp继续游戏.OnClick(OnContinueGameClick);
  view.btnp读取存档.OnClick([] {
    UIManager::Instance().Show<SaveSlotUI>({.saveSlotState = SaveSlotState::Load, .allowLocalManagement = true});
  });
  view.btnp公告.OnClick([] { NotifyManager::Instance().SimpleNotify("公告", AnnouncementText()); });
  view.btnp鸣谢.OnClick([] { UIManager::Instance().Show<CreditsUI>(); });
}

void MainMenuUI::RefreshContent() {
  uiView().btnp继续游戏.SetActive(SaveSlotManager::Instance().HasAnySaveGame());
  uiView().textp版本提示.SetText("游戏版本:" + GlobalDefines::VERSION());
}

void MainMenuUI::OnContinueGameClick() {
  const std::optional<int> slotIndex = NewestSlotIndex();
  // The button may be visible although no slot passes the checks of NewestSlotIndex, so the empty
  // result gets a tip.
  if (!slotIndex) return ShowTips("没有可用的存档");
  LoadManager::Instance().StartOldGame(*slotIndex);
}

}  // namespace qelmara
