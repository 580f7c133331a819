#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace qelmara {

// A small key-value file beside the saves. Every change is written at once; a failure is logged.
class Preferences : public Singleton<Preferences> {
 public:
  Preferences();

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  // A missing key, or one that holds something else, reads as an empty list.
  std::vector<int> GetIntList(const std::string& key) const;
  void SetIntList(const std::string& key, const std::vector<int>& values);
  void DeleteAllExcept(std::span<const std::string> keptKeys);

 private:
  void Write() const;

  nlohmann::ordered_json values_;
};

}  // namespace qelmara
