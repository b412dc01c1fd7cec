/*
 * Pins down the bytes that room messages and input records take, so that a change of the format
 * shows up as a failed case. Input records are written and read back for all sets of buttons,
 * texts are read from sound and damaged bytes, and whole messages are compared with what the fake
 * room was asked to send, targets included.
 */
#include "online/protocol/room_messages.h"
#include "support/room_fixture.h"

namespace {

using enum NetworkButtonPress;
using namespace SendRevMessage;

TEST(InputRecord, HasTheShortestForm) {
    // One button takes a single byte, while 28 and 29 are followed by one byte and 0 by two, low
    // byte first: Button1 | Button5 is 0x0110 and goes as 0, 16, 1. Start lies beyond those 16
    // bits, so beside Forward it is dropped.
    const std::pair<NetworkButtonPress, Bytes> cases[] = {
        {None, {10}},
        {Forward, {11}},
        {Button12, {26}},
        {Start, {27}},
        {Forward | Back | Up, {28, 7}},
        {Down | Forward, {0, 9, 0}},
        {Button5 | Button6, {29, 3}},
        {Button1 | Button5, {0, 16, 1}},
        {Start | Forward, {0, 1, 0}},
    };
    for (const auto& [buttons, bytes] : cases) {
        WireWriter writer;
        WriteInputRecord(writer, buttons);
        EXPECT_EQ(writer.bytes, bytes) << Bits(buttons);
    }
}

TEST(InputRecord, EverySetOfButtonsArrivesAsTheSenderKeepsIt) {
    for (std::uint32_t bits = 0; bits < 2 * Bits(Start); ++bits) {
        const auto buttons = static_cast<NetworkButtonPress>(bits);
        WireWriter writer;
        WriteInputRecord(writer, buttons);
        WireReader reader(writer.bytes);
        const auto kind = static_cast<NetworkMessageType>(reader.U8());
        // Compared with SendableButtons, not with the buttons themselves, because Start does not
        // survive in a combination.
        ASSERT_EQ(GetMsgButton(reader, kind), SendableButtons(buttons)) << bits;
        ASSERT_TRUE(reader.IsSound() && IsInputRecord(kind)) << bits;
    }
}

TEST(Wire, ATextsSizeIsCheckedBeforeItIsBelieved) {
    const std::string text(300, 'x');
    const Bytes bytes = WireWriter().String(text).bytes;
    // 300 is written seven bits at a time, lowest first: 300 & 127 is 0x2c, marked with 0x80 as
    // having more to come, and 300 >> 7 is 2.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{0xac, 0x02}));
    EXPECT_EQ(WireReader(bytes).String(300), text);
    // In turn: one character over the limit, a size of 3 with one byte behind it, a size of
    // 0xffffffff, and a size that never ends.
    for (const Bytes& bad : {bytes, Bytes{3, 'a'}, Bytes{0xff, 0xff, 0xff, 0xff, 0x0f}, Bytes(9, 0x80)}) {
        WireReader reader(bad);
        EXPECT_EQ(reader.String(299), "");
        EXPECT_FALSE(reader.IsSound());
    }
}

TEST_F(RoomTest, MessagesHaveTheirBytesAndTargets) {
    BeginMatch(First);
    NetworkMgr& room = Room();
    room.HostName = "ab";
    room.RoomRule = 3;
    room.PlayerWinNum = {2, 1};
    Kordo::p1WinCounter = 4;
    Kordo::config->roundOptions.totalRounds = 5;
    Kordo::config->roundOptions.timer = 60;

    // Numbers go low byte first, so stage 258 is 2, 1, 0, 0, and the timer is a float, 60 being 0,
    // 0, 0x70, 0x42.
    const struct {
        std::function<void()> send;
        std::vector<FakeRoom::Sent> sent;
    } cases[] = {
        {[] { SendActorList(SendTarget::All); },
         {{{67, 5, 0, 0, 0, 2, 'a', 'b', 4, 5, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0, 11, 0, 0, 0}, {}}}},
        {[] { SendRoundOption(Watcher); }, {{{56, 5, 0, 0, 0x70, 0x42, 3}, {Watcher}}}},
        {[] { SendPlayerInfo(SendTarget::Fighters, "x", {}); }, {{{58, 1, 'x', 255, 255, 255, 255}, {First, Second}}}},
        {[] {
             SendPlayerInfo(Second, "", {8, 9});
         },
         {{{58, 0, 2, 0, 0, 0, 8, 9}, {Second}}}},
        {[] { SendCharacterSelect(1, 1, 2); }, {{{57, 1, 1, 2}, {Second}}}},
        {[] { SendStageSelect(3, 258); },
         {{{69, 4, 0, 1, 1, 2, 2, 255, 255, 255, 1, 2, 1, 0, 0, 3}, {Watcher, OtherWatcher}},
          {{61, 2, 1, 0, 0, 3}, {Second}}}},
        {[] { SendRepeatBattle(SendTarget::Spectators); }, {{{71, 4, 0}, {Watcher, OtherWatcher}}}},
        {[] { SendGetStageInfo(SendTarget::Fighters); }, {}},
        {[] {
             for (const auto buttons : {None, Down | Forward}) {
                 ChkSendInputBuffer({FrameInput(buttons, FrameInput::NullSelectedOption)});
             }
             DoInputSend(Watcher);
         },
         {{{10}, {}}, {{0, 9, 0}, {}}, {{70, 10, 0, 9, 0}, {Watcher}}}},
    };
    for (const auto& c : cases) {
        c.send();
        // Empties the list as it compares, so that a case sees its own messages alone.
        EXPECT_EQ(std::exchange(service->sent, {}), c.sent) << "case " << &c - cases;
    }
}

}  // namespace
