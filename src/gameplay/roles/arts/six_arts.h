#pragma once

#include <array>

#include "config/enums/attr_type.h"
#include "config/records/attr_values.h"
#include "messages/fwd.h"

namespace qelmara {

// Reads and writes one art in a set of six values. Anything that is no art reads as 0 and is not written.
class SixArts {
 public:
  static constexpr std::array<cfg::AttrType, 6> All = {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射,
                                                       cfg::AttrType::御, cfg::AttrType::书, cfg::AttrType::数};

  static constexpr bool IsArt(cfg::AttrType type) { return type >= All.front() && type <= All.back(); }
  // The art's place in `All`.
  static constexpr int IndexOf(cfg::AttrType art) { return static_cast<int>(art) - static_cast<int>(All.front()); }

  static int Get(const msg::SixArtsValues& values, cfg::AttrType art);
  static int Get(const cfg::AttrValues& values, cfg::AttrType art);
  static void Set(msg::SixArtsValues& values, cfg::AttrType art, int value);
  static void Add(msg::SixArtsValues& values, cfg::AttrType art, int change);
};

}  // namespace qelmara
