/*
 * Holds packed blocks in a map sorted by death turn and part, and hands back the same shared bytes
 * while a block is unchanged. Keep seeds the map; Kept then looks a block up by its people alone,
 * while Packed compares the hash and size of the plain form and packs only on a difference.
 * ForgetUnasked drops whatever neither of them marked.
 */
#include "gameplay/roles/records/sealed_dead_cache.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace qelmara {

std::size_t SealedDeadCache::HashOf(std::string_view plain) { return std::hash<std::string_view>{}(plain); }

void SealedDeadCache::Keep(Key key, People people, std::size_t plainHash, std::size_t plainSize,
                           std::shared_ptr<const SealedDeadRoles::Packed> packed) {
  blocks_[key] = {std::move(people), plainHash, plainSize, std::move(packed), false};
}

std::shared_ptr<const SealedDeadRoles::Packed> SealedDeadCache::Kept(Key key, People& people) {
  const auto found = blocks_.find(key);
  if (found == blocks_.end() || found->second.packed == nullptr || found->second.packed->bytes.empty() ||
      found->second.people.ids != people.ids) {
    return nullptr;
  }
  // The places are moved out only on a match, so after a null the caller still has `people` whole
  // to give to Packed.
  found->second.people.places = std::move(people.places);
  found->second.asked = true;
  return found->second.packed;
}

std::shared_ptr<const SealedDeadRoles::Packed> SealedDeadCache::Packed(Key key, People people, std::string_view plain,
                                                                       std::size_t plainHash) {
  // A new key gets an empty block here, whose null `packed` forces the packing below.
  Block& block = blocks_[key];
  if (block.packed == nullptr || block.packed->bytes.empty() || block.plainHash != plainHash ||
      block.plainSize != plain.size()) {
    block.plainHash = plainHash;
    block.plainSize = plain.size();
    block.packed = std::make_shared<const SealedDeadRoles::Packed>(SealedDeadRoles::Pack(plain));
  }
  block.people = std::move(people);
  block.asked = true;
  return block.packed;
}

void SealedDeadCache::ForgetUnasked() {
  // A block from Keep starts unmarked, so it goes too unless it was asked for.
  std::erase_if(blocks_, [](const auto& entry) { return !entry.second.asked; });
  for (auto& [key, block] : blocks_) block.asked = false;
}

std::vector<const SealedDeadCache::People*> SealedDeadCache::PartsOf(int deathTurn) const {
  std::vector<const People*> parts;
  // Keys sort by turn and then part, so the parts of one turn lie side by side. The pointers lead
  // into the map and last only while their blocks stay in it.
  for (auto at = blocks_.lower_bound({deathTurn, 0}); at != blocks_.end() && at->first.deathTurn == deathTurn; ++at) {
    parts.push_back(&at->second.people);
  }
  return parts;
}

}  // namespace qelmara
