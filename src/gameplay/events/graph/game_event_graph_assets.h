#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace qelmara {

class GameEventGraph;

// How a load of every graph of a label ended.
struct GameEventAssetLoad {
  bool succeeded = false;
  std::string exception;
};

// Loads event graphs from their files over later frames. The graphs it makes live for the rest of the process; a file
// read once is not read again.
class GameEventGraphAssets {
 public:
  // Calls onAsset for each graph file of the folder, in the order of their names, then onCompleted. A file that does
  // not make a graph is logged and skipped; a folder that cannot be read fails the load.
  static void LoadAllAsync(std::filesystem::path folder, std::function<void(const GameEventGraph*)> onAsset,
                           std::function<void(const GameEventAssetLoad&)> onCompleted);
};

}  // namespace qelmara
