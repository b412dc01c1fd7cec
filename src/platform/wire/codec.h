/// The binary form of listed records: fields in order, numbers little-endian, lengths and choices before their content.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wire {

// Appends values to `bytes`. For a record, `Put` passes the encoder to `ListFields`, which calls
// it back with the fields; nested records, lists and maps recurse the same way.
class Encoder {
public:
    std::string bytes;

    // The comma fold runs from left to right, which keeps the listed order that the decoder relies
    // on.
    template <class... T>
    void operator()(const char* /*names*/, const T&... fields) {
        (Put(fields), ...);
    }

    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_class_v<T>) {
            // The cast lets one `ListFields` serve both coders; the fields arrive here as const.
            const_cast<T&>(value).ListFields(*this);
        } else {
            // The lowest byte goes first: a 16-bit 0x1234 becomes 34 12. The width is that of the
            // field's type, so both ends need types of equal size.
            for (std::size_t i = 0; i < sizeof value; ++i)
                bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
        }
    }
    void Put(const std::string& text) {
        Put(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        Put(static_cast<std::uint32_t>(list.size()));
        for (const T& item : list) Put(item);
    }
    template <class Key, class Value>
    void Put(const std::map<Key, Value>& map) {
        Put(static_cast<std::uint32_t>(map.size()));
        for (const auto& entry : map) (*this)("", entry.first, entry.second);
    }
    template <class... T>
    void Put(const std::variant<T...>& choice) {
        Put(static_cast<std::uint8_t>(choice.index()));
        std::visit([this](const auto& value) { this->Put(value); }, choice);
    }
};

/// Never reads past its bytes, and allocates no more items than it has read.
class Decoder {
public:
    // Keeps only a view, so the bytes must outlive the decoder.
    explicit Decoder(std::string_view bytes) : rest(bytes) {}

    /// True when everything was read, and nothing is left.
    bool IsComplete() const { return isSound && rest.empty(); }

    template <class... T>
    void operator()(const char* /*names*/, T&... fields) {
        (Take(fields), ...);
    }

    template <class T>
    void Take(T& value) {
        if constexpr (std::is_class_v<T>) {
            value.ListFields(*this);
        } else {
            std::uint64_t number = 0;
            // When too few bytes are left this is empty, and the value becomes 0.
            const std::string_view bytes = TakeBytes(sizeof value);
            for (std::size_t i = 0; i < bytes.size(); ++i)
                number |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
            value = static_cast<T>(number);
        }
    }
    void Take(std::string& text) { text = TakeBytes(TakeNumber<std::uint32_t>()); }
    template <class T>
    void Take(std::vector<T>& list) {
        // Items are added to what the list already holds. A count of a million with bytes for
        // three numbers stops at the fourth, which fails.
        for (auto count = TakeNumber<std::uint32_t>(); count > 0 && isSound; --count) Take(list.emplace_back());
    }
    template <class Key, class Value>
    void Take(std::map<Key, Value>& map) {
        for (auto count = TakeNumber<std::uint32_t>(); count > 0 && isSound; --count) {
            Key key{};
            Take(key);
            Take(map[key]);
        }
    }
    template <class... T>
    void Take(std::variant<T...>& choice) {
        const std::size_t index = TakeNumber<std::uint8_t>();
        // Counts through the alternatives so that only the one at `index` is made and read. An
        // index past the last matches none, and the check below then fails the whole decoding.
        std::size_t position = 0;
        ((position++ == index ? Take(choice.template emplace<T>()) : void()), ...);
        isSound = isSound && index < sizeof...(T);
    }

private:
    template <class Number>
    Number TakeNumber() {
        Number number{};
        Take(number);
        return number;
    }
    std::string_view TakeBytes(std::size_t count) {
        // Failure is lasting: asking for 5 bytes with 3 left takes none, and every later read is
        // empty too, so callers need to check only `IsComplete` at the end.
        isSound = isSound && count <= rest.size();
        const std::string_view taken = rest.substr(0, isSound ? count : 0);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    bool isSound = true;
};

}  // namespace wire
