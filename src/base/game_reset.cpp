#include "base/game_reset.h"

#include <vector>

namespace qelmara {
namespace {

std::vector<std::function<void()>>& Forgets() {
  static auto* forgets = new std::vector<std::function<void()>>;
  return *forgets;
}

}  // namespace

void OnForgetGame(std::function<void()> forget) { Forgets().push_back(std::move(forget)); }

void ForgetGame() {
  // A forget may make something new that registers its own.
  const std::vector<std::function<void()>> forgets = Forgets();
  for (auto it = forgets.rbegin(); it != forgets.rend(); ++it) (*it)();
}

}  // namespace qelmara
