#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "messages/fwd.h"

namespace qelmara {

// Upgrades a save root from an older build before any manager sees it. Step n turns version n - 1
// into version n.
class SaveDataMigration {
 public:
  static constexpr int CurrentDataVersion = 1;

  // Told of oddities that do not stop a step. May be empty.
  using Diagnostic = std::function<void(const std::string&)>;

  struct MigrationStep {
    std::string Name;
    int TargetVersion = 0;
    std::function<void(msg::GameMainData&, const Diagnostic&)> Apply;
    // Throws when the step's result will not do. May be empty.
    std::function<void(const msg::GameMainData&)> Validate;
  };

  struct Result {
    bool changed = false;
    std::optional<std::string> failReason;  // Worded for the player.

    explicit operator bool() const { return !failReason; }
  };

  static Result TryMigrate(msg::GameMainData& data);
  static Result TryMigrate(msg::GameMainData& data, int currentVersion, std::span<const MigrationStep> steps,
                           const Diagnostic& diagnostic);

  // For a newly built root, which needs no step.
  static void MarkCurrentVersion(msg::GameMainData& data);

 private:
  // Version 1: binds each family to the genealogy book that has its own number.
  static void BackfillOfficialGenealogy(msg::GameMainData& data, const Diagnostic& diagnostic);
};

}  // namespace qelmara
