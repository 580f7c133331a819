/*
 * Offers the cloud archive interface on top of local files, with the link's session account
 * deciding whose archives are seen. Create and Update both end in Store, which rewrites the
 * account's index.
 */
#pragma once

#include "platform/local/local_link.h"
#include "platform/sdk/cloud_archive_sdk.h"

namespace qelmara {

// Cloud archives kept on this device, outside the save folder.
class LocalCloud : public ICloudArchiveSdk {
 public:
  explicit LocalCloud(LocalLink& link) : link_(link) {}

  void SetStatusCallback(std::function<void(int)>) override {}
  Pending<std::optional<std::vector<CloudArchive>>> ListArchives() override;
  Pending<std::string> Download(const std::string& archiveId, const std::string& fileId) override;
  Pending<CloudArchive> Create(const Metadata& metadata, const std::filesystem::path& body) override;
  Pending<CloudArchive> Update(const std::string& archiveId, const Metadata& metadata,
                               const std::filesystem::path& body) override;

 private:
  // Throws PlatformError when nobody is logged in, and so does everything that reads the index.
  std::string indexName() const;
  std::vector<CloudArchive> ReadIndex() const;
  CloudArchive Store(const std::string& archiveId, const Metadata& metadata, const std::filesystem::path& body);

  // Not owned. It must be the link that the login is recorded on.
  LocalLink& link_;
};

}  // namespace qelmara
