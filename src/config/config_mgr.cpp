/*
 * Requests the table files one after another, waiting for each, and then builds all tables from
 * the bytes collected. A failed file is only logged at first; its absence from the cache is what
 * later makes Tables::Build throw.
 */
#include "config/config_mgr.h"

#include <map>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/game_reset.h"
#include "config/tables.h"

namespace qelmara {
namespace {

using ConfigCache = std::map<std::string_view, std::shared_ptr<const ConfigRequest>>;

bool isInitialized = false;

// The tables are emptied with the game.
const ForgetWithGame forget([] { isInitialized = false; });

std::optional<ConfigReader> ReaderOf(const ConfigCache& configCache, std::string_view name) {
  const auto found = configCache.find(name);
  if (found == configCache.end()) {
    LogError("[ConfigMgr] Config not found in cache: {}", name);
    return std::nullopt;
  }
  // The reader only views the bytes, so the cache must hold the request until the build ends.
  return ConfigReader(*found->second->bytes);
}

}  // namespace

Routine ConfigMgr::InitializeAsync(std::shared_ptr<IConfigSource> source) {
  if (isInitialized) co_return;

  ConfigCache configCache;
  for (const std::string_view name : Tables::configFiles()) {
    const std::string address = fmt::format("Assets/ABs/Config/{}.bytes", name);
    LogInfo("[ConfigMgr] Loading config from AA: {}", address);
    const auto request = source->Request(address);
    const auto isDone = [&request] { return request->isDone; };
    co_await WaitUntil(isDone);

    if (request->bytes) {
      configCache[name] = request;
    } else {
      LogError("[ConfigMgr] Failed to load config from AA: {}, Error: {}", name, request->error);
    }
  }

  Tables::Build([&configCache](std::string_view name) { return ReaderOf(configCache, name); });
  // Set only after the build, so a call that ended in an exception can be repeated.
  isInitialized = true;
  LogInfo("[ConfigMgr] Configuration loaded successfully!");
}

}  // namespace qelmara
