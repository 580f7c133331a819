#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"

namespace qelmara {

// While a year advances, screens hand their refreshes over here, and each runs once at the end.
class TurnPresentationBatch {
 public:
  // Keeps a batch open. Batches nest, and the outermost one flushes.
  class [[nodiscard]] Batch {
   public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();
  };

  static Batch Begin() { return {}; }

  // Returns false when no batch is open: the caller then refreshes at once.
  // Two refreshes are the same when their owner and name are.
  static bool Defer(const void* owner, std::string_view name, Action refresh);

  // Refreshes now, or once at the end of the open batch.
  static void RunOrDefer(const void* owner, std::string_view name, const Action& refresh) {
    if (!Defer(owner, name, refresh)) refresh();
  }

 private:
  static void End();
};

}  // namespace qelmara
