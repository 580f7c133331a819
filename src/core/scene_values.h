#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelmara {

// What is fixed for a build of the game. content/settings.jsonc sets and explains each value.
struct SceneValues {
  static SceneValues& Current();
  // Keys that the text leaves out keep their defaults. Throws when it is not valid.
  static SceneValues Parse(std::string_view jsonWithComments);

  // Set by --debug alone, never by a file.
  bool isDebug = false;

  bool openPrivacyConfiguration = true;
  std::string privacyPolicyUrl;

  std::string clientId;
  std::string clientToken;
  std::string defaultLeaderboardId;
  bool enableShareCallback = false;

  bool openAd = true;
  std::int64_t mediaId = 0;
  std::string mediaKey;
  std::int64_t rewardSpaceId = 0;

  std::string surveyUrl;
  std::string bugReportUrl;
  std::vector<std::string> chatGroupUrls;
  std::vector<std::string> chatGroupNumbers;

  std::vector<std::string> preloadAssetPaths;
};

}  // namespace qelmara
