#pragma once

#include <string>
#include <vector>

namespace qelmara {

class GameEventInstance;

// Dice faces that pass and fail any check.
inline constexpr int kWin = 100;
inline constexpr int kLose = -100;

// A sudden event as its screen plays it: the option by its place, each dice check given the next face (a check
// beyond them fails), every result confirmed. Gives the titles of the results passed.
std::vector<std::string> PlaySuddenEvent(GameEventInstance& instance, int option, const std::vector<int>& faces);

}  // namespace qelmara
