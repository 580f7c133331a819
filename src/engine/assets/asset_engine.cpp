/*
 * Loads pictures, layouts and scenes in a later frame than the request. Pictures and layouts are
 * handed to a callback, while scenes are coroutines that run the registered load and unload
 * actions. openScenes_ lists the loaded scenes in load order, and both scene routines remove names
 * from it through Unload.
 */
#include "engine/assets/asset_engine.h"

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "engine/layouts.h"

namespace qelmara::engine {
namespace {

void LogMissing(const std::string& assetPath) {
  LogError("path:{} 资源加载失败, Status: Failed, Exception: no such file", assetPath);
}

}  // namespace

RoutineHandle AssetEngine::LoadAsync(std::string assetPath, std::function<void(Bitmap)> callback) {
  return RunNextFrame([assetPath = std::move(assetPath), callback = std::move(callback)] {
    // Tested here so that each request for a missing file is logged; Bitmap::Load logs an address
    // only once a game. The callback still runs, with an empty picture.
    const bool exists = Bitmap::Exists(assetPath);
    if (!exists) LogMissing(assetPath);
    Invoke(callback, exists ? Bitmap::Load(assetPath) : Bitmap());
  });
}

RoutineHandle AssetEngine::LoadInstanceAsync(std::string assetPath, Node& parent, std::function<void(Node*)> callback) {
  // The parent may be gone by the next frame. The reference then tests false and the callback gets
  // null.
  return RunNextFrame([assetPath = std::move(assetPath), holder = NodeRef(&parent), callback = std::move(callback)] {
    Invoke(callback, holder ? InstantiateLayout(assetPath, *holder) : nullptr);
  });
}

const AssetEngine::Scene& AssetEngine::SceneNamed(const std::string& sceneName) const {
  if (sceneName.empty()) throw InvalidOperationError("场景名称不能为空！");
  if (!scenes_.contains(sceneName)) throw InvalidOperationError("There is no scene " + sceneName);
  return scenes_.at(sceneName);
}

void AssetEngine::Unload(const std::string& sceneName) {
  // Looked up even when the scene is not open, so an unregistered name throws while a registered
  // but closed one does nothing.
  const Scene& scene = SceneNamed(sceneName);
  if (std::erase(openScenes_, sceneName) > 0) Invoke(scene.unload);
}

Routine AssetEngine::LoadSceneAsync(std::string sceneName, bool additive) {
  // Copied before the wait, since the entry may be registered anew meanwhile. An unknown name
  // throws here, before any open scene is unloaded.
  const Action load = SceneNamed(sceneName).load;
  LogInfo("开始加载场景: {} (mode: {})", sceneName, additive ? "Additive" : "Single");
  co_await NextFrame();
  // Walks a copy, because Unload erases from openScenes_.
  for (const std::string& open : std::vector(openScenes_)) {
    // A scene that is already open is unloaded first, so it is not listed twice. With A and B
    // open, loading B additively unloads only B; otherwise both go.
    if (!additive || open == sceneName) Unload(open);
  }
  openScenes_.push_back(sceneName);
  Invoke(load);
}

Routine AssetEngine::UnloadSceneAsync(std::string sceneName) {
  LogInfo("开始卸载场景: {}", sceneName);
  co_await NextFrame();
  // The name is checked only here, after the wait.
  Unload(sceneName);
}

void AssetEngine::PreloadAssets(const std::vector<std::string>& preloadAssetPaths) {
  for (const std::string& assetPath : preloadAssetPaths) {
    if (assetPath.empty()) continue;
    // The path is captured by value, as the caller's list may be gone by the next frame.
    RunNextFrame([this, assetPath] {
      bool loaded = false;
      if (assetPath.ends_with(".qml")) {
        loaded = InstantiateLayout(assetPath, InterfaceRoot()) != nullptr;
      } else if (Bitmap::Exists(assetPath)) {
        // The stored copy keeps the pixels alive after the picture leaves Bitmap's cache. A file
        // that cannot be decoded adds an empty entry and counts as failed.
        loaded = static_cast<bool>(preloadedAssets_.emplace_back(Bitmap::Load(assetPath)));
      }
      if (!loaded) return LogError("预加载资源失败: {}, 错误: neither a layout nor a picture", assetPath);
      LogInfo("预加载资源成功: {}", assetPath);
    });
  }
}

}  // namespace qelmara::engine
