#pragma once

#include <functional>
#include <string>

#include "base/signal.h"
#include "core/singleton.h"

namespace qelmara {

using AdFailure = std::function<void(const std::string& message)>;

inline constexpr char AdUnavailableTip[] = "广告暂不可用，请稍后再试";

// The adapter of one advertising network.
class IAdSDK {
 public:
  virtual ~IAdSDK() = default;

  // Calls one of the two, or neither while an initialisation is running already.
  virtual void InitSDK(Action onSuccess, Action onFailure) = 0;
  // Calls exactly one of the two.
  virtual void ShowRewardAd(Action onSuccess, AdFailure onFailure) = 0;
  virtual void SetPersonalizedAdsEnabled(bool enabled) = 0;
};

// The game's way to a rewarded advertisement.
class AdEngine : public Singleton<AdEngine> {
 public:
  void SetAdSdk(IAdSDK* adSDK) { adSDK_ = adSDK; }

  // Once, and only with consent. A failure is final for the process.
  void InitAd();
  void ShowRewardAd(Action onSuccess, AdFailure onFailure);
  void SetPersonalizedAdsEnabled(bool enabled);

 private:
  enum class State { Idle, Initializing, Initialized, Failed };

  bool IsInitialized() const { return state_ == State::Initialized; }

  bool isOpen() const;

  IAdSDK* adSDK_ = nullptr;
  State state_ = State::Idle;
};

}  // namespace qelmara
