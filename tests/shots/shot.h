#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/ui/tap_driver.h"

namespace qelmara {

// The driver of one shot. The game is launched and no screen is open when the shot begins.
class ShotDriver : public TapDriver {
 public:
  explicit ShotDriver(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Lets opening animations end, then writes <name>.png.
  void Save(const std::string& name, float settleSeconds = 0.6f);
  bool hasSaved() const { return hasSaved_; }
  // What rests over a whole page's title.
  std::vector<std::string> TitlesCovered();

 private:
  std::filesystem::path folder_;
  bool hasSaved_ = false;
};

using ShotFunction = void (*)(ShotDriver&);
std::map<std::string, ShotFunction>& Shots();

}  // namespace qelmara

// SHOT(RoleUI) { ui.Open<RoleUI>({.roleId = 1}); }
// Each runs in a process of its own. One that saves nothing itself is saved under its name when it ends.
#define SHOT(Name)                                                                \
  static void Shoot##Name(::qelmara::ShotDriver& ui);                             \
  static const auto kShot##Name = ::qelmara::Shots().emplace(#Name, Shoot##Name); \
  static void Shoot##Name(::qelmara::ShotDriver& ui)
