/*
 * Finds the JSON files under a folder, makes a graph of each and hands the graphs over through
 * callbacks. The work runs as a routine that waits one frame and then goes through all the files
 * without a further wait. Graphs are kept by path in one map for the whole process, so a later
 * load hands out the same objects.
 */
#include "gameplay/events/graph/game_event_graph_assets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "base/routines/routine.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/graph/game_event_graph_reader.h"

namespace qelmara {
namespace {

// Every graph ever read, by its file.
std::map<std::filesystem::path, std::unique_ptr<GameEventGraph>>& LoadedAssets() {
  // Allocated once and never deleted, so graph pointers stay valid even while other statics are
  // destroyed at exit.
  static auto* const assets = new std::map<std::filesystem::path, std::unique_ptr<GameEventGraph>>();
  return *assets;
}

// The graphs sit in folders by their kind; they load in the order of their file names, whatever folder holds them.
std::vector<std::filesystem::path> GraphFiles(const std::filesystem::path& folder, std::error_code& error) {
  std::vector<std::filesystem::path> files;
  // The error code overloads do not throw; a failed step ends the loop and leaves the code set for
  // the caller.
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  // The full path only decides between equal file names. Names compare as text, so 10.json comes
  // before 9.json.
  std::ranges::sort(files, {}, [](const std::filesystem::path& path) { return std::pair(path.filename(), path); });
  return files;
}

const GameEventGraph* ReadAsset(const std::filesystem::path& file) {
  auto& assets = LoadedAssets();
  // Only files that made a graph are in the map, so a faulty one is read again at the next load.
  if (const auto it = assets.find(file); it != assets.end()) return it->second.get();
  const std::optional<std::string> text = ReadFile(file);
  std::string error = "文件无法读取";
  std::unique_ptr<GameEventGraph> graph = text ? GameEventGraphReader::Read(*text, error) : nullptr;
  if (graph == nullptr) {
    LogError("[EventRepository] 事件图 {} 有误，未载入: {}", file.filename().string(), error);
    return nullptr;
  }
  return (assets[file] = std::move(graph)).get();
}

// The parameters are held by value, because the routine resumes after LoadAllAsync has returned
// and references could dangle.
Routine LoadAll(std::filesystem::path folder, std::function<void(const GameEventGraph*)> onAsset,
                std::function<void(const GameEventAssetLoad&)> onCompleted) {
  co_await NextFrame();
  std::error_code error;
  const std::vector<std::filesystem::path> files = GraphFiles(folder, error);
  if (error) {
    onCompleted({false, folder.string() + ": " + error.message()});
    co_return;
  }
  // A file that made no graph still reaches onAsset, as null.
  for (const std::filesystem::path& file : files) onAsset(ReadAsset(file));
  onCompleted({true, {}});
}

}  // namespace

void GameEventGraphAssets::LoadAllAsync(std::filesystem::path folder,
                                        std::function<void(const GameEventGraph*)> onAsset,
                                        std::function<void(const GameEventAssetLoad&)> onCompleted) {
  StartRoutine(LoadAll(std::move(folder), std::move(onAsset), std::move(onCompleted)));
}

}  // namespace qelmara
