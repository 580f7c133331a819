#pragma once

namespace qelmara {

// Whether the arguments ask for a mutation run rather than a simulation.
bool IsMutationRun(int argc, char** argv);

// Plays a slot for some years, then damages copies of it in many seeded ways and takes each through the game's own
// loading road: it must be refused with a tip, or load and play a year, or stop that year with a logged error. A
// crash, a hang or a world that loads broken fails the run (status 1). Cases run in batches of child processes, so
// that one that dies takes no other with it.
int RunMutations(int argc, char** argv);

}  // namespace qelmara
