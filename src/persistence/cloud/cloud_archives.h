#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/save_format.h"
#include "platform/sdk/cloud_archive_sdk.h"

// What uploading and browsing both need to know about archives.
namespace qelmara {

using ArchivesByName = std::map<std::string, CloudArchive>;

// Of archives with one name the newest wins, then the greater id. Throws when there is no list.
ArchivesByName BuildNameMap(const std::optional<std::vector<CloudArchive>>& archives);

// Tests the size before reading.
std::string ReadArchiveBody(const std::filesystem::path& file);

// Old metadata does not say how its body is encoded.
SaveFormat GuessLegacyFormat(std::string_view body);

}  // namespace qelmara
