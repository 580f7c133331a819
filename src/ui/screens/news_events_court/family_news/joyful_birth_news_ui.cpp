/*
 * Shows recorded births grouped by mother, one mother at a time, and lets the player perform the
 * babies' rites, give longevity locks and name a baby. OnShow builds birthGroups_, and
 * selectedIndex_ picks the group that the refresh methods draw. A press on the rites button plays
 * a video, and its end or failure performs the rites; if this mother then has none left and
 * another has, a timer slides on once the tips are read. Babies are held as ids and looked up at
 * each use, so one no longer known drops out. BabyRenameUI names one baby and then redraws the
 * news screen if it is open.
 */
#include "ui/screens/news_events_court/family_news/joyful_birth_news_ui.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "base/text.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "core/timers/timer_engine.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/ceremonies/birth_da_san_utils.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/names/chinese_name_generator.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/screens/people/role_ui.h"
#include "ui/screens/popups/tips_ui.h"
#include "views/baby_rename_ui_view.h"
#include "views/joyful_birth_news_ui_view.h"

namespace qelmara {
namespace {

constexpr auto FindRole = &CeremonyRoleCarousel::FindRole;

// As long as a tip takes to rise and fade, on the tips' clock: sliding on at once put the first mother's tips over
// the next mother's babies and her full count. Later tips of the same rites rise after it, so the slide waits for
// them too, up to a bound.
constexpr float kRitesReadSeconds = 2.2f;
// How often the tips are checked again once the first wait is over.
constexpr float kTipsPollSeconds = 0.25f;
// Compared only when a wait ends: 2.2 + 23 * 0.25 = 7.95 still waits, so the slide comes after
// about 8.2 s at the latest.
constexpr float kRitesReadMostSeconds = 8.0f;

bool TipsAreRead() {
  const TipsUI* tips = UIManager::Instance().GetUI<TipsUI>();
  // No tips screen means that no tip is left to read.
  return tips == nullptr || tips->IsIdle();
}

void DrawMother(AvatarGraphic& avatar, const RoleBasic& mother) { avatar.Fill(mother.id()); }

}  // namespace

REGISTER_SCREEN(JoyfulBirthNewsUI);
REGISTER_SCREEN(BabyRenameUI);

void JoyfulBirthNewsUI::OnInit() {
  auto& view = uiView();
  carousel_.Init(
      CeremonyRoleCarousel::Of(view), [this](int step) { TrySwitchRole(step); },
      [this] {
        // The mother is looked up at the press, so the portrait opens whoever is selected then,
        // and does nothing when she is unknown.
        if (const RoleBasic* mother = SelectedMother())
          UIManager::Instance().Show<RoleUI>(RoleUIParam{.roleId = mother->id()});
      });
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp洗三剩余次数.OnClick([this] { OnDaSanClick(); });
  view.btnp加强.OnClick([this] { OnEnhanceClick(); });
  view.btnp赠送长命锁.OnClick([this] { OnLongevityLockClick(); });
}

void JoyfulBirthNewsUI::OnShow() {
  // A wait or slide left from an earlier showing would act on groups that are about to be rebuilt.
  CancelMoveOn();
  movedOnFromMotherId_ = 0;
  carousel_.Kill();
  carousel_.Open();
  ResetDaSanVideo();
  birthGroups_.clear();
  for (const msg::JoyfulBirthData& birth : JoyfulNewsManager::Instance().birthDataList()) {
    // Groups stand in the order their mothers first appear: births of A, B and A again give A with
    // two babies, then B with one.
    auto group = std::ranges::find(birthGroups_, birth.mother_id(), &BirthGroup::motherId);
    if (group == birthGroups_.end()) group = birthGroups_.insert(group, BirthGroup{.motherId = birth.mother_id()});
    group->babyIds.push_back(birth.son_id());
  }
  JoyfulBirthNewsUIParam* param = uiParam();
  // Passed by address, because taking the index also clears it in the parameter; showing the
  // screen again then keeps the mother last selected.
  selectedIndex_ = CeremonyRoleCarousel::TakeSelectedIndex(param != nullptr ? &param->selectedIndex : nullptr,
                                                           selectedIndex_, std::ssize(birthGroups_));
  RefreshContent();
}

void JoyfulBirthNewsUI::OnClose() {
  // The timer's callback captures this screen and must not run after the close.
  CancelMoveOn();
  carousel_.Kill();
  ResetDaSanVideo();
}

const RoleBasic* JoyfulBirthNewsUI::SelectedMother() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= std::ssize(birthGroups_)) return nullptr;
  // Null also for a mother who is no longer known; her babies can still be listed, as ShownBabyIds
  // does not ask for her.
  return FindRole(birthGroups_[selectedIndex_].motherId);
}

std::vector<RoleId> JoyfulBirthNewsUI::ShownBabyIds() const {
  std::vector<RoleId> ids;
  if (selectedIndex_ < 0 || selectedIndex_ >= std::ssize(birthGroups_)) return ids;
  for (const RoleId id : birthGroups_[selectedIndex_].babyIds) {
    // The refresh methods dereference FindRole for these ids without a check and rely on this
    // filter.
    if (FindRole(id) != nullptr) ids.push_back(id);
  }
  return ids;
}

// Counts for any group, not just the shown one. The index is not checked, so callers must pass one
// within birthGroups_. A group with no known baby counts as 0.
int JoyfulBirthNewsUI::Remaining(int groupIndex) const {
  std::vector<RoleId> ids;
  for (const RoleId id : birthGroups_[groupIndex].babyIds) {
    if (FindRole(id) != nullptr) ids.push_back(id);
  }
  return ids.empty() ? 0 : BirthDaSanUtils::GetRemaining(ids);
}

// Redraws from birthGroups_ without grouping the births again, so a birth recorded meanwhile
// appears at the next OnShow. BabyRenameUI calls it after a renaming.
void JoyfulBirthNewsUI::RefreshContent() {
  const int count = std::ssize(birthGroups_);
  carousel_.LayoutInstant(count, SelectedMother(), DrawMother);
  carousel_.RefreshDots(count, selectedIndex_);
  RefreshBabies();
  RefreshEnhance();
  RefreshDaSan();
  RefreshLongevityLock();
  RefreshStepButtons();
}

void JoyfulBirthNewsUI::RefreshBabies() {
  auto& view = uiView();
  const std::vector<RoleId> babies = ShownBabyIds();
  view.goJoyfulBirthNewsAvatarBox.Fill(babies, [](JoyfulBirthNewsAvatarBoxView& box, RoleId id) {
    box.avatarRoleDefault.FillToChild(FindRole(id)->MainInfo());
  });
  view.goJoyfulBirthNewsBabyBox.StartRender();
  for (const RoleId id : babies) {
    view.goJoyfulBirthNewsBabyBox.Render([id](JoyfulBirthNewsBabyBoxView& box, bool firstUse) {
      if (firstUse) {
        // Connected once per box, though the box may show another baby later. The id therefore
        // travels in userData, which each render rewrites and the press reads.
        box.btnp改名.OnClick(
            [&box] { UIManager::Instance().Show<BabyRenameUI>({.sonRoleId = std::any_cast<RoleId>(box.userData)}); });
      }
      box.userData = id;
      const RoleBasic& baby = *FindRole(id);
      box.go男宝.SetActive(baby.isMale());
      box.go男性标识.SetActive(baby.isMale());
      box.go女宝.SetActive(!baby.isMale());
      box.go女性标识.SetActive(!baby.isMale());
      box.textp名字.SetText(baby.fullName());
    });
  }
  view.goJoyfulBirthNewsBabyBox.EndRender();
}

void JoyfulBirthNewsUI::RefreshEnhance() {
  auto& view = uiView();
  const bool canEnhance = !JoyfulNewsManager::Instance().IsBirthDaSanEnhancedThisYear();
  view.btnp加强.SetActive(canEnhance);
  if (canEnhance) {
    view.vfx加强特效.Play();
  } else {
    view.vfx加强特效.Stop();
  }
}

void JoyfulBirthNewsUI::RefreshDaSan() {
  const std::vector<RoleId> babies = ShownBabyIds();
  // The label never shows a negative count, and no babies reads as 0.
  const int remaining = babies.empty() ? 0 : std::max(0, BirthDaSanUtils::GetRemaining(babies));
  uiView().textp洗三剩余次数.SetText(FormatText("剩余{0}次", remaining));
  // After an automatic move the text opens with a line saying whose rites are used up; it stays
  // until movedOnFromMotherId_ is cleared.
  const RoleBasic* from = movedOnFromMotherId_ != 0 ? FindRole(movedOnFromMotherId_) : nullptr;
  const std::string done =
      from != nullptr ? FormatText("{0}所生婴孩本年已打满，转到下一位母亲。\n", from->fullName()) : std::string();
  uiView().textp打葱说明.SetText(done + CountOwnerText(SelectedMother(), std::ssize(babies)));
}

// One count read as shared by every baby of the year: it is each baby's own, and the button holds the rites of one
// mother's babies together.
std::string JoyfulBirthNewsUI::CountOwnerText(const RoleBasic* mother, int babies) const {
  // With no known mother or no baby there is no count to explain, so the text is empty.
  if (mother == nullptr || babies < 1) return {};
  const std::string whose = babies > 1 ? FormatText("{0}所生{1}个婴孩都还可打的次数", mother->fullName(), babies)
                                       : FormatText("{0}所生婴孩还可打的次数", mother->fullName());
  return FormatText("每个婴孩本年各可打{0}次，各自计数。\n「剩余」是{1}{2}", BirthDaSanUtils::GetMaxCount(), whose,
                    std::ssize(birthGroups_) > 1 ? "，其他母亲的另计。" : "。");
}

void JoyfulBirthNewsUI::RefreshLongevityLock() {
  const std::vector<RoleId> babies = ShownBabyIds();
  // One shown baby without a lock is enough to offer the button.
  uiView().btnp赠送长命锁.SetActive(
      std::ranges::any_of(babies, [](RoleId id) { return !FindRole(id)->isLongevityLockGiven(); }));
}

void JoyfulBirthNewsUI::RefreshStepButtons() {
  // The carousel adds its own condition, so the buttons stay dead during a slide even when this
  // allows them.
  carousel_.SetStepInteractable(birthGroups_.size() >= 2 && !isDaSanVideoPlaying_);
}

void JoyfulBirthNewsUI::TrySwitchRole(int step) {
  const int count = std::ssize(birthGroups_);
  if (carousel_.isAnimating() || count < 2 || isDaSanVideoPlaying_) return;
  // Adding count keeps the remainder from going negative: from index 0 of 3, a step of -1 gives (0
  // - 1 + 3) % 3 = 2.
  SwitchToGroup((selectedIndex_ + step + count) % count, step);
}

void JoyfulBirthNewsUI::SwitchToGroup(int index, int step) {
  if (index < 0 || index >= std::ssize(birthGroups_) || index == selectedIndex_) return;
  const RoleBasic* mother = FindRole(birthGroups_[index].motherId);
  // Returns before anything has changed, so the present mother stays selected.
  if (mother == nullptr) return;
  // A switch by hand overrides a waiting automatic one and drops its note. When the timer itself
  // calls this, moveOn_ is already null and nothing is removed.
  CancelMoveOn();
  movedOnFromMotherId_ = 0;
  selectedIndex_ = index;
  // Babies, counts and buttons change at once, while the mother's portrait is still sliding in.
  RefreshBabies();
  RefreshEnhance();
  RefreshDaSan();
  RefreshLongevityLock();
  carousel_.Slide(step, *mother, DrawMother, [this] { RefreshStepButtons(); });
  carousel_.RefreshDots(std::ssize(birthGroups_), selectedIndex_);
}

std::optional<int> JoyfulBirthNewsUI::FindNextGroupWithRites() const {
  const int count = std::ssize(birthGroups_);
  // Looks from the group after the selected one round to the one before it, leaving out the
  // selected one: from 1 of 3 it asks 2, then 0.
  for (int i = 1; i < count; ++i) {
    const int index = (selectedIndex_ + i) % count;
    if (Remaining(index) > 0) return index;
  }
  return std::nullopt;
}

void JoyfulBirthNewsUI::OnDaSanClick() {
  if (isDaSanVideoPlaying_) return;
  const std::vector<RoleId> babies = ShownBabyIds();
  if (babies.empty()) return ShowTips("未找到婴孩");
  // When these babies can have no rites, the press moves to the next mother who has some left; the
  // reason is shown only when there is none.
  if (const Refusal refusal = RoleProtocol::BirthDaSanRefusal(babies)) {
    if (const std::optional<int> next = FindNextGroupWithRites()) return SwitchToGroup(*next, +1);
    return ShowTips(*refusal);
  }
  // One press spends all rites left for these babies. The number and the babies are fixed here and
  // used when the video ends.
  const int remaining = BirthDaSanUtils::GetRemaining(babies);
  movedOnFromMotherId_ = 0;
  pendingDaSanBabyIds_ = babies;
  pendingDaSanPlayCount_ = remaining;
  // Set before RefreshStepButtons, which reads it to lock the step buttons; it also blocks a
  // second press and TrySwitchRole.
  isDaSanVideoPlaying_ = true;
  RefreshStepButtons();
  auto& video = uiView().video打葱;
  video.SetActive(true);
  // Connected only while there is no connection; ResetDaSanVideo drops both, so the next press
  // connects them again.
  if (!daSanFinished_) {
    daSanFinished_ = video.OnFinished.Connect([this] { OnDaSanVideoEnded(); });
    daSanFailed_ = video.OnError.Connect([this](const std::string& message) {
      LogWarning("[JoyfulBirthNewsUI] 打葱动画播放失败: {}", message);
      // A video that fails to play still leads to the rites, so the press is not lost.
      OnDaSanVideoEnded();
    });
  }
  video.SetPlaybackSpeed(2);
  video.Stop();
  video.Play();
}

void JoyfulBirthNewsUI::OnDaSanVideoEnded() {
  // Only the first end or error of a playback counts, since ResetDaSanVideo clears the flag below.
  if (!isDaSanVideoPlaying_) return;
  // Copied, since the rites may publish and redraw.
  const std::vector<RoleId> babies = pendingDaSanBabyIds_;
  for (int i = 0; i < pendingDaSanPlayCount_; ++i) {
    // Asked before the rite is performed and anew in each round, as performing it may change the
    // stage. Each round also rolls its own attribute, so 3 rites left give 3 rolls and 3 tips.
    const std::string title = BirthDaSanUtils::GetStageTitle(babies);
    const cfg::AttrType art = RoleProtocol::RollBirthDaSanAttr();
    RoleProtocol::ExecuteBirthDaSan(babies, art, /*playSfx=*/true);
    ShowTips(title + "（增加1点" + EmojiHelper::GetEmoji(art) + "）");
  }
  RefreshDaSan();
  // Clears the playing flag, which RefreshStepButtons reads next; the other way round the buttons
  // would stay locked.
  ResetDaSanVideo();
  RefreshStepButtons();
  if (Remaining(selectedIndex_) <= 0 && FindNextGroupWithRites()) MoveOnOnceTipsAreRead(0);
}

void JoyfulBirthNewsUI::MoveOnOnceTipsAreRead(float waited) {
  // The first call passes 0 and waits 2.2 s; each later one passes at least that and waits 0.25 s.
  // The callback carries the sum, including the wait that has just ended.
  const float delay = waited < kRitesReadSeconds ? kRitesReadSeconds : kTipsPollSeconds;
  moveOn_ = TimerEngine::Delay(
      delay,
      [this, waited = waited + delay] {
        // This timer has fired, so its handle is dropped first; otherwise the CancelMoveOn in
        // SwitchToGroup would try to remove it.
        moveOn_ = nullptr;
        // Things may have changed during the wait: the screen hidden, a new video started, or more
        // rites gained through the enhancement.
        if (!IsShow() || isDaSanVideoPlaying_ || Remaining(selectedIndex_) > 0) return;
        if (!TipsAreRead() && waited < kRitesReadMostSeconds) return MoveOnOnceTipsAreRead(waited);
        const std::optional<int> next = FindNextGroupWithRites();
        if (!next) return;
        // Read before the switch, which changes selectedIndex_.
        const RoleId from = birthGroups_[selectedIndex_].motherId;
        SwitchToGroup(*next, +1);
        // Set after SwitchToGroup, which clears it, and followed by another RefreshDaSan so that
        // the note appears.
        movedOnFromMotherId_ = from;
        RefreshDaSan();
      },
      /*useRealTime=*/true);
}

void JoyfulBirthNewsUI::CancelMoveOn() {
  // The handle is nulled as it is handed over, so calling this again does nothing.
  if (moveOn_ != nullptr) TimerEngine::Instance().RemoveTimer(std::exchange(moveOn_, nullptr));
}

void JoyfulBirthNewsUI::ResetDaSanVideo() {
  // Disconnected before the video is stopped, so nothing that stopping might signal can reach
  // OnDaSanVideoEnded.
  daSanFinished_.Reset();
  daSanFailed_.Reset();
  // The view is touched only while its asset is loaded; the state below is reset either way.
  if (IsAssetInit()) {
    uiView().video打葱.Stop();
    uiView().video打葱.SetActive(false);
  }
  isDaSanVideoPlaying_ = false;
  pendingDaSanPlayCount_ = 0;
  pendingDaSanBabyIds_.clear();
}

void JoyfulBirthNewsUI::OnEnhanceClick() {
  if (const Refusal refusal = RoleProtocol::EnhanceBirthDaSanRefusal()) return ShowTips(*refusal);
  NotifyManager::Instance().Notify("加强", "是否消耗5元宝要增加本年度打葱次数至6次？", GlobalDefines::洗三加强消耗,
                                   [this] {
                                     // The answer may come after this screen's asset is gone. The
                                     // enhancement still goes through, and only the redraw is
                                     // skipped.
                                     if (!RoleProtocol::TryEnhanceBirthDaSan() || !IsAssetInit()) return;
                                     RefreshEnhance();
                                     RefreshDaSan();
                                   });
}

void JoyfulBirthNewsUI::OnLongevityLockClick() {
  const std::vector<RoleId> babies = ShownBabyIds();
  if (const Refusal refusal = RoleProtocol::LongevityLockRefusal(babies)) return ShowTips(*refusal);
  std::vector<RoleId> lacking;
  for (const RoleId id : babies) {
    // Only babies without a lock are handed on. The dialog captures this list by value, so
    // switching mothers meanwhile does not change who receives one.
    if (!FindRole(id)->isLongevityLockGiven()) lacking.push_back(id);
  }
  NotifyManager::Instance().Notify("赠送长命锁", "是否消耗2元宝增加婴儿的寿元？", GlobalDefines::长命锁消耗,
                                   [this, lacking] {
                                     // The dialog may outlast a lock given elsewhere: pay only for a lock to give.
                                     if (const Refusal refusal = RoleProtocol::LongevityLockRefusal(lacking)) {
                                       return ShowTips(*refusal);
                                     }
                                     // Payment comes first, and if it fails no lock is given.
                                     if (!ItemProtocol::TryPay(GlobalDefines::长命锁消耗)) return;
                                     RoleProtocol::GiveLongevityLock(lacking);
                                     ShowTips("延续寿元成功");
                                     if (IsAssetInit()) RefreshLongevityLock();
                                   });
}

// ---- Naming

void BabyRenameUI::OnInit() {
  auto& view = uiView();
  view.input改名.OnValueChanged([this](const std::string& text) { OnNameChange(text); });
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp婴儿随机名字.OnClick([this] { OnRandomName(); });
  view.btnp婴儿改名确认.OnClick([this] { OnConfirm(); });
}

void BabyRenameUI::OnShow() {
  const BabyRenameUIParam* param = uiParam();
  // Cleared first, so when the screen closes early the buttons find no baby left from an earlier
  // showing.
  sonRoleId_ = 0;
  if (param == nullptr || param->sonRoleId == 0) return Close();
  const RoleBasic* baby = FindRole(param->sonRoleId);
  if (const Refusal refusal = RoleProtocol::BabyRenameRefusal(baby)) {
    ShowTips(*refusal);
    return Close();
  }
  // From the age of one on, the dialog closes without a tip.
  if (baby->yearAge() >= 1) return Close();
  sonRoleId_ = baby->id();
  uiView().input改名.SetTextWithoutNotify("");
}

void BabyRenameUI::OnNameChange(const std::string& text) {
  std::string kept = text;
  const int maxLength = GlobalDefines::角色名字最大长度;
  // Counted in characters and not bytes, as a common Chinese character takes three bytes in UTF-8.
  if (Utf8Length(text) > maxLength) {
    ShowTips(FormatText("只能小于等于{0}个汉字", maxLength));
    kept = Utf8Substr(text, 0, maxLength);
  }
  // Written back silently, since a notifying set would call this handler again.
  uiView().input改名.SetTextWithoutNotify(kept);
}

void BabyRenameUI::OnRandomName() {
  const RoleBasic* baby = FindRole(sonRoleId_);
  if (baby == nullptr) return;
  const cfg::GenderType gender = baby->isMale() ? cfg::GenderType::Male : cfg::GenderType::Female;
  // A generation character is used only if the book exists and has generation names enabled, the
  // baby's generation is found and a character stands at that index. If one of these is missing, a
  // plain name is generated.
  GenealogyBook* book = GenealogyManager::Instance().Get(baby->genealogyId());
  const std::optional<int> generation = book != nullptr && book->generationNamesEnabled()
                                            ? GenealogyGenerationName::TryGetGenerationIndex(baby, book->id())
                                            : std::nullopt;
  // Drawing a random name must not add characters to the book, hence no automatic appending.
  const std::optional<std::string> genChar =
      generation ? GenealogyGenerationName::TryGetCharAtIndex(book, *generation, /*autoAppendIfExhausted=*/false)
                 : std::nullopt;
  std::string name;
  if (genChar) {
    // The generation character and the one after it: two cousins may share no more.
    ReservedNames reserved;
    const auto keep = [&reserved](std::string_view givenName) {
      // A given name of one character has no such pair and reserves nothing.
      if (Utf8Length(givenName) >= 2) reserved.insert(Utf8Substr(givenName, 0, 2));
    };
    if (const Family* family = FamilyManager::Instance().GetFamily(baby->familyId())) {
      for (const RoleId id : family->aliveRoleList()) {
        const RoleBasic* member = FindRole(id);
        // Only living family members with the baby's own surname reserve their names.
        if (member != nullptr && member->surname() == baby->surname()) keep(member->name());
      }
    }
    // The name in the field is reserved too, so another press asks for a different one.
    keep(uiView().input改名.text());
    name = ChineseNameGenerator::GenerateGivenNameWithGenerationCharForUi(baby->surname(), gender, *genChar, reserved);
  } else {
    name = ChineseNameGenerator::GenerateGivenNameForUi(baby->surname(), gender);
  }
  // Set with notification, so a generated name passes through OnNameChange and its length limit
  // like a typed one.
  uiView().input改名.SetText(name);
}

void BabyRenameUI::OnConfirm() {
  if (FindRole(sonRoleId_) == nullptr) return Close();
  // If the renaming does not succeed, the dialog stays open with the text for another try.
  if (!RoleProtocol::TryRenameBaby(sonRoleId_, uiView().input改名.text())) return;
  // Open under this dialog, though a cover may have hidden it.
  if (UIManager::Instance().IsUIOpenInStack<JoyfulBirthNewsUI>())
    UIManager::Instance().GetUI<JoyfulBirthNewsUI>()->RefreshContent();
  Close();
}

}  // namespace qelmara
