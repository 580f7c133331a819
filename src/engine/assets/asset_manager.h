#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/assets/bitmap.h"

namespace qelmara::engine {

// The pictures of one LoadAll, as they arrive. One that failed is there, but empty.
struct AssetData {
  int count = 0;
  int max = 0;
  bool isDone = false;
  std::map<std::string, Bitmap> data;
};

// Collects the loads of several addresses into one result.
class AssetManager : public Singleton<AssetManager> {
 public:
  // Finishes once, on a later frame, even for an empty list or a repeated address.
  static std::shared_ptr<const AssetData> LoadAll(const std::vector<std::string>& assetPathList,
                                                  std::function<void(const AssetData&)> onComplete = {});
};

}  // namespace qelmara::engine
