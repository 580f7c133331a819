#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qelmara {

// The command line.
struct Options {
  // Throws std::invalid_argument with a line for the user.
  static Options Parse(std::span<const std::string_view> arguments);
  static std::string_view Usage();

  bool help = false;
  bool version = false;
  bool debug = false;
  std::optional<std::string> dataDir;
};

}  // namespace qelmara
