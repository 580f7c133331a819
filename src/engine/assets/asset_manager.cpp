/*
 * Starts one AssetEngine load for each address and gathers the pictures in a result shared by the
 * caller and the callbacks. The last arrival marks it done and calls onComplete.
 */
#include "engine/assets/asset_manager.h"

#include "base/ranges.h"
#include "base/routines/routine.h"
#include "base/signal.h"
#include "engine/assets/asset_engine.h"

namespace qelmara::engine {

std::shared_ptr<const AssetData> AssetManager::LoadAll(const std::vector<std::string>& assetPathList,
                                                       std::function<void(const AssetData&)> onComplete) {
  // max counts list entries, not distinct addresses: a list of A, A waits for two arrivals and
  // ends with one picture in data.
  const auto result = std::make_shared<AssetData>(AssetData{.max = CountOf(assetPathList)});
  const auto finishIfComplete = [result, onComplete = std::move(onComplete)] {
    result->isDone = result->count >= result->max;
    if (result->isDone) Invoke(onComplete, *result);
  };
  // No load would trigger the finish for an empty list, so it is scheduled here, where 0 of 0
  // counts as complete.
  if (assetPathList.empty()) RunNextFrame(finishIfComplete);
  for (const std::string& assetPath : assetPathList) {
    AssetEngine::LoadAsync(assetPath, [=](Bitmap picture) {
      ++result->count;
      result->data[assetPath] = std::move(picture);
      finishIfComplete();
    });
  }
  return result;
}

}  // namespace qelmara::engine
