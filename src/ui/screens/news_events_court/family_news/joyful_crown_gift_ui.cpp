/*
 * Runs the crowning of youths one at a time: guests are seated, the gift is made, the guests' arts
 * fly to the question mark and a sentence tells the result. status_ drives it, from None while
 * arranging through Ani during the show to Result, and decides which buttons appear, whether
 * stepping works and how the youth is drawn. The gift is made before the show begins, so skipping
 * cuts only the picture short; both ways end in FinishCrownAnimation, which also plans the slide
 * to the next uncrowned youth. The seating is held in cappingCeremony2RoleId_ for the shown youth
 * alone and is cleared on opening and on switching.
 */
#include "ui/screens/news_events_court/family_news/joyful_crown_gift_ui.h"

#include "base/text.h"
#include "config/tables/tb_capping_ceremony_bounds.h"
#include "config/tables/tb_capping_ceremony_main.h"
#include "config/tables/tb_trait.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_protocol.h"
#include "gameplay/lineage/ceremonies/crown_gift_utils.h"
#include "gameplay/lineage/ceremonies/joyful_news_one_click_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_utils.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/link/link_trait.h"
#include "ui/screens/money/money_fly_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/joyful_crown_gift_ui_view.h"

namespace qelmara {
namespace {

// Seconds between two launches: three guests' items leave at about 0, 0.3 and 0.6.
constexpr float kFlyInterval = 0.3f;

// The row order of this table is also the order of the seat boxes, so a box index serves as a row
// here. A seat's Id is a separate number and is what the seating is keyed by.
const std::vector<cfg::CappingCeremonyMain>& Seats() { return Table<cfg::TbCappingCeremonyMain>().DataList(); }

constexpr auto FindRole = &CeremonyRoleCarousel::FindRole;

// The plain form leaves its colour tag open, which suits a label that holds nothing else, as in
// RefreshGift; within a sentence the bracketed form is needed.
std::string Colored(const cfg::Trait& trait, bool bracketed) {
  return FormatText(bracketed ? "<color={0}>[{1}]</color>" : "<color={0}>{1}",
                    GlobalDefines::GetQualityColor(trait.Level), trait.Name);
}

int FamilyInfluence() {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr ? family->influence() : 0;
}

}  // namespace

REGISTER_SCREEN(JoyfulCrownGiftUI);

// ---- The show

void JoyfulCrownGiftUIAni::StartAni() {
  aniRoutine_.Stop();
  // Set before the two refreshes, which both read it: they bring up the skip button, hide the
  // arranging buttons and the sentence, and block stepping.
  ui_.status_ = JoyfulCrownGiftUI::CrownGiftState::Ani;
  ui_.RefreshStatus();
  ui_.RefreshResult();
  aniRoutine_ = UICtrl::StartRoutine(Play(++version_));
}

// Three stages in turn: the items fly, the question mark turns, the result is shown. Callbacks
// report progress through shared heap values, which stay valid for a callback that comes after the
// routine has been stopped.
Routine JoyfulCrownGiftUIAni::Play(int version) {
  auto& view = ui_.uiView();
  struct Flight {
    Vec2 start;
    int itemId;
  };
  std::vector<Flight> flights;
  const auto& seats = Seats();
  for (int i = 0; i < std::ssize(seats) && i < view.goCappingCeremonyBox.usedCount(); ++i) {
    const auto& box = view.goCappingCeremonyBox[i];
    const auto seated = ui_.cappingCeremony2RoleId_.find(seats[i].Id);
    // A seat sends an item only if its art is on display, a guest sits there and there is a school
    // trait to judge the guest by; the others are left out and cost no pause.
    if (!box.gameObject().activeInHierarchy() || !box.img属性.activeInHierarchy() ||
        seated == ui_.cappingCeremony2RoleId_.end() || ui_.schoolTrait_ == nullptr)
      continue;
    const RoleBasic* guest = FindRole(seated->second);
    if (guest == nullptr) continue;
    const cfg::AttrType art = CrownGiftUtils::ResolveGuestEffectiveAttr(ui_.schoolTrait_, guest);
    // Start points are collected before the first wait, so a later redraw of the seats does not
    // shift them.
    flights.push_back({box.rtf属性.screenPosition(), CrownGiftUtils::GetAttrItemId(art)});
  }

  const auto landed = std::make_shared<int>(0);
  for (int k = 0; k < std::ssize(flights); ++k) {
    if (k > 0) co_await WaitSeconds(kFlyInterval);
    NotifyManager::Instance().MoneyFly({.itemId = flights[k].itemId,
                                        .itemCount = 1,
                                        .startScreenPoint = flights[k].start,
                                        .endRectTransform = &view.rtf问号,
                                        .playEndScaleAnim = true,
                                        .onComplete = [landed, version, this] {
                                          // Counts only for its own show: StartAni and StopAni
                                          // both raise version_, so an item landing late from an
                                          // earlier show is ignored.
                                          if (version == version_) ++*landed;
                                        }});
  }
  const int flightCount = std::ssize(flights);
  // The target is the number of flights, not of seats. With no flights 0 >= 0 holds at once and
  // the show goes straight on to the turn.
  const auto allLanded = [landed, flightCount] { return *landed >= flightCount; };
  co_await WaitUntil(allLanded);

  const auto turned = std::make_shared<bool>(false);
  // Connected before Play, so that even a turn that completes at once is noticed.
  dtAnimCompleteHandler_ = view.dtAnim问号.OnComplete.Connect([turned] { *turned = true; });
  view.dtAnim问号.Play();
  const auto hasTurned = [turned] { return *turned; };
  co_await WaitUntil(hasTurned);

  view.vfx问号.Play();
  dtAnimCompleteHandler_.Reset();
  ui_.FinishCrownAnimation();
}

// Ends the show without finishing it: status_ is left as it was, so whoever needs the result shown
// must go through SkipAni.
void JoyfulCrownGiftUIAni::StopAni() {
  // Raised first, so a landing reported while the flights are being stopped already counts as old.
  ++version_;
  aniRoutine_.Stop();
  if (UIManager::Instance().GetUI<MoneyFlyUI>() != nullptr) MoneyFlyUI::StopAll();
  dtAnimCompleteHandler_.Reset();
  ui_.uiView().dtAnim问号.Kill();
}

void JoyfulCrownGiftUIAni::SkipAni() {
  // Read before StopAni, after which the show no longer counts as running.
  const bool running = isRunning();
  StopAni();
  // A finish sets status_ to Result, so skipping again once the show is over does not repeat the
  // sound or the planned slide.
  if (running || ui_.status_ == JoyfulCrownGiftUI::CrownGiftState::Ani) ui_.FinishCrownAnimation();
}

// ---- The screen

void JoyfulCrownGiftUI::OnInit() {
  auto& view = uiView();
  uiAni_.emplace(*this);
  carousel_.Init(
      CeremonyRoleCarousel::Of(view), [this](int step) { TrySwitchRole(step); },
      [this] {
        if (MainRole() != nullptr) UIManager::Instance().Show<RoleUI>(RoleUIParam{.roleId = mainRoleId_});
      });
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp一键安排.OnClick([this] { OnCappingCeremonyAutoSetClick(); });
  view.btnp开始赐冠.OnClick([this] { OnCrownGiftClick(); });
  view.btnp跳过动画.OnClick([this] { uiAni_->SkipAni(); });
  view.btnp教育.OnClick([this] { OnEducationClick(); });
  view.btnp回溯.OnClick([this] { OnRewindCrownClick(); });
  view.textp回溯消耗.SetText(GlobalDefines::赐冠回溯消耗.GetText());
}

void JoyfulCrownGiftUI::OnShow() {
  // The planned slide, the carousel and the show all work on the list, index and seating replaced
  // below, so they are stopped first.
  CancelAutoSwitch();
  carousel_.Kill();
  uiAni_->StopAni();
  carousel_.Open();
  RebuildPendingRoleIds();
  JoyfulCrownGiftUIParam* param = uiParam();
  selectedIndex_ = CeremonyRoleCarousel::TakeSelectedIndex(param != nullptr ? &param->selectedIndex : nullptr,
                                                           selectedIndex_, std::ssize(pendingRoleIds_));
  cappingCeremony2RoleId_.clear();
  // Must come before RefreshContent, which draws from the mainRoleId_, traits and status_ settled
  // here.
  SyncMainRoleAndState();
  RefreshContent();
}

void JoyfulCrownGiftUI::OnDisable() {
  // Covers a disable that comes before OnInit has built the show.
  if (!uiAni_) return;
  // A show cut off by disabling is finished, not just dropped, because SyncMainRoleAndState would
  // not leave Ani by itself.
  if (status_ == CrownGiftState::Ani) {
    uiAni_->SkipAni();
  } else {
    uiAni_->StopAni();
  }
}

void JoyfulCrownGiftUI::OnClose() {
  CancelAutoSwitch();
  uiAni_->StopAni();
  carousel_.Kill();
}

const RoleBasic* JoyfulCrownGiftUI::MainRole() const { return FindRole(mainRoleId_); }

void JoyfulCrownGiftUI::RebuildPendingRoleIds() {
  // The filter drops only the dead; a crowned youth passes it, so the result can be seen again and
  // the crown rewound.
  pendingRoleIds_ = CeremonyRoleCarousel::Pending(JoyfulNewsManager::Instance().crownGiftList(),
                                                  [](const RoleBasic& role) { return !role.isDead(); });
}

// Derives the shown youth, both traits and status_ from selectedIndex_, and has to run after each
// change of list or index. Ani is left alone, so a sync during the show cannot end it.
void JoyfulCrownGiftUI::SyncMainRoleAndState() {
  const RoleBasic* role = CeremonyRoleCarousel::At(pendingRoleIds_, selectedIndex_);
  mainRoleId_ = role != nullptr ? role->id() : 0;
  if (role == nullptr) {
    schoolTrait_ = educationTrait_ = nullptr;
    if (status_ != CrownGiftState::Ani) status_ = CrownGiftState::None;
    return;
  }
  schoolTrait_ = RoleUtils::GetRoleSchoolTraits(role->id());
  educationTrait_ = RoleUtils::GetRoleEducationTrait(role->id());
  if (status_ != CrownGiftState::Ani) status_ = role->isCrownGift() ? CrownGiftState::Result : CrownGiftState::None;
}

void JoyfulCrownGiftUI::FillRoleAvatar(AvatarGraphic& avatar, const RoleBasic& role) const {
  // The youth looks a child until the show is over.
  if (role.isCrownGift() && status_ != CrownGiftState::Ani) {
    avatar.Fill(role.id());
  } else {
    avatar.FillToChild(role.MainInfo());
  }
}

void JoyfulCrownGiftUI::RefreshContent() {
  const int count = std::ssize(pendingRoleIds_);
  carousel_.LayoutInstant(count, MainRole(),
                          [this](AvatarGraphic& avatar, const RoleBasic& role) { FillRoleAvatar(avatar, role); });
  carousel_.RefreshDots(count, selectedIndex_);
  RefreshStatus();
  RefreshCappingCeremony();
  RefreshGift();
  RefreshResult();
}

// The three states exclude each other's buttons: arranging needs None, skipping Ani and rewinding
// Result. Arranging and rewinding also check the crown itself, so a status_ that lags behind the
// role offers neither wrongly.
void JoyfulCrownGiftUI::RefreshStatus() {
  auto& view = uiView();
  const RoleBasic* role = MainRole();
  const bool crowned = role != nullptr && role->isCrownGift();
  const bool arranging = status_ == CrownGiftState::None && role != nullptr && !crowned;
  view.btnp一键安排.SetActive(arranging);
  view.btnp开始赐冠.SetActive(arranging);
  view.btnp跳过动画.SetActive(status_ == CrownGiftState::Ani);
  view.btnp回溯.SetActive(status_ == CrownGiftState::Result && crowned);
  RefreshStepButtons();
}

void JoyfulCrownGiftUI::RefreshStepButtons() {
  carousel_.SetStepInteractable(pendingRoleIds_.size() >= 2 && status_ != CrownGiftState::Ani);
}

void JoyfulCrownGiftUI::RefreshGift() {
  auto& view = uiView();
  const RoleBasic* role = MainRole();
  if (role == nullptr) {
    view.go教育特质.SetActive(false);
    view.go问号.SetActive(false);
    return;
  }
  if (role->isCrownGift()) {
    view.go教育特质.SetActive(true);
    view.go问号.SetActive(false);
    // A trait missing at the last sync is looked up again, since the crowning may have given it
    // since then.
    if (educationTrait_ == nullptr) educationTrait_ = RoleUtils::GetRoleEducationTrait(role->id());
    if (educationTrait_ != nullptr) view.textp教育特质.SetText(Colored(*educationTrait_, false));
    return;
  }
  view.go教育特质.SetActive(false);
  view.go问号.SetActive(true);
  // A show stopped midway can leave the question mark turned or scaled, so its resting pose is
  // restored for the next youth.
  view.rtf问号.SetRotation(0);
  view.rtf问号.SetScale(1);
}

void JoyfulCrownGiftUI::RefreshResult() {
  auto& view = uiView();
  view.textp结果.SetActive(status_ == CrownGiftState::Result);
  if (status_ == CrownGiftState::Result) view.textp结果.SetText(BuildResultText());
  RefreshStepButtons();
}

// Seeks the school trait in four places in turn: the one held for the shown youth, the one
// remembered at the crowning, the role's present one, and last the one derived from the education
// trait. The later places serve a youth whose school trait can no longer be read after the
// crowning. With no role, or with either trait still missing, the text is empty.
std::string JoyfulCrownGiftUI::BuildResultText() const {
  const RoleBasic* role = MainRole();
  if (role == nullptr) return {};
  const cfg::Trait* education =
      educationTrait_ != nullptr ? educationTrait_ : RoleUtils::GetRoleEducationTrait(role->id());
  const cfg::Trait* school = schoolTrait_;
  if (school == nullptr) {
    if (const auto cached = crownedSchoolTraitCache_.find(role->id()); cached != crownedSchoolTraitCache_.end())
      school = cached->second;
  }
  if (school == nullptr) school = RoleUtils::GetRoleSchoolTraits(role->id());
  if (school == nullptr) school = CrownGiftUtils::GetSchoolTraitFromEducation(education);
  if (school == nullptr || education == nullptr) return {};
  return FormatText("历经数载寒窗苦读，<color={0}>[{1}]</color>的教育特质从{2}蜕变为{3}。", RoleNameColor,
                    role->fullName(), Colored(*school, true), Colored(*education, true));
}

void JoyfulCrownGiftUI::RefreshCappingCeremony() {
  auto& seatsView = uiView().goCappingCeremonyBox;
  const RoleBasic* role = MainRole();
  const CrownGiftManager& seats = CrownGiftManager::Instance();
  const int influence = FamilyInfluence();
  seatsView.StartRender();
  for (const cfg::CappingCeremonyMain& seat : Seats()) {
    seatsView.Render([&](CappingCeremonyBoxView& box, bool firstUse) {
      // Connected once per box; boxIndex is read at the click and used as the row in Seats().
      if (firstUse) box.btnpClick.OnClick([this, &box] { OnSeatClick(box.boxIndex); });
      const bool unlocked = seats.IsCappingCeremonyUnlock(seat.Id);
      const auto seated = cappingCeremony2RoleId_.find(seat.Id);
      const RoleBasic* guest =
          unlocked && role != nullptr && seated != cappingCeremony2RoleId_.end() ? FindRole(seated->second) : nullptr;
      // Exactly one of the three faces shows, since a guest is looked up only for an unlocked
      // seat. A seated guest who can no longer be found leaves the seat looking free.
      box.gonormal.SetActive(guest != nullptr);
      box.goadd.SetActive(unlocked && guest == nullptr);
      box.golock.SetActive(!unlocked);
      if (guest != nullptr) {
        box.avatarRoleMask.Fill(guest->id());
        box.textp姓名.SetText(guest->fullName());
        // The art depends on the youth's school trait as well as on the guest, so the same guest
        // may count for another art under another youth.
        const cfg::AttrType art = CrownGiftUtils::ResolveGuestEffectiveAttr(schoolTrait_, guest);
        const cfg::CappingCeremonyBounds* bounds = seats.GetCeremonyBoundsCfgByAttr(guest->id(), art);
        if (bounds != nullptr && SixArts::IsArt(art)) {
          box.textp加成词条.SetText(FormatText("{0}特质权重\n{1}", cfg::ToString(art), bounds->Tips));
          // The arts are drawn as the items that stand for them, as in the flight to the seal.
          box.img属性.SetSprite(AtlasEngine::Instance().GetItemSprite(CrownGiftUtils::GetAttrItemId(art)));
        }
      } else if (!unlocked) {
        std::string condition;
        // The influence line drops out once it is met, while the price stays: if 500 is needed,
        // 300 shows both lines and exactly 500 shows the price alone.
        if (influence < seat.NeedInfluence)
          condition = FormatText("{0} {1}\n", EmojiHelper::GetEmoji(GlobalDefines::item_威望_ID), seat.NeedInfluence);
        condition += FormatText("{0} {1}", EmojiHelper::GetEmoji(seat.UnlockConsume.ItemId), seat.UnlockConsume.Count);
        box.textp解锁条件.SetText(condition);
      }
    });
  }
  seatsView.EndRender();
}

void JoyfulCrownGiftUI::OnSeatClick(int seatRow) {
  // Seats can be changed or unlocked only while arranging; during the show and after it a click
  // does nothing.
  if (status_ != CrownGiftState::None || seatRow < 0 || seatRow >= std::ssize(Seats())) return;
  const cfg::CappingCeremonyMain& seat = Seats()[seatRow];
  const int seatId = seat.Id;
  if (CrownGiftManager::Instance().IsCappingCeremonyUnlock(seatId)) {
    // Leaves out the youth and every guest already seated, the one in this very seat included, so
    // nobody can hold two seats.
    std::unordered_set<RoleId> excluded{mainRoleId_};
    for (const auto& [id, guestId] : cappingCeremony2RoleId_) excluded.insert(guestId);
    UIManager::Instance().Show<RoleSelectPerfectUI>(
        {.queryParam = JoyfulNewsOneClickProtocol::BuildGuestQueryParam(schoolTrait_, std::move(excluded)),
         .onRoleClick = [this, seatId](RoleId roleId) { OnRoleSelect(seatId, roleId); }});
    return;
  }
  // Asked before the question is put, so the player is not invited to pay for an unlock that would
  // be refused.
  if (const Refusal refusal = CrownGiftProtocol::UnlockSeatRefusal(seatId)) return ShowTips(*refusal);
  // The answer comes later, so the callback carries the seat by id and redraws only while the
  // screen's assets are there.
  NotifyManager::Instance().Notify("解锁", "请问是否消耗 " + seat.UnlockConsume.GetText() + " 解锁该席位？", "取消",
                                   "确定", [this, seatId] {
                                     CrownGiftProtocol::UnlockCappingCeremony(seatId);
                                     // Shown as bought at once, rather than at the next redraw.
                                     if (IsAssetInit()) RefreshCappingCeremony();
                                   });
}

void JoyfulCrownGiftUI::OnRoleSelect(int seatId, RoleId roleId) {
  // Replaces whoever sat there, who can then be picked again for another seat.
  cappingCeremony2RoleId_[seatId] = roleId;
  RefreshCappingCeremony();
  UIManager::Instance().Close<RoleSelectPerfectUI>();
}

void JoyfulCrownGiftUI::OnCappingCeremonyAutoSetClick() {
  cappingCeremony2RoleId_.clear();
  const std::vector<RoleId> guests = JoyfulNewsOneClickProtocol::BuildOptimalGuestIds(mainRoleId_, schoolTrait_);
  // The k-th guest takes the k-th seat row, so this relies on the list being in row order and no
  // longer than the seat table.
  for (int k = 0; k < std::ssize(guests); ++k) cappingCeremony2RoleId_[Seats()[k].Id] = guests[k];
  RefreshStatus();
  RefreshCappingCeremony();
}

void JoyfulCrownGiftUI::OnCrownGiftClick() {
  const RoleBasic* role = MainRole();
  if (role == nullptr || role->isCrownGift()) return;
  if (cappingCeremony2RoleId_.empty()) return ShowTips(CrownGiftProtocol::NoGuestTip);
  // Remembered before the gift is made: both the result sentence and a later rewind need the trait
  // the youth had before the crowning.
  if (schoolTrait_ != nullptr) crownedSchoolTraitCache_[role->id()] = schoolTrait_;
  std::vector<RoleId> guestIds;
  // Only the guests go along with the gift; which seat each one held is not passed on.
  for (const auto& [seatId, guestId] : cappingCeremony2RoleId_) guestIds.push_back(guestId);
  CrownGiftProtocol::GiftCrown(role->id(), guestIds);
  // Read after the gift, so that it is the trait the crowning gave.
  educationTrait_ = RoleUtils::GetRoleEducationTrait(mainRoleId_);
  uiAni_->StartAni();
}

// Reached when the show runs to its end and when it is skipped. status_ changes first, because the
// refreshes and the avatar drawing below all read it.
void JoyfulCrownGiftUI::FinishCrownAnimation() {
  status_ = CrownGiftState::Result;
  educationTrait_ = RoleUtils::GetRoleEducationTrait(mainRoleId_);
  RefreshStatus();
  RefreshGift();
  RefreshResult();
  if (const RoleBasic* role = MainRole()) {
    // With Ani over, FillRoleAvatar turns the child into the crowned youth; redrawing the centre
    // alone is enough, as the list and index have not changed.
    carousel_.RedrawCenter(*role, [this](AvatarGraphic& avatar, const RoleBasic& r) { FillRoleAvatar(avatar, r); });
  }
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  ScheduleAutoSwitchToNextCrownGiftRole();
}

void JoyfulCrownGiftUI::OnRewindCrownClick() {
  const RoleBasic* role = MainRole();
  if (role == nullptr || !role->isCrownGift() || status_ != CrownGiftState::Result) return;
  // The question names this youth, so the page must not move on beneath it.
  CancelAutoSwitch();
  const cfg::ItemPrice price = GlobalDefines::赐冠回溯消耗;
  NotifyManager::Instance().Notify(
      "赐冠回溯", "是否消耗" + price.GetText() + "，回溯至赐冠前并重新安排正宾？", price, [this, roleId = role->id()] {
        // Looked up by the id the question was asked about, not taken from schoolTrait_. A youth
        // with no remembered trait passes null to the protocol.
        const auto cached = crownedSchoolTraitCache_.find(roleId);
        const cfg::Trait* school = cached != crownedSchoolTraitCache_.end() ? cached->second : nullptr;
        if (!CrownGiftProtocol::RewindCrown(roleId, school)) return;
        CancelAutoSwitch();
        // Everything from here on runs only after a rewind that succeeded; otherwise the page
        // stays at Result.
        status_ = CrownGiftState::None;
        SyncMainRoleAndState();
        // Follows the sync because the arrangement is built from mainRoleId_ and schoolTrait_. The
        // seats are filled again at once, so the youth can be crowned anew without a further
        // click.
        OnCappingCeremonyAutoSetClick();
        RefreshContent();
      });
}

void JoyfulCrownGiftUI::OnEducationClick() {
  const cfg::Trait* trait =
      educationTrait_ != nullptr ? educationTrait_ : RoleUtils::GetRoleEducationTrait(mainRoleId_);
  if (trait == nullptr) return;
  NotifyManager::Instance().ShowToast(LinkTrait::GetTraitDesc(trait->Id), uiView().rtf教育底板.screenRect());
}

void JoyfulCrownGiftUI::TrySwitchRole(int step) {
  const int count = std::ssize(pendingRoleIds_);
  if (carousel_.isAnimating() || count < 2 || status_ == CrownGiftState::Ani) return;
  // The player's own step replaces the planned slide, which would otherwise move the page a second
  // time.
  CancelAutoSwitch();
  SwitchToCrownGiftRole((selectedIndex_ + step + count) % count, step);
}

// Shared by the player's steps and the planned slide. An index out of range, the one already shown
// or a role that is gone returns before any state is touched.
void JoyfulCrownGiftUI::SwitchToCrownGiftRole(int index, int step) {
  if (index < 0 || index >= std::ssize(pendingRoleIds_) || index == selectedIndex_) return;
  const RoleBasic* role = FindRole(pendingRoleIds_[index]);
  if (role == nullptr) return;
  // The index and seating change now, but mainRoleId_, the traits and status_ follow only in the
  // slide's callback. Until then MainRole() still names the last youth, so code that runs in
  // between must not take the two as one.
  selectedIndex_ = index;
  cappingCeremony2RoleId_.clear();
  // The sentence and the trait tell the last youth's crowning; the name above changes within the slide.
  uiView().textp结果.SetActive(false);
  uiView().go教育特质.SetActive(false);
  carousel_.Slide(
      step, *role, [this](AvatarGraphic& avatar, const RoleBasic& r) { FillRoleAvatar(avatar, r); },
      [this] {
        SyncMainRoleAndState();
        RefreshStatus();
        RefreshCappingCeremony();
        RefreshGift();
        RefreshResult();
      });
  carousel_.RefreshDots(std::ssize(pendingRoleIds_), selectedIndex_);
}

std::optional<int> JoyfulCrownGiftUI::TryFindNextCrownGiftAvailableIndex() const {
  const int count = std::ssize(pendingRoleIds_);
  // Starts just after the shown youth and wraps round: with 4 youths and index 2 it tries 3, 0 and
  // 1. The shown one is never returned, and a list of one or none finds nothing.
  for (int i = 1; i < count; ++i) {
    const int index = (selectedIndex_ + i) % count;
    const RoleBasic* role = FindRole(pendingRoleIds_[index]);
    if (role != nullptr && !role->isCrownGift()) return index;
  }
  return std::nullopt;
}

void JoyfulCrownGiftUI::ScheduleAutoSwitchToNextCrownGiftRole() {
  CancelAutoSwitch();
  const RoleBasic* role = MainRole();
  if (role == nullptr || !role->isCrownGift() || !TryFindNextCrownGiftAvailableIndex()) return;
  autoSwitchRoutine_ = StartRoutine(RoutineOf([this]() -> Routine {
    co_await WaitSeconds(AutoSwitchDelay);
    // Cleared before the switch, as the routine is ending by itself and nothing is left to cancel.
    autoSwitchRoutine_ = {};
    // Checked again after the wait, and the next youth sought anew, since the page or the roles
    // may have changed meanwhile.
    const RoleBasic* shown = MainRole();
    if (shown == nullptr || !shown->isCrownGift()) co_return;
    // The step is +1 even when the search has wrapped to a lower index, so the planned slide keeps
    // one direction.
    if (const std::optional<int> next = TryFindNextCrownGiftAvailableIndex()) SwitchToCrownGiftRole(*next, +1);
  }));
}

}  // namespace qelmara
