#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace qelmara {

// Process-wide state that belongs to one game rather than to the program (managers, tables, caches of rows, routines,
// handlers) says here how to forget itself, so that a fresh game can begin in the same process, as each test does.
void OnForgetGame(std::function<void()> forget);

// Says how to destroy something made during this game, such as a manager, so that a fresh game does not keep the
// last one's world in memory.
void DestroyWithGame(std::function<void()> destroy);

// Destroys what this game made, the latest made first, since each may still use what was made before it; then runs
// every forget, the latest first. What another may still point at, such as a routine, is left behind rather than
// destroyed: a forgotten routine is never reached again.
void ForgetGame();

// Says at start-up how a file's own state is forgotten: `const ForgetWithGame forget([] { pending = false; });`.
struct ForgetWithGame {
  explicit ForgetWithGame(std::function<void()> forget) { OnForgetGame(std::move(forget)); }
};

// A value worked out from the tables or the world once a game, such as an index of rows: made on first use, and made
// again on the first use after a fresh game. Declare it static.
template <typename T>
class PerGame {
 public:
  explicit PerGame(std::function<T()> make) : make_(std::move(make)) {
    OnForgetGame([this] { value_.reset(); });
  }
  PerGame(const PerGame&) = delete;
  PerGame& operator=(const PerGame&) = delete;

  T& get() {
    if (!value_) value_.emplace(make_());
    return *value_;
  }

 private:
  std::function<T()> make_;
  std::optional<T> value_;
};

}  // namespace qelmara
