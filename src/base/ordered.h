#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qelmara {

// Hash containers that iterate in insertion order. Erasing is linear, and inserting may move the elements.
// Change a mapped value through operator[], at() or iterator.value().
template <typename Key, typename Value, typename Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

template <typename Key, typename Hash = std::hash<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash, std::equal_to<Key>, std::allocator<Key>, std::vector<Key>>;

}  // namespace qelmara
