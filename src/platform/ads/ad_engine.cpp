/*
 * Stands between the game and its one ad adapter, starting the adapter with consent and passing on
 * requests for a rewarded ad once it is ready. The state moves from Idle through Initializing to
 * Initialized or Failed and never returns to Idle. A request that comes too early may start the
 * initialisation, but is itself answered with a failure.
 */
#include "platform/ads/ad_engine.h"

#include "core/scene_values.h"
#include "platform/ads/ad_privacy_settings.h"
#include "platform/privacy_config_engine.h"

namespace qelmara {

bool AdEngine::isOpen() const { return adSDK_ != nullptr && SceneValues::Current().openAd; }

void AdEngine::InitAd() {
  if (!isOpen() || state_ != State::Idle || !PrivacyConfigEngine::HasAgreedPrivacy()) return;
  // Set before the call, because an adapter may answer at once; set afterwards, it would overwrite
  // that answer.
  state_ = State::Initializing;
  try {
    adSDK_->SetPersonalizedAdsEnabled(AdPrivacySettings::PersonalizedAdsEnabled());
    adSDK_->InitSDK([this] { state_ = State::Initialized; }, [this] { state_ = State::Failed; });
  } catch (const std::exception&) {
    state_ = State::Failed;
  }
}

void AdEngine::ShowRewardAd(Action onSuccess, AdFailure onFailure) {
  if (!isOpen()) return Invoke(onFailure, "广告未就绪，如果一直未就绪，请尝试重进游戏");
  if (!IsInitialized()) {
    InitAd();
    return Invoke(onFailure, AdUnavailableTip);
  }
  try {
    // onFailure is copied and not moved, since the handler below still needs it.
    adSDK_->ShowRewardAd(std::move(onSuccess), onFailure);
  } catch (const std::exception&) {
    Invoke(onFailure, AdUnavailableTip);
  }
}

void AdEngine::SetPersonalizedAdsEnabled(bool enabled) {
  AdPrivacySettings::SetPersonalizedAdsEnabled(enabled);
  if (adSDK_ != nullptr) adSDK_->SetPersonalizedAdsEnabled(enabled);
}

}  // namespace qelmara
