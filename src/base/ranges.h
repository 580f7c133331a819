#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

// Short forms of the standard algorithms. They also take protobuf's repeated fields.
namespace qelmara {

template <typename Range>
int CountOf(const Range& range) {
  return static_cast<int>(std::size(range));
}

template <typename Range, typename T>
bool Contains(const Range& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// The first element that matches, or null.
template <typename Range, typename Predicate>
auto* FindIf(Range& range, Predicate predicate) {
  const auto found = std::find_if(std::begin(range), std::end(range), predicate);
  return found == std::end(range) ? nullptr : &*found;
}

template <typename Range>
auto ToVector(const Range& range) {
  return std::vector<std::decay_t<decltype(*std::begin(range))>>(std::begin(range), std::end(range));
}

// protobuf's repeated numbers lie in one array, but their iterators do not say so.
template <typename Range>
auto AsSpan(const Range& range) {
  return std::span(range.data(), static_cast<std::size_t>(range.size()));
}

template <typename Range, typename Predicate>
auto Filter(const Range& range, Predicate predicate) {
  std::vector<std::decay_t<decltype(*std::begin(range))>> kept;
  std::copy_if(std::begin(range), std::end(range), std::back_inserter(kept), predicate);
  return kept;
}

// Removes the matching elements, keeping the order of the rest, and returns how many went.
template <typename Container, typename Predicate>
int EraseIf(Container& container, Predicate predicate) {
  const auto firstRemoved = std::remove_if(container.begin(), container.end(), predicate);
  const int removed = static_cast<int>(container.end() - firstRemoved);
  container.erase(firstRemoved, container.end());
  return removed;
}

// A stable ascending sort by a key.
template <typename Range, typename Key>
void SortBy(Range& range, Key key) {
  std::stable_sort(std::begin(range), std::end(range),
                   [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

}  // namespace qelmara
