/// Helpers for lists whose indexes come from content, stored files or the network.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

/// The list's length as a signed number.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, std::int64_t index) {
    return index >= 0 && index < Count(list);
}

/// The position of the first equal item, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Item>
bool HasItem(const List& list, const Item& item) {
    return IndexOf(list, item) >= 0;
}
