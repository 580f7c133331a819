#pragma once

#include <filesystem>

namespace qelmara {

// Points the data folder at a new empty one, and removes it afterwards.
class TemporaryDataDir {
 public:
  TemporaryDataDir();
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
  ~TemporaryDataDir();

 private:
  std::filesystem::path folder_;
};

}  // namespace qelmara
