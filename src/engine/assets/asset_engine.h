#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/routines/routine.h"
#include "base/signal.h"
#include "core/singleton.h"
#include "engine/assets/bitmap.h"
#include "engine/node.h"

namespace qelmara::engine {

// Loads by address. Everything arrives in a later frame; a failure is logged and arrives as nothing.
class AssetEngine : public Singleton<AssetEngine> {
 public:
  // What stands in the world under the screens while it is loaded.
  struct Scene {
    Action load;
    Action unload;
  };

  // Stopping the handle cancels the callback.
  static RoutineHandle LoadAsync(std::string assetPath, std::function<void(Bitmap)> callback);
  // A hidden copy of a layout, which the caller destroys.
  static RoutineHandle LoadInstanceAsync(std::string assetPath, Node& parent, std::function<void(Node*)> callback);

  void RegisterScene(const std::string& sceneName, Scene scene) { scenes_[sceneName] = std::move(scene); }
  // Both throw for a name that is not registered. Unless additive, the scene replaces the open ones.
  Routine LoadSceneAsync(std::string sceneName, bool additive);
  Routine UnloadSceneAsync(std::string sceneName);

  // Keeps these layouts and pictures for as long as the process runs.
  void PreloadAssets(const std::vector<std::string>& preloadAssetPaths);

 private:
  const Scene& SceneNamed(const std::string& sceneName) const;
  void Unload(const std::string& sceneName);

  std::map<std::string, Scene> scenes_;
  std::vector<std::string> openScenes_;
  std::vector<Bitmap> preloadedAssets_;
};

}  // namespace qelmara::engine
