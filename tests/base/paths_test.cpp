#include "base/paths.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qelmara {
namespace {

namespace fs = std::filesystem;

// The settings and the platform's records beside the saves are written this way: a link left where the file or its
// partial copy goes must not lead the write out of the folder.
TEST(ReplaceFile, WritesNothingThroughALinkInItsPlace) {
  const fs::path folder = DataDir() / "Replace";
  const fs::path outside = DataDir() / "Elsewhere.txt";
  const fs::path file = folder / "preferences.json";
  for (const fs::path& link : {file, fs::path(file) += ".tmp"}) {
    SCOPED_TRACE(link.string());
    fs::remove_all(folder);
    ReplaceFile(outside, "the player's own");
    fs::create_directories(folder);
    fs::create_symlink(outside, link);

    ReplaceFile(file, "{}");

    EXPECT_EQ(ReadFile(outside), "the player's own");
    EXPECT_EQ(ReadFile(file), "{}");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(file) += ".tmp")));
  }
}

}  // namespace
}  // namespace qelmara
