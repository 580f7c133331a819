#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/routines/pending.h"

namespace qelmara {

struct CloudArchive {
  std::string archiveId;
  // Changes with every upload.
  std::string fileId;
  std::string name;
  std::string extra;
  std::int64_t modifiedTime = 0;
};

// The cloud archives of the account that is logged in.
class ICloudArchiveSdk {
 public:
  struct Metadata {
    std::string name;
    std::string summary;
    std::string extra;
    int playTime = 0;
  };

  virtual ~ICloudArchiveSdk() = default;

  // An empty callback unregisters.
  virtual void SetStatusCallback(std::function<void(int resultCode)> callback) = 0;
  virtual Pending<std::optional<std::vector<CloudArchive>>> ListArchives() = 0;
  virtual Pending<std::string> Download(const std::string& archiveId, const std::string& fileId) = 0;
  virtual Pending<CloudArchive> Create(const Metadata& metadata, const std::filesystem::path& body) = 0;
  virtual Pending<CloudArchive> Update(const std::string& archiveId, const Metadata& metadata,
                                       const std::filesystem::path& body) = 0;
};

}  // namespace qelmara
