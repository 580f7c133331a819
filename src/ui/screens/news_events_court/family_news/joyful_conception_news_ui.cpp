/*
 * Lets the player bless pending pregnancies one at a time and shows past blessings as tokens in
 * groups, with a second screen that opens one record as a board. Showing the screen rebuilds the
 * list of role ids, picks an index and redraws; stepping slides along that same list, while a
 * blessing rebuilds it and redraws everything. pendingRoleIds_ and selectedIndex_ together name
 * the shown woman, so the index must be fitted again whenever the list is rebuilt. The board is
 * handed only a record index and looks the record up again by itself.
 */
#include "ui/screens/news_events_court/family_news/joyful_conception_news_ui.h"

#include <algorithm>

#include "base/text.h"
#include "config/tables/tb_joyful_conception.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/screens/people/role_ui.h"
#include "views/joyful_conception_news_ui_view.h"
#include "views/joyful_conception_token_ui_view.h"

namespace qelmara {
namespace {

constexpr auto FindRole = &CeremonyRoleCarousel::FindRole;

// Handed to the carousel for both the instant layout and the slide, so a mother looks the same
// whichever way she comes into view.
void DrawMother(AvatarGraphic& avatar, const RoleBasic& role) { avatar.Fill(role.id()); }

int RecordCount() { return ConceptionBlessUtils::RecordList().size(); }

}  // namespace

REGISTER_SCREEN(JoyfulConceptionNewsUI);
REGISTER_SCREEN(JoyfulConceptionTokenUI);

void JoyfulConceptionNewsUI::OnInit() {
  auto& view = uiView();
  // Twelve boxes match TokensPerGroup, so one full group fills them exactly; the two numbers have
  // to change together.
  std::vector<engine::Node*> tokens;
  for (ConceptionTokenBoxView* box :
       {&view.goToken1, &view.goToken2, &view.goToken3, &view.goToken4, &view.goToken5, &view.goToken6, &view.goToken7,
        &view.goToken8, &view.goToken9, &view.goToken10, &view.goToken11, &view.goToken12})
    tokens.push_back(&box->root);
  tokenContainer_ = std::make_unique<UIBoxContainer<ConceptionTokenBoxView>>(tokens);
  carousel_.Init(
      CeremonyRoleCarousel::Of(view), [this](int step) { TrySwitchRole(step); },
      [this] {
        if (const RoleBasic* role = SelectedRole())
          UIManager::Instance().Show<RoleUI>(RoleUIParam{.roleId = role->id()});
      });
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp普通祈福.OnClick([this] { OnBless(false); });
  view.btnp特殊祈福.OnClick([this] { OnBless(true); });
  view.btnp祈福进度说明.OnClick([] { NotifyManager::Instance().SimpleNotify("祈福说明", std::string(BlessRuleText)); });
  view.dropdown树.OnValueChanged([this](int group) { OnTokenGroupChanged(group); });
}

void JoyfulConceptionNewsUI::OnShow() {
  // A slide left from an earlier showing must not run on while the list and index beneath it are
  // replaced.
  carousel_.Kill();
  carousel_.Open();
  RebuildPendingRoleIds();
  JoyfulConceptionNewsUIParam* param = uiParam();
  // Comes after the rebuild because the size of the new list bounds the choice; the old
  // selectedIndex_ goes in for the case where the parameter is negative.
  selectedIndex_ = CeremonyRoleCarousel::TakeSelectedIndex(param != nullptr ? &param->selectedIndex : nullptr,
                                                           selectedIndex_, std::ssize(pendingRoleIds_));
  tokenGroups_.SelectLatest(RecordCount());
  // Only a blessing made here hangs its board before the player's eyes.
  tokenGroups_.MarkAllPlayed(RecordCount());
  // Has to follow the marking above: the redraw asks TakeFirstShow for each token it draws.
  RefreshContent();
}

const RoleBasic* JoyfulConceptionNewsUI::SelectedRole() const {
  return CeremonyRoleCarousel::At(pendingRoleIds_, selectedIndex_);
}

void JoyfulConceptionNewsUI::RebuildPendingRoleIds() {
  // The ids are a snapshot of the living and not yet blessed, so a role is looked up again at each
  // use and may be null by then.
  pendingRoleIds_ = CeremonyRoleCarousel::Pending(
      JoyfulNewsManager::Instance().conceptionList(),
      [](const RoleBasic& role) { return !role.isDead() && !role.hasConceptionBlessed(); });
}

void JoyfulConceptionNewsUI::RefreshContent() {
  auto& view = uiView();
  const int progress = ConceptionBlessUtils::Progress();
  view.textp祈福进度.SetText(FormatText("{0}/{1}", progress, GlobalDefines::怀孕祈福进度上限));
  view.slider祈福进度.SetRange(0, GlobalDefines::怀孕祈福进度上限);
  view.slider祈福进度.SetValueWithoutNotify(progress);
  view.textp元宝祈福消耗.SetText(GlobalDefines::元宝怀孕祈福.GetText());

  const int count = std::ssize(pendingRoleIds_);
  const RoleBasic* role = SelectedRole();
  carousel_.LayoutInstant(count, role, DrawMother);
  carousel_.SetStepInteractable(count >= 2);
  RefreshBlessButtons(role);
  carousel_.RefreshDots(count, selectedIndex_);
  RefreshTokens();
}

void JoyfulConceptionNewsUI::RefreshBlessButtons(const RoleBasic* role) {
  // Being in the list is not enough, as CanBless is asked as well; with no role both buttons are
  // hidden.
  const bool canBless = role != nullptr && ConceptionBlessUtils::CanBless(role);
  uiView().btnp普通祈福.SetActive(canBless);
  uiView().btnp特殊祈福.SetActive(canBless);
}

void JoyfulConceptionNewsUI::RefreshTokens() {
  tokenContainer_->StartRender();
  for (const int recordIndex : tokenGroups_.Refresh(uiView().dropdown树, RecordCount())) {
    ConceptionTokenBoxView& box = tokenContainer_->Render([](ConceptionTokenBoxView& item, bool firstUse) {
      // The handler is connected once per box and reads userData at the click, so a reused box
      // opens the record it holds at that moment.
      if (!firstUse) return;
      item.btnp令牌.OnClick([&item] {
        UIManager::Instance().Show<JoyfulConceptionTokenUI>({.recordIndex = std::any_cast<int>(item.userData)});
      });
    });
    // Must stay a plain int, because the click handler reads it back with any_cast<int>, which
    // throws on another type.
    box.userData = recordIndex;
    box.rtf令牌.SetAnchoredPosition({box.rtf令牌.anchoredPosition().x, 0});
    if (tokenGroups_.TakeFirstShow(recordIndex)) box.dtAnim动画.Play();
  }
  tokenContainer_->EndRender();
}

void JoyfulConceptionNewsUI::OnTokenGroupChanged(int group) {
  tokenGroups_.SetGroup(group);
  RefreshTokens();
}

void JoyfulConceptionNewsUI::TrySwitchRole(int step) {
  const int count = std::ssize(pendingRoleIds_);
  // A step asked for during a slide is dropped, not queued.
  if (carousel_.isAnimating() || count < 2) return;
  // Adding count keeps the sum from going negative: with 3 entries, index 0 and step -1 it gives
  // (0 - 1 + 3) % 3 = 2, so stepping back from the first wraps to the last.
  const int index = (selectedIndex_ + step + count) % count;
  const RoleBasic* role = FindRole(pendingRoleIds_[index]);
  if (role == nullptr) return;
  // Moved before the slide starts, because its callback reads SelectedRole() and must find the new
  // mother.
  selectedIndex_ = index;
  carousel_.Slide(step, *role, DrawMother, [this] { RefreshBlessButtons(SelectedRole()); });
  carousel_.RefreshDots(count, selectedIndex_);
}

void JoyfulConceptionNewsUI::OnBless(bool isYuanbao) {
  const RoleBasic* role = SelectedRole();
  if (role == nullptr || !ConceptionBlessUtils::CanBless(role)) return;
  const int kept = selectedIndex_;
  // A blessing that fails returns here, with the list, the index and the trees untouched.
  if (!RoleProtocol::ConceptionBless(role->id(), isYuanbao)) return;

  carousel_.Kill();
  RebuildPendingRoleIds();
  // Once the blessed woman has left the list, the same index names whoever followed her. With 4
  // entries and index 1, 3 remain and 1 is kept; index 3 no longer fits and falls back to 0, as it
  // does for an empty list.
  selectedIndex_ = kept < std::ssize(pendingRoleIds_) ? kept : 0;
  // Unlike OnShow, this marks nothing as played, which leaves a new record free to play its
  // animation in the redraw.
  tokenGroups_.SelectLatest(RecordCount());
  RefreshContent();
}

// ---- The board

void JoyfulConceptionTokenUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void JoyfulConceptionTokenUI::OnShow() {
  const JoyfulConceptionTokenUIParam* param = uiParam();
  const auto& records = ConceptionBlessUtils::RecordList();
  // A missing parameter or an index outside the list closes the board before any record is read.
  if (param == nullptr || param->recordIndex < 0 || param->recordIndex >= records.size()) return Close();
  const msg::ConceptionBlessRecord& record = records[param->recordIndex];
  auto& view = uiView();
  const RoleBasic* mother = FindRole(record.mother_id());
  view.textp抬头.SetText("信女" + (mother != nullptr ? mother->fullName() : std::string("未知")));
  // A text that is no longer in the table leaves the board with the plainest wish.
  const cfg::JoyfulConception* bless = Table<cfg::TbJoyfulConception>().Get(record.joyful_conception_id());
  view.textp正文.SetText("<rotate=90>" + (bless != nullptr ? bless->Bless : std::string("母子平安")));
  view.textp年份.SetText(FormatText("第{0}年", record.turn_index()));
}

}  // namespace qelmara
