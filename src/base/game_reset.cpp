#include "base/game_reset.h"

#include <vector>

namespace qelmara {
namespace {

std::vector<std::function<void()>>& Forgets() {
  static auto* forgets = new std::vector<std::function<void()>>;
  return *forgets;
}

std::vector<std::function<void()>>& Destroys() {
  static auto* destroys = new std::vector<std::function<void()>>;
  return *destroys;
}

}  // namespace

void DestroyWithGame(std::function<void()> destroy) { Destroys().push_back(std::move(destroy)); }

void OnForgetGame(std::function<void()> forget) { Forgets().push_back(std::move(forget)); }

void ForgetGame() {
  // A destructor may make something anew, which is then destroyed too.
  std::vector<std::function<void()>>& destroys = Destroys();
  while (!destroys.empty()) {
    const std::function<void()> destroy = std::move(destroys.back());
    destroys.pop_back();
    destroy();
  }
  // A forget may make something new that registers its own.
  const std::vector<std::function<void()>> forgets = Forgets();
  for (auto it = forgets.rbegin(); it != forgets.rend(); ++it) (*it)();
}

}  // namespace qelmara
