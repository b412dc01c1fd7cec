/*
 * Packs one frame's buttons into a short record and unpacks it, and parses and prints the frame
 * loop's own messages. WriteInputRecord picks the shortest form it has for the buttons and names
 * it in the kind byte, from which GetMsgButton restores the bits. The two must change together,
 * and the Button kinds must stay in the order of the button bits, since a single button is coded
 * as its distance from Button_Forward.
 */
#include "netcode/protocol/network_message.h"

#include <bit>

#include "netcode/protocol/send_rev_message.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace {

using Kind = NetworkMessageType;

constexpr std::uint32_t ForwardBackUp = 0x07;
/// Buttons 5 to 12.
constexpr std::uint32_t SecondByte = 0xff00;
constexpr int SecondByteShift = 8;

int Number(Kind kind) { return static_cast<int>(kind); }

}  // namespace

std::optional<SelectOptionBufferMessage> SelectOptionBufferMessage::Parse(std::span<const std::uint8_t> bytes) {
    SelectOptionBufferMessage message(FrameInput::NullSelectedOption);
    const bool isSound = message.Deserialize(bytes);
    // The kind is checked before soundness, so a wrong kind is logged even if the bytes are
    // malformed too. Empty bytes read as kind 0 and end up here as well.
    if (message.MessageType != Kind::SelectOption) {
        Log::Error("The message type was {}, but it should have been {}.", Name(message.MessageType),
                   Name(Kind::SelectOption));
        return std::nullopt;
    }
    return isSound ? std::optional(message) : std::nullopt;
}

std::string SelectOptionBufferMessage::ToString() const {
    return fmt::format("[SelectOptionBufferMessage | messageType = {} | data = {}]", Name(MessageType),
                       static_cast<int>(Data));
}

std::string InputBufferMessageContent::ToString() const {
    std::vector<std::string> inputs;
    for (const FrameInput& input : InputBuffer) inputs.push_back(input.ToString());
    return fmt::format("[InputBufferMessageContent | inputBuffer = {}]", Join(inputs, ", "));
}

bool IsInputRecord(Kind kind) {
    return kind == Kind::InputBuffer || (kind >= Kind::Button_None && kind <= Kind::Button_Byte2);
}

// Up alone, 0x04, becomes the single byte 13. Forward with Up, 0x05, becomes Button_Byte and 5;
// buttons 5 and 6, 0x0300, become Button_Byte2 and 3. Forward with Down, 0x09, fits neither mask
// and takes the full three bytes.
void WriteInputRecord(WireWriter& writer, NetworkButtonPress buttons) {
    const std::uint32_t bits = Bits(buttons);
    const int value = static_cast<int>(bits);
    if (bits == 0) {
        writer.U8(Number(Kind::Button_None));
    } else if (std::has_single_bit(bits) && bits <= Bits(NetworkButtonPress::Start)) {
        writer.U8(Number(Kind::Button_Forward) + std::countr_zero(bits));
    } else if ((bits & ~ForwardBackUp) == 0) {
        writer.U8(Number(Kind::Button_Byte)).U8(value);
    } else if ((bits & ~SecondByte) == 0) {
        writer.U8(Number(Kind::Button_Byte2)).U8(value >> SecondByteShift);
    } else {
        writer.U8(Number(Kind::InputBuffer)).U16(value);
    }
}

// Start is bit 16, one past what the two-byte form carries, so it can't be combined with other
// buttons.
NetworkButtonPress SendableButtons(NetworkButtonPress buttons) {
    return buttons == NetworkButtonPress::Start ? buttons : Without(buttons, NetworkButtonPress::Start);
}

NetworkButtonPress SendRevMessage::GetMsgButton(WireReader& reader, Kind aKind) {
    int bits = 0;
    if (aKind == Kind::InputBuffer) {
        bits = reader.U16();
    } else if (aKind >= Kind::Button_Forward && aKind <= Kind::Button_Start) {
        bits = 1 << (Number(aKind) - Number(Kind::Button_Forward));
    } else if (aKind == Kind::Button_Byte) {
        bits = reader.U8();
    } else if (aKind == Kind::Button_Byte2) {
        bits = reader.U8() << SecondByteShift;
    }
    // Button_None matches none of the cases, so it reads nothing and gives no buttons.
    return static_cast<NetworkButtonPress>(bits);
}
