/*
 * Translates between a room as the lobby lists it and the properties published with it, and makes
 * or cleans the names shown there. PublishRoom and ReadListedRoom must agree on keys and stored
 * types, since a property of another type counts as missing.
 */
#include "online/room_properties.h"

#include "platform/base/strings.h"
#include "platform/math/random.h"

namespace {

constexpr int RoomNameLength = 30;
constexpr int MaxNameLetters = 5;
constexpr int NameNumberCount = 1000;
// Counted in characters, not bytes, and including the ellipsis.
constexpr std::size_t MaxShownNameLength = 20;

Random& NameGenerator() {
    static Random random(Random::FreshSeed());
    return random;
}

// Range leaves out its upper bound, hence the 1 added to include the last character.
char RandomCharacter(char first, char last) { return static_cast<char>(NameGenerator().Range(first, last + 1)); }

// Stored has to be the exact type held in the properties; Field may be wider. On failure the field
// keeps its value.
template <class Stored, class Field>
bool ReadProperty(const RoomProperties& properties, const char* key, Field& field) {
    const auto entry = properties.find(key);
    const Stored* value = entry == properties.end() ? nullptr : std::get_if<Stored>(&entry->second);
    if (value) field = *value;
    return value != nullptr;
}

}  // namespace

RoomOptions PublishRoom(const LobbyListData& room) {
    using namespace RoomKeys;
    return {.customProperties = {{StreamID, room.StreamID},
                                 {AreaID, static_cast<std::uint8_t>(room.Area)},
                                 {Quality, static_cast<std::uint8_t>(room.Quality)},
                                 {IsLock, room.IsLock},
                                 {PasswordCode, room.PasswordCode}},
            .propertiesForLobby = {StreamID, AreaID, Quality, IsLock, PasswordCode}};
}

std::optional<LobbyListData> ReadListedRoom(const MatchInformation& match) {
    const RoomProperties& properties = match.PropertiesForLobby;
    LobbyListData room{.MatchName = match.matchName, .NowNum = match.currentPlayers};
    const bool isComplete = ReadProperty<std::string>(properties, RoomKeys::StreamID, room.StreamID) &&
                            ReadProperty<std::uint8_t>(properties, RoomKeys::AreaID, room.Area) &&
                            ReadProperty<std::uint8_t>(properties, RoomKeys::Quality, room.Quality) &&
                            ReadProperty<bool>(properties, RoomKeys::IsLock, room.IsLock) &&
                            ReadProperty<std::string>(properties, RoomKeys::PasswordCode, room.PasswordCode);
    // Area 5, quality 6 or nine players each hide the room from the list.
    if (!isComplete || room.Area > LastArea || room.Quality > BestQuality || room.NowNum > MaxRoomPlayers) return {};
    return room;
}

std::string RandomRoomName() {
    std::string name(RoomNameLength, ' ');
    for (char& character : name) character = RandomCharacter('0', '}');
    return name;
}

std::string RandomDisplayName() {
    std::string name;
    // The bound of 0 to 4 is drawn anew on each pass: the first letter is certain, a sixth
    // impossible, and short names are likelier than an even draw would give.
    for (int i = 0; i <= NameGenerator().Range(0, MaxNameLetters); ++i) name += RandomCharacter('a', 'x');
    return name + std::to_string(NameGenerator().Range(0, NameNumberCount));
}

std::string DisplayName(std::string_view name) {
    std::u32string characters = DecodeUtf8(name);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // Twenty characters stay whole; twenty-one become nineteen and the ellipsis. Cutting after
    // decoding cannot split a character's bytes.
    if (characters.size() > MaxShownNameLength) characters = characters.substr(0, MaxShownNameLength - 1) + U'…';
    return EncodeUtf8(characters);
}
