/// The kinds of game message, and the envelope of those that the frame loop decodes itself.
#pragma once

#include <optional>

#include "netcode/frame_input.h"
#include "netcode/protocol/wire.h"
#include "platform/base/enum.h"

/// The first byte of every message. docs/netcode.md lists the payloads.
KORDO_ENUM(NetworkMessageType, InputBuffer = 0, SelectOption = 4, RevSendMsg = 5, Button_None = 10, Button_Forward,
           Button_Back, Button_Up, Button_Down, Button_Button1, Button_Button2, Button_Button3, Button_Button4,
           Button_Button5, Button_Button6, Button_Button7, Button_Button8, Button_Button9, Button_Button10,
           Button_Button11, Button_Button12, Button_Start, Button_Byte, Button_Byte2, PingTest = 50, PingTestResult,
           InputCount = 55, RoundOption, CharacterSelect, PlayerInfo, Ready, Kick, StageSelect, AfterBattleSelect,
           StageDirect, SkipIntro, ChkVersion, WinLoseState, ActorList, NowNetPlayerState, StageInfo, InputAll,
           RepeatBattle, GetStageInfo, MoveToLastIndex, PlayerWinNum, RoundWon, ActorHost, StageInfoStart);

template <class T>
class NetworkMessage {
public:
    NetworkMessage(NetworkMessageType messageType, T data) : MessageType(messageType), Data(std::move(data)) {}
    virtual ~NetworkMessage() = default;

    NetworkMessageType MessageType;
    T Data;

    Bytes Serialize() const {
        WireWriter writer;
        AddToStream(writer.U8(static_cast<int>(MessageType)), Data);
        return std::move(writer.bytes);
    }

protected:
    /// False for malformed bytes.
    bool Deserialize(std::span<const std::uint8_t> bytes) {
        WireReader reader(bytes);
        MessageType = static_cast<NetworkMessageType>(reader.U8());
        Data = ReadFromStream(reader);
        return reader.IsSound();
    }

    virtual void AddToStream(WireWriter& writer, const T& data) const = 0;
    virtual T ReadFromStream(WireReader& reader) const = 0;
};

class SelectOptionBufferMessage final : public NetworkMessage<std::int8_t> {
public:
    explicit SelectOptionBufferMessage(std::int8_t option) : NetworkMessage(NetworkMessageType::SelectOption, option) {}

    /// Nothing for malformed bytes, and for another kind, which is also logged.
    static std::optional<SelectOptionBufferMessage> Parse(std::span<const std::uint8_t> bytes);
    std::string ToString() const;

private:
    void AddToStream(WireWriter& writer, const std::int8_t& data) const override { writer.U8(data); }
    std::int8_t ReadFromStream(WireReader& reader) const override { return static_cast<std::int8_t>(reader.U8()); }
};

struct InputBufferMessageContent {
    std::vector<FrameInput> InputBuffer;

    std::string ToString() const;
};

/// An input record is one frame's buttons in one to three bytes, the first of which is a message kind.
bool IsInputRecord(NetworkMessageType kind);
void WriteInputRecord(WireWriter& writer, NetworkButtonPress buttons);
/// What is left of the buttons in a record: Start travels only when it is pressed alone.
NetworkButtonPress SendableButtons(NetworkButtonPress buttons);
