/*
 * Reads build settings from JSON and holds the shared instance. Parse returns a separate value and
 * leaves Current as it was.
 */
#include "core/scene_values.h"

#include <nlohmann/json.hpp>

namespace qelmara {

// A field must be listed here to be read. isDebug is not, so a key of that name has no effect.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SceneValues, openPrivacyConfiguration, privacyPolicyUrl, clientId,
                                                clientToken, defaultLeaderboardId, enableShareCallback, openAd, mediaId,
                                                mediaKey, rewardSpaceId, surveyUrl, bugReportUrl, chatGroupUrls,
                                                chatGroupNumbers, preloadAssetPaths)

SceneValues& SceneValues::Current() {
  static SceneValues values;
  return values;
}

SceneValues SceneValues::Parse(std::string_view jsonWithComments) {
  return nlohmann::json::parse(jsonWithComments, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}  // namespace qelmara
