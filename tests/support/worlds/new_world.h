#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/new_save_data.h"

namespace qelmara {

class Family;

// What a test cares to say about a new game.
struct WorldSpec {
  int seed = 1;
  int start = 0;  // The position of the spawn point.
  int origin = 1;
  int talent = 1;
  bool male = true;
  bool guideEnabled = false;
  // The opening task waits on the map, as in a real new game; otherwise it is already done.
  bool openingTask = false;
  // With a slot, every year's end saves into it.
  int slot = 0;
  // Where the cosmetic draws stand once the founder's face is drawn, as in another process; by default where the
  // world's seed put them.
  std::optional<std::uint64_t> cosmeticSeed = std::nullopt;
  // Ten of them switch the player's generation names on.
  std::vector<std::string> generationChars = {};
};

// Loads the game's own tables, map and event graphs, unless this has already, and registers the managers.
void UseRealGame();

// The choices of 沈清和. Seeds the cosmetic draws, which give the face.
NewSaveData MakeChoices(const WorldSpec& spec = {});

// A real new game, ready for its first move: `Family& clan = StartNewWorld();`. The same spec gives the same world.
Family& StartNewWorld(const WorldSpec& spec = {});

// Whole years as the rules see them, with no checks before them and no harvest.
void PassYears(int count);

}  // namespace qelmara
