#pragma once

#include "engine/base/Weak.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// A list of smart pointers, sorted by a key, whose range-for survives whatever the loop's body does: an entry removed
/// before its turn is skipped, one added behind the current entry is reached, and destroying the list ends the walk.
/// The walk yields plain pointers and never a null one.
template <class Pointer>
class SafeList : public engine::Trackable {
public:
    using Key = std::int64_t;
    struct End {};

    class Walk {
    public:
        explicit Walk(const SafeList* walked) : list(walked) { settle(); }

        auto* operator*() const { return list->entries[index].pointer.get(); }
        bool operator==(End) const { return !list || index >= list->entries.size(); }

        Walk& operator++() {
            if (!list) return *this;
            const bool unmoved = index < list->entries.size() && list->entries[index].key == key;
            index = unmoved ? index + 1 : list->lowerBound(key + 1);
            settle();
            return *this;
        }

    private:
        void settle() {
            const auto& entries = list->entries;
            while (index < entries.size() && !entries[index].pointer.get()) ++index;
            if (index < entries.size()) key = entries[index].key;
        }

        engine::Weak<const SafeList> list;
        std::size_t index = 0;
        Key key = 0;
    };

    Walk begin() const { return Walk(this); }
    End end() const { return {}; }

    bool empty() const { return !front(); }
    std::size_t size() const {
        return std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.pointer.get(); });
    }

    /// The first entry, or null.
    auto* front() const {
        const Walk walk = begin();
        return walk == end() ? nullptr : *walk;
    }

    void append(Pointer pointer) { entries.push_back({nextKey++, std::move(pointer)}); }

    /// False, and no change, when the key is taken.
    bool insert(Key key, Pointer pointer) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.pointer.get(); });
        if (hasKey(key)) return false;
        entries.insert(entries.begin() + lowerBound(key), {key, std::move(pointer)});
        return true;
    }

    bool hasKey(Key key) const {
        const std::size_t index = lowerBound(key);
        return index < entries.size() && entries[index].key == key;
    }

    /// Takes an entry out and hands it over, so that its destructor finds the list in order. Null when there is none.
    Pointer takeKey(Key key) { return hasKey(key) ? takeAt(lowerBound(key)) : Pointer(); }

    template <class Predicate>
    Pointer takeIf(Predicate matches) {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (matches(entries[index].pointer.get())) return takeAt(index);
        }
        return Pointer();
    }

    Pointer take(const void* element) {
        return takeIf([element](const void* candidate) { return candidate == element; });
    }

    /// Drops the entries from first to last.
    void clear() {
        while (!entries.empty()) takeAt(0);
    }

private:
    struct Entry {
        Key key;
        Pointer pointer;
    };

    std::size_t lowerBound(Key key) const {
        const auto isBefore = [key](const Entry& entry) { return entry.key < key; };
        return std::partition_point(entries.begin(), entries.end(), isBefore) - entries.begin();
    }

    Pointer takeAt(std::size_t index) {
        Pointer pointer = std::move(entries[index].pointer);
        entries.erase(entries.begin() + index);
        return pointer;
    }

    std::vector<Entry> entries;
    Key nextKey = 0;
};
