#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace qelmara {

// Keeps values up to a total of their byteSize(), dropping those that were used longest ago.
template <typename Key, typename Value>
class BoundedCache {
 public:
  explicit BoundedCache(size_t maxBytes) : maxBytes_(maxBytes) {}

  template <typename Make>
  Value GetOrMake(const Key& key, Make make) {
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
      entries_.splice(entries_.begin(), entries_, found->second);
      return found->second->second;
    }
    Value value = make();
    entries_.emplace_front(key, value);
    byKey_.emplace(key, entries_.begin());
    bytes_ += value.byteSize();
    while (bytes_ > maxBytes_) DropOldest();
    return value;
  }

  bool Contains(const Key& key) const { return byKey_.contains(key); }
  size_t bytes() const { return bytes_; }

 private:
  using Entries = std::list<std::pair<Key, Value>>;

  void DropOldest() {
    bytes_ -= entries_.back().second.byteSize();
    byKey_.erase(entries_.back().first);
    entries_.pop_back();
  }

  size_t maxBytes_;
  size_t bytes_ = 0;
  Entries entries_;  // The most recently used first.
  std::map<Key, typename Entries::iterator> byKey_;
};

}  // namespace qelmara
