/*
 * Runs the family news as a frame with two child tabs: a page of counts and ceremony buttons, and
 * a page of brief lines. The frame holds only the current tab and shows the matching child at each
 * refresh. The counts come from the news manager, the candidates of the one-click ceremonies from
 * OneClick. Each one-click ceremony asks in a notice, runs its command from the confirming button
 * and refreshes the page on success. Three of the five then list what each person got, for ids
 * collected just before the command.
 */
#include "ui/screens/news_events_court/joyful_news_main_ui.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "config/tables/tb_fortune_pick.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/ceremonies/joyful_news_one_click_protocol.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_utils.h"
#include "ui/framework/link/link_manager.h"
#include "ui/screens/news_events_court/family_news/joyful_birth_news_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_conception_news_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_crown_gift_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_death_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_fortune_pick_ui.h"
#include "views/joyful_news_brief_ui_view.h"
#include "views/joyful_news_main_ui_view.h"
#include "views/joyful_news_major_ui_view.h"

namespace qelmara {
namespace {

using OneClick = JoyfulNewsOneClickProtocol;

JoyfulNewsManager& News() { return JoyfulNewsManager::Instance(); }

// A list check of the ceremony screens that have nobody to show without it.
bool HasAny(std::size_t count, const char* emptyTip) {
  if (count > 0) return true;
  ShowTips(emptyTip);
  return false;
}

// Builds one button for a notice with several choices. The cancel buttons pass an empty action,
// and a price is left for the caller to set on the result.
NotifyUIParam::BtnParam CloseThen(NotifyUIParam::BtnColor color, std::string text, Action action) {
  return {.color = color, .text = std::move(text), .onClick = NotifyManager::CloseThen(std::move(action))};
}

}  // namespace

REGISTER_SCREEN(JoyfulNewsMainUI);
REGISTER_SCREEN(JoyfulNewsMajorUI);
REGISTER_SCREEN(JoyfulNewsBriefUI);

void JoyfulNewsMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp大事.OnClick([this] { SwitchTab(UIDefines::JoyfulNewsMajorUI); });
  view.btnp近闻.OnClick([this] { SwitchTab(UIDefines::JoyfulNewsBriefUI); });
}

void JoyfulNewsMainUI::OnShow() {
  const JoyfulNewsMainUIParam* param = uiParam();
  // The screen can be shown without a param, which counts as None.
  const UIDefines openType = param != nullptr ? param->openType : UIDefines::None;
  // Anything but the brief tab falls back to the major tab, so None or some other screen id cannot
  // leave curTab_ with no child to match it.
  curTab_ = openType == UIDefines::JoyfulNewsBriefUI ? UIDefines::JoyfulNewsBriefUI : UIDefines::JoyfulNewsMajorUI;
  RefreshContent();
}

void JoyfulNewsMainUI::SwitchTab(UIDefines tab) {
  // A second tap on the current tab stops here, so nothing is shown anew. The other test keeps
  // curTab_ to the two values that RefreshContent tells apart.
  if (tab == curTab_ || (tab != UIDefines::JoyfulNewsMajorUI && tab != UIDefines::JoyfulNewsBriefUI)) return;
  curTab_ = tab;
  RefreshContent();
}

// Runs on show, on resume and on a tab change, so the wanted child gets a new Show call even when
// the tab has stayed the same.
void JoyfulNewsMainUI::RefreshContent() {
  const bool major = curTab_ == UIDefines::JoyfulNewsMajorUI;
  uiView().btnp大事.SetSelected(major);
  uiView().btnp近闻.SetSelected(!major);
  // Both pointers are tested before use, so that one absent child does not stop the other from
  // being handled.
  JoyfulNewsMajorUI* majorUI = GetChild<JoyfulNewsMajorUI>();
  JoyfulNewsBriefUI* briefUI = GetChild<JoyfulNewsBriefUI>();
  if (major) {
    if (briefUI != nullptr) briefUI->ForceRefresh(false);
    if (majorUI != nullptr) majorUI->Show(JoyfulNewsMajorUIParam{});
  } else {
    if (majorUI != nullptr) majorUI->ForceRefresh(false);
    if (briefUI != nullptr) briefUI->Show(JoyfulNewsBriefUIParam{});
  }
}

namespace {

constexpr char kNameColor[] = "#4C7E76";

// A tip of the count alone fades before it is read and says nothing of each child: the one-click ceremonies that
// draw something for each list it, a line a child.
struct ArtsOf {
  RoleId id = 0;
  // One value for each entry of SixArts::All at the same index, which is how DaSanLines pairs old
  // and new.
  std::array<int, SixArts::All.size()> arts{};
};

// Keeps the values from before the ceremony, since the role holds only the present ones
// afterwards. An id without a role is left out, so the result can be shorter than ids; each entry
// therefore carries its own id.
std::vector<ArtsOf> ReadArts(const std::vector<RoleId>& ids) {
  std::vector<ArtsOf> read;
  for (const RoleId id : ids) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role == nullptr) continue;
    ArtsOf entry{.id = id};
    for (std::size_t i = 0; i < SixArts::All.size(); ++i) entry.arts[i] = role->GetAttr(SixArts::All[i]);
    read.push_back(entry);
  }
  return read;
}

std::string NameOf(const RoleBasic& role) {
  return FormatText("<color={0}>[{1}]</color>", kNameColor, role.fullName());
}

// Compares the saved values with the role's present ones. A child whose arts did not change gets
// no line, nor does one whose role is no longer found.
std::vector<std::string> DaSanLines(const std::vector<ArtsOf>& before) {
  std::vector<std::string> lines;
  for (const ArtsOf& was : before) {
    const RoleBasic* role = RoleManager::Instance().GetRole(was.id);
    if (role == nullptr) continue;
    std::string gains;
    for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
      const int gained = role->GetAttr(SixArts::All[i]) - was.arts[i];
      if (gained == 0) continue;
      // The separator goes before each change but the first, so none trails at the end.
      if (!gains.empty()) gains += "、";
      // Only a gain needs a plus added: 9 to 12 gives "+3", while 9 to 7 gives "-2" with the
      // number's own sign.
      gains += FormatText("{0}{1}{2}", cfg::ToString(SixArts::All[i]), gained > 0 ? "+" : "", gained);
    }
    if (!gains.empty()) lines.push_back(NameOf(*role) + gains);
  }
  return lines;
}

// Reads the pick from the role itself, so it has to run after the ceremony. An infant whose pick
// id has no table row gets no line.
std::vector<std::string> FortunePickLines(const std::vector<RoleId>& infants) {
  std::vector<std::string> lines;
  for (const RoleId id : infants) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    const cfg::FortunePick* pick =
        role != nullptr ? Table<cfg::TbFortunePick>().GetOrDefault(role->fortunePickId()) : nullptr;
    if (pick == nullptr) continue;
    const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(pick->AddTrait);
    std::string line = NameOf(*role) + FormatText("抓得<color={0}>[{1}]</color>", kNameColor, pick->Name);
    // A pick without a trait row still gets its line, which then ends after the pick's name.
    if (trait != nullptr) {
      line += FormatText("，得<color={0}>[{1}]</color>", GlobalDefines::GetQualityColor(trait->Level), trait->Name);
    }
    lines.push_back(line);
  }
  return lines;
}

// Each youth's crowning draws the quality of the learning it gives, so the crowned are named with what each got.
std::vector<std::string> CrownGiftLines(const std::vector<RoleId>& youths) {
  std::vector<std::string> lines;
  for (const RoleId id : youths) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    // The ids were collected before the command, so the flag tells which of them are crowned by
    // now; the others get no line.
    if (role == nullptr || !role->isCrownGift()) continue;
    const cfg::Trait* education = RoleUtils::GetRoleEducationTrait(id);
    if (education == nullptr) continue;
    lines.push_back(NameOf(*role) + FormatText("得<color={0}>[{1}]</color>",
                                               GlobalDefines::GetQualityColor(education->Level), education->Name));
  }
  return lines;
}

// With no lines there is no notice, even if the command succeeded. Otherwise all lines go into one
// notice, titled for example 打葱所得 for the ceremony 打葱.
void ShowResults(const std::string& ceremony, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  NotifyManager::Instance().SimpleNotify(ceremony + "所得", Join(lines, "\n"));
}

}  // namespace

void JoyfulNewsMajorUI::OnInit() {
  auto& view = uiView();
  // The handlers outlive this call. Their reference capture is good because it names the singleton
  // and not an object on this stack.
  UIManager& screens = UIManager::Instance();
  // Conceptions and deaths open without a check of their lists; births, fortune picks and
  // crownings ask HasAny first.
  view.btnp怀孕.OnClick([&screens] { screens.Show<JoyfulConceptionNewsUI>({.selectedIndex = 0}); });
  view.btnp添丁.OnClick([&screens] {
    // Counted at the tap and not when the button is wired, so it follows news that comes in after
    // OnInit.
    if (HasAny(News().birthDataList().size(), "本年度暂无子嗣出生"))
      screens.Show<JoyfulBirthNewsUI>({.selectedIndex = 0});
  });
  view.btnp抓周.OnClick([&screens] {
    if (HasAny(News().fortunePickList().size(), "本年度暂无家族成员抓周"))
      screens.Show<JoyfulFortunePickUI>({.selectedIndex = 0});
  });
  view.btnp成年.OnClick([&screens] {
    if (HasAny(News().crownGiftList().size(), "本年度暂无家族成员成年"))
      screens.Show<JoyfulCrownGiftUI>({.selectedIndex = 0});
  });
  view.btnp死亡.OnClick([&screens] { screens.Show<JoyfulDeathUI>({.selectedIndex = 0}); });

  view.btnp一键祈福.OnClick([this] { OnBlessAll(); });
  view.btnp一键打葱.OnClick([this] { OnDaSanAll(); });
  view.btnp一键抓周.OnClick([this] { OnFortunePickAll(); });
  view.btnp一键赐冠.OnClick([this] { OnCrownGiftAll(); });
  view.btnp一键埋葬.OnClick([this] { OnFuneralAll(); });
}

void JoyfulNewsMajorUI::RefreshContent() {
  auto& view = uiView();
  JoyfulNewsManager& news = News();
  view.textp新增喜脉.SetText(FormatText("新增喜脉：{0}例", news.conceptionList().size()));
  view.textp新增子嗣.SetText(FormatText("新得子嗣：{0}人", news.birthDataList().size()));
  view.textp新增抓周.SetText(FormatText("本年抓周：{0}人", news.fortunePickList().size()));
  view.textp新增成年.SetText(FormatText("本年赐冠：{0}人", news.crownGiftList().size()));
  // The deaths alone show a red dot count; the four lines above show the size of a list.
  view.textp新增死亡.SetText(FormatText("新增亡故：{0}人", news.GetJoyfulDeathRedDotCount()));
  RefreshOneClickButtons();
}

// The buttons and their handlers share CanShowOneClick, so a button is hidden at the counts at
// which its tap would do nothing. The handlers still ask again, because the buttons are set only
// at a refresh and the candidates may have changed since.
void JoyfulNewsMajorUI::RefreshOneClickButtons() {
  auto& view = uiView();
  const auto shows = [](const std::vector<RoleId>& ids) { return OneClick::CanShowOneClick(std::ssize(ids)); };
  view.btnp一键祈福.SetActive(shows(OneClick::CollectBlessableRoleIds()));
  view.btnp一键打葱.SetActive(shows(OneClick::CollectDaSanBabyIds()));
  view.btnp一键抓周.SetActive(shows(OneClick::CollectFortunePickRoleIds()));
  view.btnp一键赐冠.SetActive(shows(OneClick::CollectCrownGiftRoleIds()));
  view.btnp一键埋葬.SetActive(shows(OneClick::CollectUnburiedRoleIds()));
}

void JoyfulNewsMajorUI::AfterOneClick(bool succeeded) {
  // The command starts from a notice, so this page may no longer be shown when it ends. The
  // refresh is then left to the next OnShow.
  if (succeeded && IsShow()) RefreshContent();
}

void JoyfulNewsMajorUI::OnBlessAll() {
  const int count = std::ssize(OneClick::CollectBlessableRoleIds());
  if (!OneClick::CanShowOneClick(count)) return;
  using Color = NotifyUIParam::BtnColor;
  // Built apart from the button list because its price has to be set before it is moved in.
  NotifyUIParam::BtnParam perfect =
      CloseThen(Color::Green, "完美祈福", [this] { AfterOneClick(OneClick::TryBlessAll(/*isYuanbao=*/true)); });
  // Priced from the count taken when the notice opens, the same one that its text names.
  perfect.price = OneClick::GetPerfectBlessCost(count);
  NotifyManager::Instance().Notify(NotifyUIParam{
      .title = "一键祈福",
      .content = FormatText("{0}个角色将统一祈福，请选择祈福方式", count),
      .btnParamList = {CloseThen(Color::Green, "普通祈福",
                                 [this] { AfterOneClick(OneClick::TryBlessAll(/*isYuanbao=*/false)); }),
                       std::move(perfect), CloseThen(Color::Red, "取消", {})},
  });
}

void JoyfulNewsMajorUI::OnDaSanAll() {
  const int count = std::ssize(OneClick::CollectDaSanBabyIds());
  if (!OneClick::CanShowOneClick(count)) return;
  NotifyManager::Instance().Notify("一键打葱", FormatText("{0}个婴孩将统一打葱", count), "取消", "确认打葱", [this] {
    // Collected anew, as the count above dates from when the notice opened. The order matters:
    // first the ids, then their arts, and only then the command, or there would be no old values
    // left to subtract.
    const std::vector<RoleId> babies = OneClick::CollectDaSanBabyIds();
    const std::vector<ArtsOf> before = ReadArts(babies);
    const bool done = OneClick::TryDaSanAll();
    // The page is refreshed before the results are shown, so the notice opens over numbers that
    // are up to date.
    AfterOneClick(done);
    if (done) ShowResults("打葱", DaSanLines(before));
  });
}

void JoyfulNewsMajorUI::OnFortunePickAll() {
  const int count = std::ssize(OneClick::CollectFortunePickRoleIds());
  if (!OneClick::CanShowOneClick(count)) return;
  NotifyManager::Instance().Notify("一键抓周", FormatText("{0}个角色将统一抓周", count), "取消", "确认抓周", [this] {
    // Taken before the command, since those who have had the ceremony may no longer be candidates
    // after it. No old values are saved here: the pick is read from the role.
    const std::vector<RoleId> infants = OneClick::CollectFortunePickRoleIds();
    const bool done = OneClick::TryFortunePickAll();
    AfterOneClick(done);
    if (done) ShowResults("抓周", FortunePickLines(infants));
  });
}

void JoyfulNewsMajorUI::OnCrownGiftAll() {
  const int count = std::ssize(OneClick::CollectCrownGiftRoleIds());
  // This ceremony alone has a second gate besides the count. It is asked before the notice opens,
  // so a refusal spares the player the question.
  if (!OneClick::CanShowOneClick(count) || !OneClick::TryValidateCrownGiftOneClick()) return;
  NotifyManager::Instance().Notify("一键赐冠", FormatText("{0}个角色将统一赐冠", count), "取消", "确认赐冠", [this] {
    // Kept from before the command for the same reason as the infants; CrownGiftLines then sorts
    // out who was in fact crowned.
    const std::vector<RoleId> youths = OneClick::CollectCrownGiftRoleIds();
    const bool done = OneClick::TryCrownGiftAll();
    AfterOneClick(done);
    if (done) ShowResults("赐冠", CrownGiftLines(youths));
  });
}

void JoyfulNewsMajorUI::OnFuneralAll() {
  const int count = std::ssize(OneClick::CollectUnburiedRoleIds());
  if (!OneClick::CanShowOneClick(count)) return;
  using Color = NotifyUIParam::BtnColor;
  // The grand funeral passes 2 to TryFuneralAll and the simple one passes 1. Only the grand one
  // carries a price in the notice.
  NotifyUIParam::BtnParam grand =
      CloseThen(Color::Green, "风光大葬", [this] { AfterOneClick(OneClick::TryFuneralAll(2)); });
  grand.price = OneClick::GetGrandFuneralCost(count);
  NotifyManager::Instance().Notify(NotifyUIParam{
      .title = "一键埋葬",
      .content = FormatText("{0}个角色将统一埋葬，请选择葬礼规格", count),
      .btnParamList = {CloseThen(Color::Green, "简单埋葬", [this] { AfterOneClick(OneClick::TryFuneralAll(1)); }),
                       std::move(grand), CloseThen(Color::Red, "取消", {})},
  });
}

void JoyfulNewsBriefUI::OnShow() {
  // Marked at each opening, even when there are no entries to read.
  News().MarkBriefUiOpened();
  RefreshContent();
  // exchange stores the present turn and returns the one shown before. Reopening in turn 5
  // compares 5 with 5 and leaves the scroll alone; the first opening in turn 6 compares 5 with 6
  // and goes to the top. It comes after the refresh, so the scroll acts on the new lines.
  if (std::exchange(shownTurn_, CurrentTurn()) != CurrentTurn()) uiView().scroll近闻.ScrollToTop();
}

void JoyfulNewsBriefUI::RefreshContent() {
  auto& view = uiView();
  const auto& entries = News().briefEntryList();
  view.go无近闻.SetActive(entries.empty());
  // The whole list is formatted first, then each resulting line fills one box.
  view.goJoyfulBriefBox.Fill(JoyfulBriefUtils::FormatList({entries.begin(), entries.end()}),
                             [](auto& box, const std::string& line) {
                               box.textp文本.SetText(line);
                               LinkUtil::ForceBuildLink(box.textp文本);
                             });
}

}  // namespace qelmara
