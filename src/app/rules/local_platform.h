#pragma once

#include "core/singleton.h"
#include "platform/ads/tap_adn_ad_sdk.h"
#include "platform/local/local_account.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_leaderboards.h"

namespace qelmara {

// The stand-ins for the game platform and the advertising network. A real one would be plugged in in their place.
class LocalPlatform : public Singleton<LocalPlatform> {
 public:
  // Hands them to the game's services, and the cloud backup to the save engine. Once is enough.
  void PlugIn();

  LocalLink link;
  LocalAccount account{link};
  LocalCloud cloud{link};
  LocalLeaderboards leaderboards{link};
  LocalAdNetwork adNetwork{link};
  TapAdnAdSDK adAdapter{adNetwork};

 private:
  bool isPluggedIn_ = false;
};

}  // namespace qelmara
