/*
 * Writes and reads numbers byte by byte with shifts, so the result doesn't depend on the machine's
 * byte order. The wider writers are built from U8, and every read goes through Take, the one place
 * that checks the remaining size and advances.
 */
#include "netcode/protocol/wire.h"

#include <bit>

namespace {

constexpr int BitsPerByte = 8;
/// A text's size goes in groups of seven bits, lowest first; the eighth bit says that another group follows.
constexpr int GroupBits = 7;
constexpr int MoreGroups = 1 << GroupBits;
constexpr int MaxSizeBits = 32;

}  // namespace

WireWriter& WireWriter::U8(int value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

WireWriter& WireWriter::U16(int value) { return U8(value).U8(value >> BitsPerByte); }

// U8 keeps only the low eight bits, so the sign bits that the shift brings in do no harm: -1
// becomes four bytes of 255.
WireWriter& WireWriter::I32(std::int32_t value) { return U16(value).U16(value >> (2 * BitsPerByte)); }

WireWriter& WireWriter::F32(float value) { return I32(std::bit_cast<std::int32_t>(value)); }

WireWriter& WireWriter::String(std::string_view text) {
    int size = static_cast<int>(text.size());
    // A size of 300 becomes 172, 2: the low seven bits, 44, plus the flag of 128, then 300 >> 7.
    for (; size >= MoreGroups; size >>= GroupBits) U8(size | MoreGroups);
    U8(size);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

WireWriter& WireWriter::Raw(std::span<const std::uint8_t> data) {
    bytes.insert(bytes.end(), data.begin(), data.end());
    return *this;
}

// Once a read has failed, nothing more is consumed. The span looks into the message itself, so
// String and Raw copy it.
std::span<const std::uint8_t> WireReader::Take(std::size_t size) {
    if (size > rest.size()) Fail();
    if (hasFailed) return {};
    const std::span<const std::uint8_t> taken = rest.first(size);
    rest = rest.subspan(size);
    return taken;
}

std::uint32_t WireReader::Unsigned(std::size_t size) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::uint32_t byte : Take(size)) {
        value |= byte << shift;
        shift += BitsPerByte;
    }
    return value;
}

int WireReader::U8() { return static_cast<int>(Unsigned(sizeof(std::uint8_t))); }

int WireReader::U16() { return static_cast<int>(Unsigned(sizeof(std::uint16_t))); }

std::int32_t WireReader::I32() { return static_cast<std::int32_t>(Unsigned(sizeof(std::int32_t))); }

float WireReader::F32() { return std::bit_cast<float>(I32()); }

std::string WireReader::String(std::size_t maxSize) {
    std::uint64_t size = 0;
    int group = MoreGroups;
    // Five groups at most, with shifts 0 to 28. The 64-bit size keeps the fifth group's high bits,
    // so an excessive size can't wrap to a small one.
    for (int shift = 0; shift < MaxSizeBits && group >= MoreGroups; shift += GroupBits) {
        group = U8();
        size |= static_cast<std::uint64_t>(group % MoreGroups) << shift;
    }
    // A flag still set here means that the size never ended. Failing before Take means that no
    // text is allocated for a false size.
    if (group >= MoreGroups || size > maxSize) Fail();
    const std::span<const std::uint8_t> text = Take(size);
    return {text.begin(), text.end()};
}

Bytes WireReader::Raw(std::size_t size) {
    const std::span<const std::uint8_t> data = Take(size);
    return {data.begin(), data.end()};
}
