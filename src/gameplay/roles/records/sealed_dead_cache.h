#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "persistence/encoding/sealed_dead_roles.h"

namespace qelmara {

// The packed blocks of the dead as the slot last held them, so that a save packs again only a block whose people
// changed, and a slot saved, loaded and saved again keeps the bytes it had.
class SealedDeadCache {
 public:
  // The dead of some years from the first, in parts of a bounded size.
  struct Key {
    int deathTurn = 0;
    int part = 0;
    auto operator<=>(const Key&) const = default;
  };

  // A block's people in order, with their places among everyone in registry order at the time.
  struct People {
    std::vector<RoleId> ids;
    std::vector<std::int64_t> places;
  };

  static std::size_t HashOf(std::string_view plain);

  void Clear() { blocks_.clear(); }
  // A block as a slot held it: its people in order, the HashOf and size of its plain form, and its packed bytes.
  void Keep(Key key, People people, std::size_t plainHash, std::size_t plainSize,
            std::shared_ptr<const SealedDeadRoles::Packed> packed);
  // The packed form kept for the block if it held these same people, in this order, whose places it then takes; null
  // otherwise. The caller vouches that none of their records changed since.
  std::shared_ptr<const SealedDeadRoles::Packed> Kept(Key key, People& people);
  // The packed form of the block's plain form (whose HashOf is `plainHash`): the one kept when the plain form is as it
  // was, else packed anew.
  std::shared_ptr<const SealedDeadRoles::Packed> Packed(Key key, People people, std::string_view plain,
                                                        std::size_t plainHash);
  // Forgets the blocks that no call of Kept or Packed asked for since the last time.
  void ForgetUnasked();
  // The people of each block kept for the dead of the years from `deathTurn`, in the order of its parts.
  std::vector<const People*> PartsOf(int deathTurn) const;

 private:
  struct Block {
    People people;
    std::size_t plainHash = 0;
    std::size_t plainSize = 0;
    // Shared with the dead whose records are left in it.
    std::shared_ptr<const SealedDeadRoles::Packed> packed;
    bool asked = false;
  };

  std::map<Key, Block> blocks_;
};

}  // namespace qelmara
