/// Dictionaries whose authored form is a list, or a pair of lists. Misuse throws the standard logic errors.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/fields.h"

namespace Tessel::Util::Collections {

/// Two parallel lists, which content must write in key order.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    static constexpr int DefaultCapacity = 4;

    SerializableDictionary() : SerializableDictionary(DefaultCapacity) {}
    explicit SerializableDictionary(int capacity) {
        // A negative capacity falls back to 4. Passed on as it is, it would turn into a huge
        // unsigned size and reserve would throw.
        _keys.reserve(capacity < 0 ? DefaultCapacity : capacity);
        _values.reserve(_keys.capacity());
    }
    explicit SerializableDictionary(const std::map<TKey, TValue>& dictionary)
        : SerializableDictionary(static_cast<int>(dictionary.size())) {
        // The map yields its keys in ascending order, so each Add lands at the end and shifts
        // nothing.
        for (const auto& entry : dictionary) Add(entry.first, entry.second);
    }
    /// The dictionary's size goes before the capacity.
    SerializableDictionary(int /*capacity*/, const std::map<TKey, TValue>& dictionary)
        : SerializableDictionary(dictionary) {}

    bool IsReadOnly() const { return false; }
    // Goes by the keys alone, so a key whose value is missing still counts, although Find treats
    // it as absent.
    int Count() const { return static_cast<int>(_keys.size()); }
    // A copy, so the caller can change the dictionary while going through it.
    std::vector<TKey> Keys() const { return _keys; }
    std::vector<TValue> Values() const { return _values; }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    bool Contains(const Pair& pair) const {
        // A null key simply is not contained here, whereas ContainsKey throws for it.
        const TValue* value = IsNull(pair.first) ? nullptr : Find(pair.first);
        return value && *value == pair.second;
    }

    const TValue& operator[](const TKey& key) const {
        const TValue* value = Find(key);
        if (!value) throw std::out_of_range("The key was not found.");
        return *value;
    }
    /// Gives the default value for a missing key.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        // The output is overwritten even on a miss, so a value that the caller put there
        // beforehand is lost. A null key throws before this.
        value = found ? *found : TValue();
        return found != nullptr;
    }

    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is already there.");
        const std::size_t position = PositionOf(key);
        // Evens out lists of different lengths, which read content can have. With three keys and
        // one value, inserting at position 3 would otherwise point past the end of the values.
        _values.resize(_keys.size());
        _keys.insert(_keys.begin() + position, key);
        _values.insert(_values.begin() + position, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    /// Replaces or adds.
    void Set(const TKey& key, TValue value) {
        if (!ContainsKey(key)) return Add(key, std::move(value));
        // ContainsKey has shown that the key sits at this position and that a value exists there.
        _values[PositionOf(key)] = std::move(value);
    }
    bool Remove(const TKey& key) {
        if (!ContainsKey(key)) return false;
        const std::size_t position = PositionOf(key);
        // Both lists lose the same index, which keeps the later keys beside their own values.
        _keys.erase(_keys.begin() + position);
        _values.erase(_values.begin() + position);
        return true;
    }
    /// Whatever the value.
    bool Remove(const Pair& pair) { return !IsNull(pair.first) && Remove(pair.first); }
    void Clear() {
        _keys.clear();
        _values.clear();
    }

    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (arrayIndex < 0) throw std::out_of_range("arrayIndex");
        // Checked before the first write, so a short array stays untouched. Room for 5 with a
        // start at 3 leaves 2 places, too few for 3 pairs. The signed size makes a start beyond
        // the end negative instead of huge.
        if (std::ssize(array) - arrayIndex < Count()) throw std::invalid_argument("The array is too short.");
        for (const Pair& pair : *this) array[arrayIndex++] = pair;
    }

    /// Yields pairs in key order, and fails when the count changes meanwhile.
    struct Enumerator {
        // Borrowed: the dictionary must outlive the enumerator and stay where it is in memory.
        const SerializableDictionary* owner;
        int count;
        int position;

        // The pair is a copy, so changing it does not reach the dictionary. A key without a value
        // throws here through at().
        Pair operator*() const { return {owner->_keys[position], owner->_values.at(position)}; }
        void operator++() {
            // Replacing the value of a present key during a loop is allowed, as it leaves the
            // count alone. After a lone Add or Remove the next step throws.
            if (owner->Count() != count) throw std::logic_error("Collection was modified.");
            ++position;
        }
        bool operator==(const Enumerator& other) const { return position == other.position; }
    };
    Enumerator GetEnumerator() const { return {this, Count(), 0}; }
    Enumerator begin() const { return GetEnumerator(); }
    Enumerator end() const { return {this, Count(), Count()}; }

    KORDO_FIELDS(_keys, _values)

private:
    // Only raw pointers and types with get(), such as smart pointers, can be null. For other keys
    // the comparison is not even compiled, so they need not support it.
    static bool IsNull([[maybe_unused]] const TKey& key) {
        if constexpr (requires { key.get(); } || std::is_pointer_v<TKey>) return key == nullptr;
        return false;
    }
    // The index of the first key that is not less than the given one, which is also where a
    // missing key belongs. In 10, 20, 30 the key 20 gives 1, 25 gives 2 and 40 gives 3. The binary
    // search relies on ascending keys.
    std::size_t PositionOf(const TKey& key) const {
        if (IsNull(key)) throw std::invalid_argument("The key is null.");
        return std::lower_bound(_keys.begin(), _keys.end(), key) - _keys.begin();
    }
    const TValue* Find(const TKey& key) const {
        const std::size_t position = PositionOf(key);
        // The smaller size covers both a position past the last key and a key without a value.
        // With three keys and two values, the third key is not found.
        const bool found = position < std::min(_keys.size(), _values.size()) && _keys[position] == key;
        // Points into the value list, so it holds only until the dictionary is next changed.
        return found ? &_values[position] : nullptr;
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;
};

}  // namespace Tessel::Util::Collections

// The default entry of the list below. Another type can take its place if it has a Key and a Value
// that the table can be built from.
template <class TKey, class TValue>
struct KeyAndValue {
    TKey Key{};
    TValue Value{};
    KORDO_FIELDS(Key, Value)
};

/// A list of pairs, and the table that is built from it once.
template <class TKey, class TValue, class Type = KeyAndValue<TKey, TValue>>
class SerializableDictionary {
public:
    std::vector<Type> m_List;
    KORDO_FIELDS(m_List)

    /// Later changes to the list do not reach the table.
    std::map<TKey, TValue>& GetTable() {
        if (m_Table) return *m_Table;
        // Built aside, so that a repeated key throws while m_Table is still empty. The next call
        // then starts over instead of returning half a table.
        std::map<TKey, TValue> table;
        for (const Type& pair : m_List) {
            if (!table.emplace(pair.Key, pair.Value).second) throw std::invalid_argument("A key is listed twice.");
        }
        return m_Table.emplace(std::move(table));
    }

private:
    std::optional<std::map<TKey, TValue>> m_Table;
};

/// Carries a dictionary through storage as two lists.
template <class TKey, class TValue>
class Serialization {
public:
    Serialization() = default;
    explicit Serialization(std::map<TKey, TValue> target) : target(std::move(target)) {}

    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    /// Call before writing the fields.
    void FillLists() {
        // Without this, a second write would append to the lists of the first and the keys would
        // be there twice.
        keys.clear();
        values.clear();
        for (const auto& entry : target) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
    }
    /// Call after reading them. What one list has beyond the other is dropped.
    void FillDictionary() {
        target.clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!target.emplace(keys[i], values[i]).second) throw std::invalid_argument("A key is listed twice.");
        }
    }

    // These mirror the dictionary only right after FillLists or FillDictionary. ToDictionary does
    // not look at them.
    std::vector<TKey> keys;
    std::vector<TValue> values;
    KORDO_FIELDS(keys, values)

private:
    std::map<TKey, TValue> target;
};
