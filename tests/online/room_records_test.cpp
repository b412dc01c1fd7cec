/*
 * Checks the records that describe a room outside of it: its password code, its listed properties,
 * the list's filter, its quality, a player's avatar and an invitation. Most tests feed good values
 * first and then ones that must be refused, since such data comes from other machines.
 */
#include <gtest/gtest.h>

#include "online/encrypt.h"
#include "online/friends/room_invitation.h"
#include "online/lobby/avatar.h"
#include "online/lobby/network_screen.h"

namespace {

const LobbyListData Listed{.MatchName = "room", .StreamID = "Marrow", .Area = 2, .Quality = 3, .IsLock = true};

TEST(PasswordCode, IsTheCipherThatEveryPeerComputes) {
    // printf Marrow | openssl enc -aes-128-cbc -K $md5 -iv $md5, where md5 is that of "open".
    const std::string cipher = Encrypt::encrypt("Marrow", "open");
    // Six letters are padded to a single AES block, hence 16 bytes.
    EXPECT_EQ(cipher, std::string("\x1a\xd3\x13\x99\x1c\xcd\xd2\xb9\x35\x05\x8f\x08\x2b\x9b\x87\x7c", 16));
    EXPECT_EQ(Encrypt::decrypt(cipher, "open"), "Marrow");

    LobbyListData room = Listed;
    // The room carries the StreamID encrypted with the password, not the password itself, and a
    // guess is checked against that.
    room.PasswordCode = NetworkScreen::TransPasswordCode(room.StreamID, "open");
    EXPECT_TRUE(NetworkScreen::ChkPassword(room, "open"));
    EXPECT_FALSE(NetworkScreen::ChkPassword(room, "opem"));
    EXPECT_FALSE(NetworkScreen::ChkPassword(room, ""));
}

TEST(RoomList, SkipsRoomsWithPropertiesThatNoGameWrites) {
    MatchInformation sound;
    // Starts from what PublishRoom writes, so that the one changed property is the sole reason for
    // a refusal.
    sound.PropertiesForLobby = PublishRoom(Listed).customProperties;
    ASSERT_TRUE(ReadListedRoom(sound));
    // The first two have the right type and a value out of range, the last two a wrong type.
    // Below, each key is also left out altogether.
    const std::pair<const char*, RoomProperty> faults[] = {{RoomKeys::AreaID, std::uint8_t{5}},
                                                           {RoomKeys::Quality, std::uint8_t{200}},
                                                           {RoomKeys::StreamID, true},
                                                           {RoomKeys::IsLock, std::string("yes")}};
    for (const auto& [key, value] : faults) {
        MatchInformation match = sound;
        match.PropertiesForLobby[key] = value;
        EXPECT_FALSE(ReadListedRoom(match)) << key;
        match.PropertiesForLobby.erase(key);
        EXPECT_FALSE(ReadListedRoom(match)) << key;
    }
}

TEST(RoomList, ANameDecidesAloneAndTheOtherLimitsTogether) {
    // "aRR" is found in "Marrow" whatever the case, and the room stays although area, quality and
    // lock all differ. Without a name all three must fit, and the last three cases spoil one each.
    const std::pair<RoomFilter, bool> cases[] = {
        {{}, true},
        {{"aRR", 1, 5, RoomFilter::OpenOnly}, true},
        {{"x"}, false},
        {{"", 2, 3, RoomFilter::LockedOnly}, true},
        {{"", 1, 3, RoomFilter::LockedOnly}, false},
        {{"", 2, 4, RoomFilter::LockedOnly}, false},
        {{"", 2, 3, RoomFilter::OpenOnly}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.first.Keeps(Listed), c.second) << "case " << &c - cases;
}

TEST(Quality, FallsWithTheRoundTrip) {
    // A level is lost per full 100: 99 keeps 5, 100 gives 4, 499 gives 1, and it stops at 0.
    const std::pair<int, int> pings[] = {{0, 5}, {99, 5}, {100, 4}, {499, 1}, {9000, 0}};
    for (const auto& [ping, quality] : pings) EXPECT_EQ(NetworkScreen::QualityOfPing(ping), quality) << ping;
    // 1e30 does not fit an int, so the limit has to be applied before any conversion.
    const std::pair<float, int> trips[] = {{0.1f, 5}, {0.165f, 5}, {0.215f, 4}, {0.415f, 0}, {1e30f, 0}};
    for (const auto& [trip, quality] : trips) EXPECT_EQ(NetworkScreen::QualityOfRoundTrip(trip), quality) << trip;
}

TEST(Avatar, OnlyASmallJpegIsDecoded) {
    const auto bytesOf = [](const std::string& file) { return Bytes(file.begin(), file.end()); };
    const Bitmap large(200, 200, {200, 40, 40, 255});
    const Ref<Texture> avatar = DecodeAvatar(EncodeAvatar(large));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->Width(), AvatarW);
    // JPEG loses a little colour, hence the tolerance.
    EXPECT_NEAR(avatar->Pixels().At(9, 9).r, 200, 4);

    // Refused in turn: a JPEG of full size, a small picture that is a PNG, and a JPEG's first
    // bytes with no picture behind them.
    EXPECT_FALSE(DecodeAvatar(bytesOf(large.EncodeJpeg())));
    EXPECT_FALSE(DecodeAvatar(bytesOf(Bitmap(8, 8).EncodePng())));
    EXPECT_FALSE(DecodeAvatar({0xff, 0xd8, 1, 2, 3}));
}

TEST(Invitation, AnyNameTravelsAndImpossibleFieldsAreRefused) {
    // The comma would split the fields and "%2C" would turn into a comma if it were decoded twice.
    // 4 and 5 are accepted here, while 5 and 6 in their places are refused below.
    const RoomInvitation invitation{"0}room", "a,b&c%2C", 4, 5};
    EXPECT_EQ(invitation.Text().find('&'), std::string::npos);
    EXPECT_EQ(RoomInvitation::Parse(invitation.Text()), invitation);
    for (const char* text :
         {"room,host,1", "room,host,5,0", "room,host,1,6", "room,host,1,-1", "room,host,x,0", ",h,1,0"}) {
        EXPECT_FALSE(RoomInvitation::Parse(text)) << text;
    }
}

}  // namespace
