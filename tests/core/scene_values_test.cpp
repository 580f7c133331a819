/*
 * Parses scene settings that begin with a comment line and checks that a true isDebug in them is
 * ignored.
 */
#include "core/scene_values.h"

#include <gtest/gtest.h>

namespace qelmara {
namespace {

TEST(SceneValues, AFileCannotSwitchDebugOn) {
  const SceneValues values = SceneValues::Parse("// A comment.\n{\"isDebug\": true, \"openAd\": false}");
  EXPECT_FALSE(values.isDebug);
  EXPECT_FALSE(values.openAd);
}

}  // namespace
}  // namespace qelmara
