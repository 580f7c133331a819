/*
 * Keeps each account's archives as body files plus one JSON index that lists them. An archive
 * keeps its archiveId for life, while each store gives its body a new fileId. The index is read
 * from disk for every operation, so no copy of it lives in memory between calls.
 */
#include "platform/local/local_cloud.h"

#include "base/diagnostics/errors.h"
#include "base/paths.h"
#include "base/ranges.h"
#include "base/uuid.h"
#include "core/timers/time_stamp_utils.h"

namespace qelmara {

// Reading an entry needs all five fields; a missing one throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CloudArchive, archiveId, fileId, name, extra, modifiedTime)

namespace {

std::string Read(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw IoError("找不到备份文件");
  return std::move(*bytes);
}

}  // namespace

std::string LocalCloud::indexName() const {
  if (link_.sessionAccount.empty()) throw PlatformError(-1, "尚未登录");
  return "archives/" + link_.sessionAccount;
}

// A record that is not an array, as before the first store, counts as an empty list.
std::vector<CloudArchive> LocalCloud::ReadIndex() const {
  const nlohmann::json index = LocalLink::ReadRecord(indexName());
  return index.is_array() ? index.get<std::vector<CloudArchive>>() : std::vector<CloudArchive>();
}

Pending<std::optional<std::vector<CloudArchive>>> LocalCloud::ListArchives() {
  return link_.Ask<std::optional<std::vector<CloudArchive>>>([this] { return ReadIndex(); });
}

Pending<std::string> LocalCloud::Download(const std::string& archiveId, const std::string& fileId) {
  return link_.Ask<std::string>([&] {
    // Both ids must match an entry of the current account, so the fileId of a replaced body is
    // refused.
    const auto isWanted = [&](const CloudArchive& own) { return own.archiveId == archiveId && own.fileId == fileId; };
    if (std::ranges::none_of(ReadIndex(), isWanted)) throw PlatformError(-1, "找不到备份文件");
    return Read(LocalLink::FileOf(fileId));
  });
}

// The new id matches no entry, so Store adds one; Update with an unknown id does the same.
Pending<CloudArchive> LocalCloud::Create(const Metadata& metadata, const std::filesystem::path& body) {
  return Update(NewUuid(), metadata, body);
}

Pending<CloudArchive> LocalCloud::Update(const std::string& archiveId, const Metadata& metadata,
                                         const std::filesystem::path& body) {
  return link_.Ask<CloudArchive>([&] { return Store(archiveId, metadata, body); });
}

CloudArchive LocalCloud::Store(const std::string& archiveId, const Metadata& metadata,
                               const std::filesystem::path& body) {
  std::vector<CloudArchive> index = ReadIndex();
  CloudArchive* entry = FindIf(index, [&](const CloudArchive& other) { return other.archiveId == archiveId; });
  // The pointer stays valid because nothing is added to the vector after this.
  if (entry == nullptr) entry = &index.emplace_back();
  // Kept before the entry is overwritten; empty for a new archive.
  const std::string oldFileId = entry->fileId;
  *entry = {archiveId, NewUuid(), metadata.name, metadata.extra, TimeStampUtils::CurrentTimeToSecondsTimestamp()};

  // In this order the index never names a body that is not there.
  LocalLink::Write(entry->fileId, Read(body));
  LocalLink::Write(indexName(), nlohmann::json(index).dump());
  // The old body goes last. When F2 replaces F1, F2 is written, the index turns to F2, and only
  // then is F1 removed, so an interruption leaves at worst a stray file.
  if (!oldFileId.empty()) std::filesystem::remove(LocalLink::FileOf(oldFileId));
  return *entry;
}

}  // namespace qelmara
