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

  // Placeholders that the local stand-ins take.
  std::string clientId = "local";
  std::string clientToken = "local";
  std::string defaultLeaderboardId;
  bool enableShareCallback = false;

  bool openAd = true;
  std::int64_t mediaId = 1;
  std::string mediaKey = "local";
  std::int64_t rewardSpaceId = 1;

  std::string surveyUrl;
  std::string bugReportUrl;
  std::vector<std::string> chatGroupUrls;
  std::vector<std::string> chatGroupNumbers;

  std::vector<std::string> preloadAssetPaths;
};

}  // namespace qelmara
