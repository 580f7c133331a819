/*
 * Shows three gods with one selected, and draws that god's offerings, worship progress,
 * manifestation and special blessings beside the Nian beast's own progress. selectedGodId_ is the
 * one field; the rest is read from FamilyEnshrineProtocol at each refresh. OnInit must run before
 * a refresh, as it puts into the boxes the god ids that RefreshGodBoxes reads back. Clicks that
 * change the shrine end in a protocol call, several after a refusal check or a confirmation. When
 * that call succeeds, Rewarded plays the sound and redraws the whole screen.
 */
#include "ui/screens/clan/shrine/family_enshrine_ui.h"

#include <fmt/format.h>

#include "config/tables/tb_family_enshrine_god.h"
#include "config/tables/tb_family_enshrine_special.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "gameplay/roles/role_manager.h"
#include "views/family_enshrine_ui_view.h"

namespace qelmara {
namespace {

using Shrine = FamilyEnshrineProtocol;
// A reference and not a copy, so it follows the define even if that is filled in after static
// initialisation.
const int& kFull = GlobalDefines::供奉_进度上限;

// Null for an id without a row; callers check before reading it.
const cfg::FamilyEnshrineGod* GodRow(int godId) { return Table<cfg::TbFamilyEnshrineGod>().GetOrDefault(godId); }

// Lists the entries with a count of at least 1. The gap is added only once there is text before
// it, so counts 2, 0, 3 give two entries with one gap between them. An item without a row shows
// its id, and a missing god or an empty list reads 无.
std::string OfferingText(const cfg::FamilyEnshrineGod* god) {
  std::string entries;
  if (god != nullptr) {
    for (const auto& [itemId, count] : god->YearlyOfferItems) {
      if (count < 1) continue;
      const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
      if (!entries.empty()) entries += "  ";
      entries += fmt::format("{} {} x {}", EmojiHelper::GetEmoji(itemId),
                             item != nullptr ? item->Name : std::to_string(itemId), count);
    }
  }
  return "每年供奉：" + (entries.empty() ? std::string("无") : entries);
}

template <typename Box>
int GodOf(const Box& box) {
  // The pointer form of any_cast gives null instead of throwing when the box holds nothing or
  // another type, and that becomes id 0. The id must be stored as exactly int to be found.
  const auto* id = std::any_cast<int>(&box.userData);
  return id != nullptr ? *id : 0;
}

}  // namespace

// The order has to match the gods array in OnInit, which pairs ids and boxes by index; swapping
// two entries here alone would give two boxes each other's god.
const std::array<int, 3> FamilyEnshrineUI::GodIds = {GlobalDefines::供奉神_灶王, GlobalDefines::供奉神_月老,
                                                     GlobalDefines::供奉神_财神};

REGISTER_SCREEN(FamilyEnshrineUI);

void FamilyEnshrineUI::OnInit() {
  auto& view = uiView();
  const std::array gods{&view.go灶王爷, &view.go月老, &view.go财神};
  for (std::size_t i = 0; i < GodIds.size(); ++i) {
    gods[i]->userData = GodIds[i];
    gods[i]->btnpClick.OnClick([this, godId = GodIds[i]] { OnGodClick(godId); });
  }
  view.btnpClose.OnClick([this] { Close(); });
  // Starting and continuing share one handler, as do cancelling and stopping below. The buttons
  // differ in when RefreshActionPanel shows them, not in what they do.
  view.btnp开始供奉.OnClick([this] { OnContinueWorshipClick(); });
  view.btnp元宝加速.OnClick([this] { OnSpeedupClick(); });
  view.btnp显灵.OnClick([this] { OnManifestClick(); });
  view.btnp取消供奉.OnClick([this] { OnStopWorshipClick(); });
  view.btnp增加显灵年限.OnClick([this] { OnExtendClick(); });
  view.btnp继续供奉.OnClick([this] { OnContinueWorshipClick(); });
  view.btnp停止供奉.OnClick([this] { OnStopWorshipClick(); });
  view.btnp激发灾乱.OnClick([this] { OnSummonNianClick(); });
  view.btnp镇压年兽.OnClick([this] { OnSuppressNianClick(); });
}

void FamilyEnshrineUI::OnShow() {
  const int worshipped = Shrine::GetWorshipGodId();
  // Opens on the god being worshipped. Ids 0 and 1 both fall back to 灶王, while 3 selects god 3.
  selectedGodId_ = worshipped < 2 ? GlobalDefines::供奉神_灶王 : worshipped;
  RefreshAll();
}

// Changes only what is looked at; worship itself moves in OnContinueWorshipClick, after a
// confirmation.
void FamilyEnshrineUI::OnGodClick(int godId) {
  if (godId == selectedGodId_) return;
  selectedGodId_ = godId;
  RefreshAll();
}

void FamilyEnshrineUI::RefreshAll() {
  RefreshGodBoxes();
  RefreshDetailTexts();
  RefreshActionPanel();
  RefreshSpecials();
  RefreshNianBeast();
}

void FamilyEnshrineUI::RefreshGodBoxes() {
  auto& view = uiView();
  const int worshipped = Shrine::GetWorshipGodId();
  // Concerns the worshipped god alone, so the red dot further down also asks whether this box is
  // that god's.
  const bool canManifest = Shrine::CanManifestCurrentWorship();
  for (auto* box : {&view.go灶王爷, &view.go月老, &view.go财神}) {
    const int godId = GodOf(*box);
    // Without a row the box keeps the name and picture it has, but its flags are still brought up
    // to date.
    if (const cfg::FamilyEnshrineGod* god = GodRow(godId)) {
      box->textp神名.SetText(god->Name);
      if (!god->Icon.empty()) box->img神像.SetSprite(god->Icon);
    }
    // Worshipped and manifesting are independent marks, and one box may carry both. The grey and
    // the highlight follow the selection alone.
    box->go供奉中.SetActive(godId == worshipped);
    box->go显灵中.SetActive(Shrine::IsManifesting(godId));
    box->gray置灰.SetIsGray(godId != selectedGodId_);
    box->img底框.Set("highlighted", godId == selectedGodId_);
    box->reddot可显灵.RefreshWithCount(godId == worshipped && canManifest ? 1 : 0);
  }
}

void FamilyEnshrineUI::RefreshDetailTexts() {
  auto& view = uiView();
  const cfg::FamilyEnshrineGod* god = GodRow(selectedGodId_);
  view.textp供奉文本.SetText("供奉进度<size=30>（" + (god != nullptr ? god->ManifestHint : std::string()) + "）");
  view.textp每年供奉.SetText(OfferingText(god));
  // Progress is held for the worshipped god only, so the others read 0. While god 2 is worshipped
  // at 40, selecting 2 shows 40 and selecting 3 shows 0.
  const int shown = selectedGodId_ == Shrine::GetWorshipGodId() ? Shrine::GetProgress() : 0;
  // The range goes in before the value, so that the value is set against the right bounds.
  view.slider供奉进度.SetRange(0, kFull);
  view.slider供奉进度.SetValue(static_cast<float>(shown));
  view.textp供奉进度.SetText(fmt::format("{}/{}", shown, kFull));
}

void FamilyEnshrineUI::RefreshActionPanel() {
  auto& view = uiView();
  const bool manifesting = Shrine::IsManifesting(selectedGodId_);
  const bool worshipped = selectedGodId_ == Shrine::GetWorshipGodId();
  // Takes no god id: it tells of the current worship, whichever god is selected.
  const bool full = Shrine::IsWorshipProgressFull();
  // Exactly one of the three panels shows. Manifesting wins even for the worshipped god; otherwise
  // worship decides between the other two.
  view.go已显灵.SetActive(manifesting);
  view.go未显灵.SetActive(worshipped && !manifesting);
  view.go未供奉.SetActive(!worshipped && !manifesting);
  view.btnp开始供奉.SetInteractable(true);
  // Once progress is full, cancelling gives way to manifesting and speeding up is disabled.
  view.btnp取消供奉.SetActive(!full);
  view.btnp显灵.SetActive(full);
  view.btnp元宝加速.SetInteractable(!full);
  // What follows has meaning only for a manifested god, so the remaining years aren't asked for
  // otherwise.
  if (!manifesting) return;
  view.textp已显灵.SetText(fmt::format("显灵中·剩{}年", Shrine::GetManifestRemainYears(selectedGodId_)));
  const bool extended = Shrine::IsManifestAdExtended(selectedGodId_);
  view.btnp增加显灵年限.SetActive(!extended);
  view.btnp增加显灵年限.SetInteractable(!extended);
  // A god may still be manifest while another, or none, is worshipped; only then is continuing
  // offered, and stopping otherwise.
  view.btnp继续供奉.SetActive(!worshipped);
  view.btnp停止供奉.SetActive(worshipped);
}

void FamilyEnshrineUI::RefreshSpecials() {
  const cfg::FamilyEnshrineGod* god = GodRow(selectedGodId_);
  // A missing god gives an empty list and not an early return, so StartRender and EndRender still
  // run as a pair.
  const std::vector<int> specialIds = god != nullptr ? god->SpecialIds : std::vector<int>{};
  const bool manifesting = Shrine::IsManifesting(selectedGodId_);
  auto& boxes = uiView().goEnshrineSpecialFeatureBox;
  boxes.StartRender();
  for (const int specialId : specialIds) {
    boxes.Render([&](auto& box, bool isFirstUse) {
      box.userData = specialId;
      // The handler is attached once per box and reads the id from userData when clicked. A box
      // first drawn for special 5 and later reused for 8 thus passes 8; capturing specialId would
      // have kept it at 5.
      if (isFirstUse) {
        box.btnp特殊功能.OnClick([this, &box] {
          if (const auto* id = std::any_cast<int>(&box.userData)) OnSpecialClick(*id);
        });
      }
      const bool active = Shrine::IsSpecialActive(specialId);
      if (const cfg::FamilyEnshrineSpecial* special = Table<cfg::TbFamilyEnshrineSpecial>().GetOrDefault(specialId)) {
        box.textp内容.SetText(special->Desc);
        box.btnp特殊功能.SetText(special->BtnName);
        if (!special->Icon.empty()) box.img图标.SetSprite(special->Icon);
      }
      box.gray图标.SetIsGray(!manifesting);
      box.gray特殊功能.SetIsGray(!manifesting);
      box.btnp特殊功能.SetActive(!active);
      // Stays clickable even when greyed, so that a click reaches OnSpecialClick and the player is
      // told why it is refused.
      box.btnp特殊功能.SetInteractable(true);
      box.btnp已激活.SetActive(active);
    });
  }
  boxes.EndRender();
}

// Doesn't depend on the selected god. A full bar swaps the summoning button for the suppressing
// one.
void FamilyEnshrineUI::RefreshNianBeast() {
  auto& view = uiView();
  const int progress = Shrine::GetNianProgress();
  const bool full = Shrine::IsNianProgressFull();
  view.slider灾乱进度.SetRange(0, GlobalDefines::年兽_进度上限);
  view.slider灾乱进度.SetValue(static_cast<float>(progress));
  view.textp灾乱进度.SetText(fmt::format("{}/{}", progress, GlobalDefines::年兽_进度上限));
  view.btnp激发灾乱.SetActive(!full);
  view.btnp镇压年兽.SetActive(full);
}

// The common end of every successful action, cancelling worship and the calamity included. It
// redraws all panels because one action can alter several of them.
void FamilyEnshrineUI::Rewarded() {
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  RefreshAll();
}

void FamilyEnshrineUI::OnContinueWorshipClick() {
  const cfg::FamilyEnshrineGod* god = GodRow(selectedGodId_);
  if (god == nullptr) return;
  const int worshipped = Shrine::GetWorshipGodId();
  // The god already worshipped needs no question. With none worshipped, an id below 1, the player
  // is asked about starting; otherwise the text warns that switching clears the progress.
  if (worshipped == selectedGodId_) return;
  const std::string question =
      worshipped < 1 ? "是否开始供奉" + god->Name + "？\n" +
                           (god->ManifestHint.empty() ? std::string("显灵后可以获得对应增益") : god->ManifestHint)
                     : "切换供奉为" + god->Name + "将清空当前供奉进度，是否继续？";
  // The god is fixed when the question opens, so a later change of selection can't alter what is
  // being confirmed.
  NotifyManager::Instance().Notify("提示", question, [this, godId = selectedGodId_] {
    if (Shrine::SetWorship(godId)) Rewarded();
  });
}

void FamilyEnshrineUI::OnStopWorshipClick() {
  NotifyManager::Instance().Notify("提示", "取消供奉将清空当前供奉进度，是否继续？", [this] {
    // Takes no id, so it ends the current worship whichever god is selected.
    if (Shrine::CancelWorship()) Rewarded();
  });
}

void FamilyEnshrineUI::OnSpeedupClick() {
  if (const Refusal refusal = Shrine::SpeedupRefusal()) return ShowTips(*refusal);
  // The price is checked first, and the short circuit keeps TrySpeedup from running when the
  // player can't pay.
  if (!ItemProtocol::CheckItemEnough(GlobalDefines::供奉_元宝加速消耗) || !Shrine::TrySpeedup()) return;
  Rewarded();
}

void FamilyEnshrineUI::OnManifestClick() {
  // TryManifest does the deciding; on failure there is neither a tip nor a redraw.
  if (!Shrine::TryManifest(selectedGodId_)) return;
  const cfg::FamilyEnshrineGod* god = GodRow(selectedGodId_);
  ShowTips((god != nullptr ? god->Name : std::string("仙灵")) + "已显灵");
  Rewarded();
}

void FamilyEnshrineUI::OnExtendClick() {
  // Checked before the advertisement is offered, so nobody watches one for nothing.
  // TryExtendManifestByAd still has the last word, since things may have changed while the
  // question and the advertisement ran.
  if (const Refusal refusal = Shrine::ExtendManifestRefusal(selectedGodId_)) return ShowTips(*refusal);
  const int years = GlobalDefines::供奉_显灵广告延长年数;
  NotifyManager::Instance().Notify("提示", fmt::format("是否观看广告，延长显灵年限 {} 年？", years),
                                   [this, godId = selectedGodId_, years] {
                                     CommercializationMgr::Instance().WatchingADWithoutYuanbao([this, godId, years] {
                                       if (!Shrine::TryExtendManifestByAd(godId)) return;
                                       ShowTips(fmt::format("显灵年限已延长 {} 年", years));
                                       Rewarded();
                                     });
                                   });
}

void FamilyEnshrineUI::OnSpecialClick(int specialId) {
  if (specialId == 0 || Shrine::IsSpecialActive(specialId)) return;
  if (const Refusal refusal = Shrine::ActivateSpecialRefusal(specialId)) return ShowTips(*refusal);
  const cfg::FamilyEnshrineSpecial* special = Table<cfg::TbFamilyEnshrineSpecial>().GetOrDefault(specialId);
  // Falls back to a general name when the row is missing or its button has no text. The callbacks
  // hold their own copies, as they run after this method has returned.
  const std::string name = special != nullptr && !special->BtnName.empty() ? special->BtnName : "特殊功能";
  NotifyManager::Instance().Notify("提示", "是否观看广告，激活「" + name + "」？", [this, specialId, name] {
    CommercializationMgr::Instance().WatchingADWithoutYuanbao([this, specialId, name] {
      if (!Shrine::TryActivateSpecial(specialId)) return;
      ShowTips("已激活「" + name + "」");
      Rewarded();
    });
  });
}

void FamilyEnshrineUI::OnSummonNianClick() {
  if (const auto refusal = Shrine::GetTriggerNianRefusal()) return ShowTips(*refusal);
  const int alive = RoleManager::Instance().CountAliveRoles();
  // Taken once, so that the price on the button and the price checked on the click are the same.
  const cfg::ItemPrice price = GlobalDefines::年兽_勿伤我族消耗;
  NotifyUIParam dialog{.title = "提示",
                       .content = fmt::format("当今天下约有 {} 人存活。年兽降世后，约莫会折损 {} 人（近两成）。\n\n",
                                              alive, Shrine::EstimateNianDeaths(alive)) +
                                  "是否立刻激活年兽降世？\n此非你所愿，实是人口过多、系统运转吃力，不得已为之。",
                       .btnParamList = {
                           {.color = NotifyUIParam::BtnColor::Red,
                            .text = "取消",
                            .onClick = [] { NotifyManager::Instance().CloseNotify(); }},
                           {.text = "确定",
                            .onClick =
                                [this] {
                                  NotifyManager::Instance().CloseNotify();
                                  SummonNian(false);
                                }},
                           {.text = "勿伤我族",
                            .onClick =
                                [this, price] {
                                  // Comes before the dialog is closed: a player who can't pay
                                  // keeps it open and may still choose another button.
                                  if (!ItemProtocol::CheckItemEnough(price)) return;
                                  NotifyManager::Instance().CloseNotify();
                                  SummonNian(true);
                                },
                            .price = price},
                       }};
  NotifyManager::Instance().Notify(std::move(dialog));
}

void FamilyEnshrineUI::SummonNian(bool protectMainHouse) {
  NianCalamityResult result;
  // result is read only after success. The redraw comes before the notice, so the shrine behind it
  // already shows the new state.
  if (!Shrine::TryTriggerNianCalamity(protectMainHouse, result)) return;
  Rewarded();
  NotifyManager::Instance().SimpleNotify("年兽浩劫",
                                         fmt::format("本次年兽浩劫，共死去 {} 人。\n", result.TotalDead) +
                                             fmt::format("玩家家族本家死去 {} 人；\n", result.MainHouseDead) +
                                             fmt::format("外家、仆家共计死去 {} 人。", result.OuterServantDead));
}

void FamilyEnshrineUI::OnSuppressNianClick() {
  // Tested again although the button shows only on a full bar, and TrySuppressNian decides once
  // more when the player confirms.
  if (!Shrine::IsNianProgressFull()) return;
  NotifyManager::Instance().Notify("提示", "灾乱已满，年兽蓄势待发。\n是否镇压年兽？镇压后灾乱进度清零，来年不会降世。",
                                   [this] {
                                     if (!Shrine::TrySuppressNian()) return;
                                     ShowTips("年兽已镇压，灾乱平息。");
                                     Rewarded();
                                   });
}

}  // namespace qelmara
