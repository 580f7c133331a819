#pragma once

#include <functional>
#include <string>

#include "base/signal.h"
#include "core/singleton.h"

namespace qelmara {

// Nothing of the platform or of the advertising network starts before the player has accepted the privacy terms.
class PrivacyConfigEngine : public Singleton<PrivacyConfigEngine> {
 public:
  static constexpr char PRIVACY_AGREE_KEY[] = "HasAgreedPrivacy_v1";
  static constexpr char PolicyUnavailableTip[] = "暂时无法打开隐私政策页面";

  // What the dialog's buttons need from the window system.
  struct Host {
    Action quitGame;
    // False when the page could not be opened.
    std::function<bool(const std::string& url)> openUrl;
  };

  void SetHost(Host host) { host_ = std::move(host); }

  static bool HasAgreedPrivacy();
  // Runs the callback once there is consent, and starts the advertising network a frame later.
  void PrivacyCheck(Action callback);

 private:
  static void PersistPrivacyAgreed();
  void AskForConsent();
  void StartGameFlow();

  Host host_;
  Action callback_;
};

}  // namespace qelmara
