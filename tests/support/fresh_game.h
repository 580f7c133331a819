#pragma once

namespace qelmara {

// Forgets the game that ran before, with every manager and screen, and loads the tuned constants again, so that what
// comes next meets nothing an earlier test or benchmark left behind: the screens' managers keep the nodes of the window
// they were made in, and those die with it.
void StartFreshGame();

// The same, as a benchmark's Setup.
template <typename BenchmarkState>
void StartFreshGame(const BenchmarkState&) {
  StartFreshGame();
}

}  // namespace qelmara
