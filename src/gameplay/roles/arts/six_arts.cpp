/*
 * Ties each art to its field in two records that name their fields differently, the saved message
 * and the config values. The lists here must keep the order of SixArts::All, because IndexOf picks
 * from them by position; a swapped pair would compile and quietly read or write the wrong art. Add
 * goes through Get and Set and so shares their handling of a non-art.
 */
#include "gameplay/roles/arts/six_arts.h"

#include "base/rounding.h"
#include "messages/role.h"

namespace qelmara {

int SixArts::Get(const msg::SixArtsValues& values, cfg::AttrType art) {
  // Must come before the indexing, since operator[] of std::array does not check its bounds.
  if (!IsArt(art)) return 0;
  return std::array{values.rites(),         values.art(),         values.archery(),
                    values.charioteering(), values.calligraphy(), values.math()}[IndexOf(art)];
}

int SixArts::Get(const cfg::AttrValues& values, cfg::AttrType art) {
  if (!IsArt(art)) return 0;
  return std::array{
      values.Rites, values.Art, values.Archery, values.Charioteering, values.Calligraphy, values.Math}[IndexOf(art)];
}

void SixArts::Set(msg::SixArtsValues& values, cfg::AttrType art, int value) {
  using Values = msg::SixArtsValues;
  // Pointers to the setters, in the same order: 射 has index 2 and so reaches set_archery.
  constexpr std::array kSetters = {&Values::set_rites,         &Values::set_art,         &Values::set_archery,
                                   &Values::set_charioteering, &Values::set_calligraphy, &Values::set_math};
  if (IsArt(art)) (values.*kSetters[IndexOf(art)])(value);
}

void SixArts::Add(msg::SixArtsValues& values, cfg::AttrType art, int change) {
  // Saturating, since a damaged slot can hold an art at the integer limit.
  Set(values, art, SaturatingAdd(Get(values, art), change));
}

}  // namespace qelmara
