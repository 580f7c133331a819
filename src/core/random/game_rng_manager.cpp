/*
 * Stores the world seed and the stream's current state in the save, and binds them again on load,
 * so that draws go on where they stopped.
 */
#include "core/random/game_rng_manager.h"

#include "core/random/game_rng.h"
#include "messages/save/main.h"

namespace qelmara {

void GameRngManager::Save(msg::GameMainData& data) {
  if (!GameRng::IsBound()) return;
  const auto [worldSeed, state] = GameRng::Capture();
  data.mutable_rng_module()->set_world_seed(worldSeed);
  data.mutable_rng_module()->set_state(state);
}

void GameRngManager::Load(msg::GameMainData& data) {
  if (data.has_rng_module()) {
    GameRng::Bind(data.rng_module().world_seed(), data.rng_module().state());
    return;
  }
  GameRng::InitNew(GameRng::CreateNewWorldSeed());
  // Puts the new seed into data at once.
  Save(data);
}

}  // namespace qelmara
