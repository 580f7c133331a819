#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "config/config_reader.h"

namespace qelmara {

// The configuration root: all the tables as one. A single table is reached through Table<>().
class Tables {
 public:
  using Loader = std::function<std::optional<ConfigReader>(std::string_view fileName)>;

  // The file names, without folder or extension, in the order of loading.
  static std::vector<std::string_view> configFiles();

  // Replaces every table or none. Throws InvalidDataError, naming the file, when one is missing or broken.
  static void Build(const Loader& loader);
  // Only the tables of named constants, for a program that reads no other table, such as a test of rules.
  static void BuildConstants(const Loader& loader);
};

}  // namespace qelmara
