#include "platform/local/local_link.h"

#include "base/paths.h"
#include "core/sha256.h"

namespace qelmara {

std::filesystem::path LocalLink::FileOf(std::string_view name) { return DataDir() / "LocalPlatform" / Sha256Hex(name); }

nlohmann::ordered_json LocalLink::ReadRecord(std::string_view name) {
  const auto record = nlohmann::ordered_json::parse(ReadFile(FileOf(name)).value_or(""), nullptr, false);
  return record.is_discarded() ? nlohmann::ordered_json() : record;
}

void LocalLink::Write(std::string_view name, std::string_view bytes) { ReplaceFile(FileOf(name), bytes); }

}  // namespace qelmara
