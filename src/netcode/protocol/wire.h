/// The field encodings of game messages: little-endian numbers, and texts after their variable-length size.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class WireWriter {
public:
    /// Writes the low bits of the value.
    WireWriter& U8(int value);
    WireWriter& U16(int value);
    WireWriter& I32(std::int32_t value);
    WireWriter& F32(float value);
    WireWriter& String(std::string_view text);
    WireWriter& Raw(std::span<const std::uint8_t> data);

    Bytes bytes;
};

/// Reads bytes that came from anyone. A read past the end gives zero or nothing, and the reader stays failed: read
/// every field, then ask IsSound before using any.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    int U8();
    int U16();
    std::int32_t I32();
    float F32();
    /// Fails for a text of more than `maxSize` bytes.
    std::string String(std::size_t maxSize);
    Bytes Raw(std::size_t size);

    void Fail() { hasFailed = true; }
    bool HasMore() const { return !hasFailed && !rest.empty(); }
    /// Every read succeeded and nothing is left over.
    bool IsSound() const { return !hasFailed && rest.empty(); }

private:
    std::span<const std::uint8_t> Take(std::size_t size);
    std::uint32_t Unsigned(std::size_t size);

    std::span<const std::uint8_t> rest;
    bool hasFailed = false;
};
