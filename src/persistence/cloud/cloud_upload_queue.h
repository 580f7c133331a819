#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/files/file_changes.h"

namespace qelmara {

// The snapshots that wait to be uploaded: a folder for each account, with at most one job for each slot.
// A job survives restarts until it is uploaded, replaced by a newer save or cancelled.
class CloudUploadQueue {
 public:
  using Path = std::filesystem::path;

  struct Job {
    std::string AccountId;
    int SlotIndex = 0;
    std::string SnapshotId;
    std::string FileName;
    std::string Extra;
    std::string Summary;
    std::int64_t CreatedTicks = 0;
    bool ShowTips = false;
    std::optional<std::string> LastError;
  };

  // Both in the account's folder.
  static Path Manifest(const std::string& account, int slot);
  static Path BodyPath(const Job& job) { return AccountDirectory(job.AccountId) / job.FileName; }

  static void Enqueue(const std::string& account, int slot, std::string_view body, std::string extra,
                      std::string summary, bool showTips);
  // A record that is not valid is logged and counts as none.
  static std::optional<Job> Read(const std::string& account, int slot);
  // The oldest job; of equals, the lowest slot.
  static std::optional<Job> Next(const std::string& account, const std::set<int>& excludedSlots);
  // Neither touches the record when the slot has been saved again meanwhile.
  static void MarkFailed(const Job& job, const std::string& error);
  static void Acknowledge(const Job& job);

  // For the transaction that replaces or deletes the slot.
  static FileChanges CancellationChanges(const std::string& account, int slot);
  static FileChanges CancellationChangesAllAccounts(int slot);

  // Remove the snapshots that no record names. Failures are logged.
  static void Cleanup(const std::string& account, const std::string& sparedFileName = {});
  static void CleanupAllAccounts();

 private:
  static Path AccountDirectory(const std::string& account);
  static std::vector<Path> AccountDirectories();
  static void CleanupDirectory(const Path& folder, const std::string& sparedFileName);
};

}  // namespace qelmara
