/*
 * Counts the open batches and queues refreshes while there is one. Closing the last batch runs the
 * queue in order of arrival.
 */
#include "core/turn/turn_presentation_batch.h"

#include <algorithm>
#include <vector>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/game_reset.h"

namespace qelmara {
namespace {

struct Refresh {
  // Serves only as an identity and is not dereferenced here.
  const void* owner;
  std::string name;
  Action run;
};

int depth = 0;
std::vector<Refresh> pending;
const ForgetWithGame forget([] {
  depth = 0;
  pending.clear();
});

}  // namespace

TurnPresentationBatch::Batch::Batch() { ++depth; }
TurnPresentationBatch::Batch::~Batch() { End(); }

bool TurnPresentationBatch::Defer(const void* owner, std::string_view name, Action refresh) {
  if (depth == 0) return false;
  if (!refresh) throw ArgumentError("refresh");
  const auto isSame = [&](const Refresh& other) { return other.owner == owner && other.name == name; };
  // The first of several equal refreshes is kept with its action; later ones are dropped but still
  // reported as deferred.
  if (std::ranges::none_of(pending, isSame)) pending.push_back({owner, std::string(name), std::move(refresh)});
  return true;
}

void TurnPresentationBatch::End() {
  if (--depth > 0) return;
  // The queue is taken out first and depth is already 0, so a refresh that calls Defer gets false
  // and does not grow the list being walked. The guard matters because this runs in a destructor.
  for (const Refresh& refresh : std::exchange(pending, {})) RunGuarded("[TurnPresentationBatch]", refresh.run);
}

}  // namespace qelmara
