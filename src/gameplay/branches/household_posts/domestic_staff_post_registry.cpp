/*
 * Builds the handlers of the household posts once and hands them out, as a whole or by category.
 * Both lists go through GetAll, which makes sure the map is filled before it is read. The map
 * keeps ownership, so callers hold bare pointers that they must not delete.
 */
#include "gameplay/branches/household_posts/domestic_staff_post_registry.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "config/tables/tb_internal_post.h"
#include "gameplay/branches/household_posts/domestic_staff_posts.h"

namespace qelmara {

bool DomesticStaffPostRegistry::built_ = false;

// A local static is built on the first call, so the map exists whenever it is first asked for,
// whatever the order of static initialisation.
OrderedMap<int, std::unique_ptr<DomesticStaffPostBase>>& DomesticStaffPostRegistry::Handlers() {
  static OrderedMap<int, std::unique_ptr<DomesticStaffPostBase>> handlers;
  return handlers;
}

void DomesticStaffPostRegistry::EnsureInit() {
  if (built_) return;
  built_ = true;
  Register(std::make_unique<HouseServantPost>());
  Register(std::make_unique<CoachmanPost>());
  Register(std::make_unique<TradeLeaderPost>());
  Register(std::make_unique<EscortPost>());
  Register(std::make_unique<EnvoyPost>());
  // The two battle seats share one class and differ only in id, title and effect text.
  Register(std::make_unique<WarSeatPost>(DomesticStaffDefines::PostId_大将, "大将", "任命后作为开战大将，混战只看御"));
  Register(std::make_unique<WarSeatPost>(DomesticStaffDefines::PostId_先锋, "先锋", "任命后作为开战先锋，突阵只看射"));
  Register(std::make_unique<RecruiterPost>());
  Register(std::make_unique<DrillMasterPost>());
  Register(std::make_unique<PageBoyPost>());
  Register(std::make_unique<MaidPost>());
  Register(std::make_unique<ButlerPost>());
}

void DomesticStaffPostRegistry::Register(std::unique_ptr<DomesticStaffPostBase> handler) {
  // Id 0 stands for no post, so such a handler is dropped without a log line.
  if (handler == nullptr || handler->PostId() == 0) return;
  const int postId = handler->PostId();
  auto& handlers = Handlers();
  if (handlers.contains(postId)) LogWarning("[内务编制] 重复注册 postId={}，后注册覆盖", postId);
  // Replacing destroys the earlier handler. EnsureInit finishes all registration before GetAll
  // gives out a pointer, so none is left dangling.
  handlers[postId] = std::move(handler);
}

std::vector<const DomesticStaffPostBase*> DomesticStaffPostRegistry::GetAll() {
  EnsureInit();
  std::vector<const DomesticStaffPostBase*> all;
  for (const auto& [postId, handler] : Handlers()) all.push_back(handler.get());
  return all;
}

std::vector<const DomesticStaffPostBase*> DomesticStaffPostRegistry::GetByCategory(
    cfg::DomesticStaffCategory category) {
  std::vector<const DomesticStaffPostBase*> posts;
  for (const DomesticStaffPostBase* handler : GetAll()) {
    const cfg::InternalPost* row = handler->Cfg();
    // A post without a config row belongs to no category and is left out.
    if (row != nullptr && row->Category == category) posts.push_back(handler);
  }
  const auto sortOf = [](const DomesticStaffPostBase* handler) {
    const cfg::InternalPost* row = handler->Cfg();
    return row != nullptr ? row->Sort : 0;
  };
  // Stable, so posts with an equal Sort stay in GetAll's order: A, B, C with Sort 2, 1, 1 come out
  // as B, C, A.
  std::ranges::stable_sort(posts, {}, sortOf);
  return posts;
}

}  // namespace qelmara
