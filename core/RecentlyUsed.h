#pragma once

// A few values kept by key, the least recently used one dropped when a new
// one would pass the capacity: for what is costly to make and tends to
// recur, but whose keys never stop coming (a scale's numbers follow every
// move of a drag).

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

template <typename Key, typename Value>
class RecentlyUsed {
public:
    explicit RecentlyUsed(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {}

    // The value kept for `key`, made by `make()` when there is none.
    template <typename Make>
    const Value& get(const Key& key, Make make) {
        auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == key; });
        if (found != kept_.end()) {
            kept_.splice(kept_.begin(), kept_, found);
            return kept_.front().second;
        }
        if (kept_.size() == capacity_) kept_.pop_back();
        kept_.emplace_front(key, make());
        return kept_.front().second;
    }
    std::size_t size() const { return kept_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::list<std::pair<Key, Value>> kept_;  // most recently used first
};
