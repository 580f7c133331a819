#include "ui/screens/estate_economy/stewards/butler_request_ui.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "base/routines/frame_clock.h"
#include "base/text.h"
#include "config/tables/tb_butler_petition.h"
#include "config/tables/tb_social_train_event.h"
#include "core/audio/audio_engine.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/link/link_actions.h"
#include "ui/framework/link/link_manager.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/people/role_ui.h"
#include "ui/screens/popups/tips_ui.h"
#include "views/butler_request_box_view.h"
#include "views/butler_request_ui_view.h"

namespace qelmara {
namespace {

using cfg::ButlerPetitionAction;
using cfg::ButlerRequestType;

constexpr int kCopper = 1;

std::string InfluenceCap() {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr ? family->DescribeInfluenceCap() : std::string();
}

const cfg::SocialTrainEvent* EventOf(const msg::ButlerRequest& request) {
  if (!request.has_social_train()) return nullptr;
  return Table<cfg::TbSocialTrainEvent>().Get(request.social_train().event_id());
}

// The arts the letters moved, summed by art in the arts' order, and the head's own named: a batch shows no letter, and
// an art that fell by one would fall with nothing saying why.
std::string ArtsSum(const std::vector<SocialTrainArtChange>& arts) {
  if (arts.empty()) return {};
  std::vector<std::string> byArt;
  for (int art = 1; art <= 6; ++art) {
    int gained = 0;
    int lost = 0;
    for (const SocialTrainArtChange& change : arts) {
      if (static_cast<int>(change.art) != art) continue;
      (change.delta > 0 ? gained : lost) += change.delta;
    }
    if (gained == 0 && lost == 0) continue;
    // In words: 礼+12−4 read as a sum left undone.
    std::string part = cfg::ToString(static_cast<cfg::AttrType>(art));
    if (gained != 0) part += FormatText("升{0}", gained);
    if (lost != 0) part += FormatText("降{0}", -lost);
    byArt.push_back(part);
  }
  // Spaced, not comma-joined, so that a long line breaks between arts and not inside one.
  std::string sum = "，\n族人六艺：" + Join(byArt, " ");
  const RoleBasic* head = RoleManager::Instance().GetMyRole();
  if (head == nullptr) return sum;
  std::vector<std::string> own;
  for (const SocialTrainArtChange& change : arts) {
    if (change.roleId != head->id()) continue;
    own.push_back(cfg::ToString(change.art) +
                  (change.delta > 0 ? FormatText("+{0}", change.delta) : FormatText("−{0}", -change.delta)));
  }
  if (!own.empty()) sum += "（家主" + head->fullName() + Join(own, " ") + "）";
  return sum;
}

int RowIdOf(const msg::ButlerRequest& request) {
  const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
  return row != nullptr ? row->Id : INT_MAX;
}

std::string CopperText(int amount) { return FormatText("{0}{1}", amount, EmojiHelper::GetEmoji(kCopper)); }

}  // namespace

REGISTER_SCREEN(ButlerRequestUI);

void ButlerRequestUI::OnInit() {
  auto& view = uiView();
  view.btnp一键阅读.OnClick([this] { OnClickReadAll(); });
  view.sv请示.Bind([this](ButlerRequestBoxView& box, int index) { RenderBox(box, index); },
                   [this] { return static_cast<int>(displayList_.size()); });
}

// A visit to the page starts without the last reading's sum; the page shown again while open, as when a matter's
// screen closes over it, keeps it, else the sum was gone before it was read.
void ButlerRequestUI::OnEnable() {
  uiView().textp阅读合计.SetActive(false);
  uiView().go阅读提示位.SetActive(false);
}

void ButlerRequestUI::OnShow() { RefreshContent(); }

int ButlerRequestUI::GetDisplayPriority(const msg::ButlerRequest& request) {
  const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
  if (request.executed() || row == nullptr) return 2;
  if (row->Action == ButlerPetitionAction::阅读) return 0;
  return row->Action == ButlerPetitionAction::批示 ? 1 : 2;
}

void ButlerRequestUI::RefreshContent() {
  displayList_ = ButlerManager::Instance().requestList();
  std::stable_sort(displayList_.begin(), displayList_.end(), [](const auto& a, const auto& b) {
    const int pa = GetDisplayPriority(a), pb = GetDisplayPriority(b);
    if (pa != pb) return pa < pb;
    return RowIdOf(a) < RowIdOf(b);
  });
  uiView().go无禀帖.SetActive(displayList_.empty());
  uiView().sv请示.ForceUpdate();
  if (ButlerMainUI* host = UIManager::Instance().GetUI<ButlerMainUI>()) host->RefreshAnnouncement();
}

std::string ButlerRequestUI::BuildBody(const msg::ButlerRequest& request) {
  const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
  std::string body = row != nullptr ? row->Body : std::string();
  const RoleId roleId = ButlerManager::GetRequestRoleId(&request);
  const bool exists = roleId != 0 && RoleManager::Instance().GetRole(roleId) != nullptr;
  body = ReplaceAll(body, "{role_name}", exists ? LinkRole(roleId).fullText() : std::string());
  if (const cfg::SocialTrainEvent* event = EventOf(request)) {
    body = ReplaceAll(body, "{copper}", std::to_string(event->CopperDelta));
    body = ReplaceAll(body, "{attr_name}", cfg::ToString(event->Attr));
    body = ReplaceAll(body, "{attr_delta}", "1");
  }
  return body;
}

void ButlerRequestUI::RenderBox(ButlerRequestBoxView& box, int index) {
  if (index < 0 || index >= static_cast<int>(displayList_.size())) return;
  const msg::ButlerRequest request = displayList_[index];
  const RoleId roleId = ButlerManager::GetRequestRoleId(&request);
  const bool exists = roleId != 0 && RoleManager::Instance().GetRole(roleId) != nullptr;
  box.avatarRoleMask.SetActive(exists);
  if (exists) box.avatarRoleMask.Fill(roleId);
  box.textp内容.SetText(BuildBody(request));
  LinkUtil::ForceBuildLink(box.textp内容);
  box.btnpRole.OnClick([roleId] {
    if (roleId != 0) UIManager::Instance().Show<RoleUI>({.roleId = roleId});
  });
  const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
  const bool approve = row != nullptr && row->Action == ButlerPetitionAction::批示;
  const bool read = row != nullptr && row->Action == ButlerPetitionAction::阅读;
  box.gray批示.SetActive(approve);
  box.gray阅读.SetActive(read);
  box.gray批示.SetIsGray(approve && request.executed());
  box.gray阅读.SetIsGray(read && request.executed());
  box.btnp批示.OnClick([this, request] { OnClickApprove(request); });
  box.btnp阅读.OnClick([this, request] { OnClickRead(request); });
}

void ButlerRequestUI::OnClickApprove(const msg::ButlerRequest& request) {
  if (!ButlerProtocol::TryApproveRequest(&request)) return;
  RefreshContent();
}

std::string ButlerRequestUI::BuildReadRewardTip(const msg::ButlerRequest& request, const std::string& influenceCap) {
  const cfg::SocialTrainEvent* event = EventOf(request);
  if (event == nullptr) return {};
  const int amount = event->CopperDelta;
  switch (event->RequestType) {
    case ButlerRequestType::历练获金钱:
      return amount >= 1 ? "获得 " + CopperText(amount) : std::string();
    case ButlerRequestType::历练失金钱:
      return amount >= 1 ? "失去 " + CopperText(amount) : std::string();
    case ButlerRequestType::历练获声望:
      if (amount > 0 && !influenceCap.empty()) return influenceCap;
      return amount != 0 ? FormatText("获得 {0} 点家族威望", amount) : std::string();
    case ButlerRequestType::历练失声望:
      return amount != 0 ? FormatText("失去 {0} 点家族威望", amount) : std::string();
    default:
      return {};
  }
}

void ButlerRequestUI::OnClickRead(const msg::ButlerRequest& request) {
  const std::string tip = BuildReadRewardTip(request, InfluenceCap());
  if (!ButlerProtocol::TryReadRequest(&request)) return;
  PlayRewardSound();
  if (!tip.empty()) ShowTips(tip);
  RefreshContent();
}

void ButlerRequestUI::ShowMergedReadTips(const SocialTrainReadBatchResult& result, const PrestigeMove& prestige) {
  if (result.CopperLost > 0) ShowTips("失去 " + CopperText(result.CopperLost));
  if (result.CopperGain > 0) ShowTips("获得 " + CopperText(result.CopperGain));
  // From the cap, the letters' gains first win back what their losses took: the tips tell only how far the prestige
  // truly moved, as the sum does.
  if (!prestige.capBefore.empty() && result.PrestigeGain > 0) {
    if (prestige.change < 0) return ShowTips(FormatText("失去 {0} 点家族威望", -prestige.change));
    return ShowTips(prestige.capBefore);
  }
  if (result.PrestigeLost > 0) ShowTips(FormatText("失去 {0} 点家族威望", result.PrestigeLost));
  if (result.PrestigeGain > 0) ShowTips(FormatText("获得 {0} 点家族威望", result.PrestigeGain));
}

ButlerRequestUI::LetterCounts ButlerRequestUI::CountUnreadLetters() {
  LetterCounts letters;
  for (const msg::ButlerRequest& request : ButlerManager::Instance().requestList()) {
    const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
    const cfg::SocialTrainEvent* event = EventOf(request);
    if (request.executed() || row == nullptr || row->Action != ButlerPetitionAction::阅读 || event == nullptr) continue;
    switch (event->RequestType) {
      case ButlerRequestType::历练获金钱:
        ++letters.copperGain;
        break;
      case ButlerRequestType::历练失金钱:
        ++letters.copperLost;
        break;
      case ButlerRequestType::历练获声望:
        ++letters.prestigeGain;
        break;
      case ButlerRequestType::历练失声望:
        ++letters.prestigeLost;
        break;
      default:
        break;
    }
  }
  return letters;
}

std::string ButlerRequestUI::BuildReadAllSum(const SocialTrainReadBatchResult& result, const LetterCounts& letters,
                                             const PrestigeMove& move) {
  std::string sum = FormatText("阅毕{0}封", result.Count);
  const long long copper = static_cast<long long>(result.CopperGain) - result.CopperLost;
  if (result.CopperGain > 0 || result.CopperLost > 0) {
    sum += FormatText("，铜钱合计{0}{1}", copper > 0 ? "+" : "", copper) + EmojiHelper::GetEmoji(kCopper);
    if (result.CopperGain > 0 && result.CopperLost > 0)
      // On a line of its own: a great house's sums are long, and a figure broken over two lines misreads.
      sum += FormatText("\n（{0}封得{1}，{2}封失{3}）", letters.copperGain, result.CopperGain, letters.copperLost,
                        result.CopperLost);
  }
  const long long prestige = static_cast<long long>(result.PrestigeGain) - result.PrestigeLost;
  const bool prestigeMoved = result.PrestigeGain > 0 || result.PrestigeLost > 0;
  // Each sum on its own line, so that a long copper line does not break the prestige's words apart.
  const bool copperMoved = result.CopperGain > 0 || result.CopperLost > 0;
  // At the cap the letters' gains land nowhere: the sum tells how far the prestige truly moved, and why.
  const bool capped = !move.capBefore.empty() && result.PrestigeGain > 0;
  if (capped && move.change == 0) {
    sum += FormatText("{0}{1}", copperMoved ? "，\n" : "，", move.capBefore);
  } else if (capped) {
    sum += FormatText("{0}家族威望合计{1}{2}（{3}）", copperMoved ? "，\n" : "，", move.change > 0 ? "+" : "",
                      move.change, move.capBefore);
  } else if (prestigeMoved) {
    sum += FormatText("{0}家族威望合计{1}{2}", copperMoved ? "，\n" : "，", prestige > 0 ? "+" : "", prestige);
  }
  // The tips give each side apart; the sum names both, so that it reads as their total and not as another figure, and
  // how many letters each side came in: a loss of thousands read as one disaster somewhere in the pile.
  if (!capped && result.PrestigeGain > 0 && result.PrestigeLost > 0)
    sum += FormatText("（{0}封得{1}，{2}封失{3}）", letters.prestigeGain, result.PrestigeGain, letters.prestigeLost,
                      result.PrestigeLost);
  if (result.CopperGain <= 0 && result.CopperLost <= 0 && !prestigeMoved) sum += "，无银钱与威望进出";
  return sum + ArtsSum(result.Arts) + "。";
}

void ButlerRequestUI::OnClickReadAll() {
  if (!ButlerManager::Instance().HasUnreadPetitions()) return ShowTips("暂无未阅读的禀帖");
  const LetterCounts letters = CountUnreadLetters();
  PrestigeMove prestige{.capBefore = InfluenceCap()};
  const long long before = FamilyManager::Instance().PlayerInfluence();
  const SocialTrainReadBatchResult result = ButlerProtocol::ReadAllUnreadRequests();
  if (result.Count < 1) return;
  prestige.change = FamilyManager::Instance().PlayerInfluence() - before;
  PlayRewardSound();
  ShowMergedReadTips(result, prestige);
  uiView().textp阅读合计.SetText(BuildReadAllSum(result, letters, prestige));
  uiView().textp阅读合计.SetActive(true);
  uiView().go阅读提示位.SetActive(true);
  tipRoomSeconds_ = 0;
  RefreshContent();
}

void ButlerRequestUI::OnUpdate() {
  if (!uiView().go阅读提示位.activeSelf()) return;
  // The tips arrive a frame or more after the tap, and a stuck queue must not hold the room for good.
  tipRoomSeconds_ += FrameClock::unscaledDeltaTime();
  const TipsUI* tips = UIManager::Instance().GetUI<TipsUI>();
  const bool gone = tips == nullptr || tips->IsIdle();
  if ((gone && tipRoomSeconds_ > kTipRoomLeastSeconds) || tipRoomSeconds_ > kTipRoomMostSeconds) {
    uiView().go阅读提示位.SetActive(false);
  }
}

}  // namespace qelmara
