#pragma once

#include <string>

namespace qelmara {

// A loading job, as the loading screen sees it.
class ILoadData {
 public:
  virtual ~ILoadData() = default;

  virtual float loadProgress() const = 0;  // From 0 to 1.
  virtual std::string loadText() const = 0;
};

}  // namespace qelmara
