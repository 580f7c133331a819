/*
 * Shows the settings and rewards held by the services and passes taps on to them. The page keeps
 * no values of its own: a handler changes the service, then a refresh reads everything back.
 * Events from the services lead to the same refreshes, so changes made elsewhere show up too.
 * RefreshContent redraws the whole page, while the membership and advertising panels can also be
 * redrawn alone.
 */
#include "ui/screens/main/front_end/setting_ui.h"

#include <fmt/format.h>

#include "base/rounding.h"
#include "config/tables/tb_vip_level.h"
#include "config/tables/tb_vip_online_reward.h"
#include "core/audio/audio_engine.h"
#include "core/bug_report_log_collector.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/scene_values.h"
#include "core/text/emoji_helper.h"
#include "engine/host.h"
#include "gameplay/buildings/abnormal_build_cleanup_protocol.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "gameplay/progress/vip_manager.h"
#include "persistence/global_save/setting_manager.h"
#include "platform/ads/ad_engine.h"
#include "platform/ads/ad_privacy_settings.h"
#include "views/setting_ui_view.h"

namespace qelmara {
namespace {

// Takes a volume from 0 to 1 and rounds to whole percents: 0.734 gives "73%".
std::string Percent(float volume) { return fmt::format("{}%", RoundToInt(volume * 100)); }

void OpenChatGroup(size_t index) {
  const std::vector<std::string>& urls = SceneValues::Current().chatGroupUrls;
  // A group that is not configured, or has an empty address, makes the tap do nothing.
  if (index < urls.size() && !urls[index].empty()) engine::OpenUrl(urls[index]);
}

}  // namespace

REGISTER_SCREEN(SettingUI);

void SettingUI::OnInit() {
  auto& view = uiView();
  SettingManager& settings = SettingManager::Instance();
  view.btnpClose.OnClick([this] { Close(); });
  // The captured reference names the manager's single instance, not a local, so it stays valid
  // after OnInit returns.
  view.slider音乐.OnValueChanged([this, &settings](float value) {
    settings.SetMusicVolume(value);
    RefreshContent();
  });
  view.slider音效.OnValueChanged([this, &settings](float value) {
    settings.SetSfxVolume(value);
    RefreshContent();
  });
  // Pairs a button with a getter and setter of SettingManager. A new switch also needs its line in
  // RefreshContent, or its button will not show the state.
  const auto bind = [&](ButtonPro& button, bool (SettingManager::*get)() const, void (SettingManager::*set)(bool)) {
    ToggleDisplaySetting(
        button, [&settings, get] { return (settings.*get)(); }, [&settings, set](bool on) { (settings.*set)(on); });
  };
  bind(view.btnp是否显示世家名称, &SettingManager::ShowFamilyName, &SettingManager::SetShowFamilyName);
  bind(view.btnp是否显示玩家产业名称, &SettingManager::ShowPlayerBuildingName,
       &SettingManager::SetShowPlayerBuildingName);
  bind(view.btnp是否显示其他世家产业名称, &SettingManager::ShowOtherFamilyBuildingName,
       &SettingManager::SetShowOtherFamilyBuildingName);
  bind(view.btnp是否显示名胜名称, &SettingManager::ShowScenicName, &SettingManager::SetShowScenicName);
  bind(view.btnp是否显示市场名称, &SettingManager::ShowMarketName, &SettingManager::SetShowMarketName);
  bind(view.btnp是否广告后自动存档, &SettingManager::AutoSaveAfterAd, &SettingManager::SetAutoSaveAfterAd);
  // Not bound like the others, because this switch goes through AdEngine and tells the player the
  // result.
  view.btnp是否个性化广告.OnClick([this] { TogglePersonalizedAds(); });

  view.btnpVIP奖励.OnClick([this] { OnClickVipReward(); });
  view.btnp提升vip等级.OnClick([this] { OnClickUpgradeVip(); });
  view.btnp广告奖励.OnClick([this] { OnClickAdReward(); });
  view.btnpBug反馈.OnClick(OnBugReportClicked);
  view.btnp异常清理.OnClick([] { AbnormalBuildCleanupProtocol::PromptCleanupFromSettings(); });
  view.btnp返回主菜单.OnClick(OnReturnToMainMenu);
  view.btnp加入一群.OnClick([] { OpenChatGroup(0); });
  view.btnp加入二群.OnClick([] { OpenChatGroup(1); });

  // Volumes can also change outside this page, and the sliders have to follow.
  Listen<AudioEvent>([this](const AudioEvent& event) {
    using Type = AudioEvent::AudioEventType;
    if (event.EventType == Type::BGMVolumeChange || event.EventType == Type::SFXVolumeChange) RefreshContent();
  });
  Listen<SettingEvent>([this](const SettingEvent& event) {
    if (event.eventType == SettingEvent::EventType::AudioChange) RefreshContent();
  });
  Listen<VipEvent>([this](const VipEvent&) { RefreshVipPanel(); });
  Listen<CommercializationEvent>([this](const CommercializationEvent&) { RefreshAdRewardPanel(); });
}

// The getter runs at the moment of the tap, so the switch flips the current value and not the one
// last drawn.
void SettingUI::ToggleDisplaySetting(ButtonPro& button, std::function<bool()> get, std::function<void(bool)> set) {
  button.OnClick([this, get, set] {
    set(!get());
    RefreshContent();
  });
}

void SettingUI::RefreshContent() {
  auto& view = uiView();
  const SettingManager& settings = SettingManager::Instance();
  // Set without notice, because the sliders' handlers call RefreshContent and an ordinary set
  // would lead back here.
  view.slider音乐.SetValueWithoutNotify(settings.MusicVolume());
  view.slider音效.SetValueWithoutNotify(settings.SfxVolume());
  view.textp音乐.SetText(Percent(settings.MusicVolume()));
  view.textp音效.SetText(Percent(settings.SfxVolume()));
  view.btnp是否显示世家名称.SetSelected(settings.ShowFamilyName());
  view.btnp是否显示玩家产业名称.SetSelected(settings.ShowPlayerBuildingName());
  view.btnp是否显示其他世家产业名称.SetSelected(settings.ShowOtherFamilyBuildingName());
  view.btnp是否显示名胜名称.SetSelected(settings.ShowScenicName());
  view.btnp是否显示市场名称.SetSelected(settings.ShowMarketName());
  view.btnp是否广告后自动存档.SetSelected(settings.AutoSaveAfterAd());
  view.btnp是否个性化广告.SetSelected(AdPrivacySettings::PersonalizedAdsEnabled());
  RefreshVipPanel();
  RefreshAdRewardPanel();
}

void SettingUI::RefreshVipPanel() {
  auto& view = uiView();
  const VipManager& vip = VipManager::Instance();
  const cfg::VipLevel* level = vip.CurrentLevelCfg();
  // There may be no level entry yet, in which case a fixed name stands in.
  const std::string name = level != nullptr ? level->Name : "流民";
  // The remaining cost is added only below the top level, as there is nothing left to upgrade to
  // above it.
  view.textpVIP等级.SetText(vip.IsMaxLevel() ? "VIP等级：" + name
                                             : fmt::format("VIP等级：{}<size=30><color=#B64E48>(再消耗 {} {} 可升级)",
                                                           name, vip.GetRemainConsumeToUpgrade(),
                                                           EmojiHelper::GetEmoji(GlobalDefines::item_元宝_ID)));

  const cfg::VipOnlineReward* reward = vip.GetNextOnlineRewardCfg();
  // Also guards the pointer: the text below reads the reward only when this is true.
  const bool showReward = reward != nullptr && !vip.AreAllOnlineRewardsClaimed();
  view.textp在线奖励.SetActive(showReward);
  view.btnpVIP奖励.SetActive(showReward);
  view.grayVIP奖励.SetActive(showReward);
  if (showReward) {
    // A reward not yet due stays visible, but greyed and with its text in red instead of green.
    const bool claimable = vip.CanClaimOnlineReward();
    view.textp在线奖励.SetText(fmt::format("在线{}分钟<size=30><color={}>(可领取 {} {})", reward->NeedMinutes,
                                           claimable ? "#7FC97D" : "#B64E48", reward->Reward.Count,
                                           EmojiHelper::GetEmoji(reward->Reward.ItemId)));
    view.grayVIP奖励.SetIsGray(!claimable);
  }
  // Upgrading takes over once the online rewards are all claimed. The reward button needs the
  // opposite, so the two are never shown together.
  const bool showUpgrade = vip.AreAllOnlineRewardsClaimed() && !vip.IsMaxLevel();
  view.gray提升vip等级.SetActive(showUpgrade);
  view.btnp提升vip等级.SetActive(showUpgrade);
  if (showUpgrade) view.gray提升vip等级.SetIsGray(!vip.CanUpgrade());
  view.go奖励已领完提示.SetActive(vip.IsFinishedAll());
}

void SettingUI::RefreshAdRewardPanel() {
  const CommercializationMgr& ads = CommercializationMgr::Instance();
  uiView().textp广告奖励.SetText(fmt::format("观看{}次广告", ads.NextAdRewardNeedWatchCount()));
  // Grey is only the look. OnClickAdReward asks the manager again before anything is granted.
  uiView().gray广告奖励.SetIsGray(!ads.CanClaimAdReward());
}

void SettingUI::TogglePersonalizedAds() {
  // Read before the switch, because the tip needs the old value: if it was on, the tip says that
  // it is now off.
  const bool wasOn = AdPrivacySettings::PersonalizedAdsEnabled();
  AdEngine::Instance().SetPersonalizedAdsEnabled(!wasOn);
  RefreshContent();
  ShowTips(wasOn ? "已关闭个性化广告" : "已开启个性化广告");
}

void SettingUI::OnClickVipReward() {
  // A refused claim ends here, without the sound or a redraw.
  if (!VipManager::Instance().TryClaimOnlineReward()) return;
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  RefreshVipPanel();
}

void SettingUI::OnClickUpgradeVip() {
  // The manager decides whether the upgrade is possible, so a tap on the greyed button changes
  // nothing.
  if (!VipManager::Instance().TryUpgrade()) return;
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  RefreshVipPanel();
}

void SettingUI::OnClickAdReward() {
  // As with the other rewards, sound and redraw follow only a claim that went through.
  if (!CommercializationMgr::Instance().TryClaimAdReward()) return;
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  RefreshAdRewardPanel();
}

void SettingUI::OnBugReportClicked() {
  const std::string logs = BugReportLogCollector::GetRecentLogsReversed();
  // With no logs the clipboard is left untouched, so whatever the player had copied survives.
  if (logs.empty()) {
    ShowTips("暂无日志可复制，请直接填写问题描述");
  } else {
    engine::SetClipboardText(logs);
    ShowTips("日志已复制到剪贴板");
  }
  // The report page opens in both cases, provided that an address is configured.
  if (!SceneValues::Current().bugReportUrl.empty()) engine::OpenUrl(SceneValues::Current().bugReportUrl);
}

// The game is not saved here: it goes on from its last save.
void SettingUI::OnReturnToMainMenu() {
  // Leaving waits for the player's confirmation, since progress after the last save would be lost.
  NotifyManager::Instance().Notify("提示", "你确定要返回主菜单？", "取消", "确定",
                                   [] { LoadManager::Instance().ReturnToMainMenu(); });
}

}  // namespace qelmara
