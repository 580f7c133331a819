#include "platform/privacy_config_engine.h"

#include "base/diagnostics/log.h"
#include "base/routines/routine.h"
#include "core/notify/notify_manager.h"
#include "core/preferences.h"
#include "core/scene_values.h"
#include "platform/ads/ad_engine.h"

namespace qelmara {

bool PrivacyConfigEngine::HasAgreedPrivacy() { return Preferences::Instance().GetInt(PRIVACY_AGREE_KEY) == 1; }

void PrivacyConfigEngine::PersistPrivacyAgreed() { Preferences::Instance().SetInt(PRIVACY_AGREE_KEY, 1); }

void PrivacyConfigEngine::PrivacyCheck(Action callback) {
  callback_ = std::move(callback);
  if (!SceneValues::Current().openPrivacyConfiguration || HasAgreedPrivacy()) return StartGameFlow();
  AskForConsent();
}

void PrivacyConfigEngine::AskForConsent() {
  // The question stays open. A build without a page, or a device that cannot open it, says so in a notice of its
  // own, since tips only run once the game has started, and the question comes back when it is read.
  const auto openPolicy = [this] {
    const std::string& url = SceneValues::Current().privacyPolicyUrl;
    if (!url.empty() && host_.openUrl != nullptr && host_.openUrl(url)) return;
    NotifyManager::Instance().SimpleNotify("隐私政策", PolicyUnavailableTip, [this] { AskForConsent(); });
  };
  const auto agree = [this] {
    PersistPrivacyAgreed();
    StartGameFlow();
  };
  using BtnColor = NotifyUIParam::BtnColor;
  NotifyManager::Instance().Notify({
      "隐私政策",
      "欢迎来到《瓜瓞绵绵》！在您同意前，我们不会初始化广告等第三方SDK。同意后，为保障存档、登录与广告服务，"
      "可能需要存储、设备标识符等权限。本游戏已关闭广告SDK对「软件安装列表」的读取。请您仔细阅读完整版《隐私政策》。",
      {{BtnColor::Red, "退出游戏", NotifyManager::CloseThen(host_.quitGame)},
       {BtnColor::Red, "查看链接", openPolicy},
       {BtnColor::Green, "同意并继续", NotifyManager::CloseThen(agree)}},
  });
}

void PrivacyConfigEngine::StartGameFlow() {
  RunGuarded("[Privacy]", [this] { Invoke(callback_); });
  RunNextFrame([] { AdEngine::Instance().InitAd(); });
}

}  // namespace qelmara
