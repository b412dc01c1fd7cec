/*
 * Decodes the messages that drive the frame loop and turns them into calls on the flux capacitor,
 * or for a ping into a reply. SendActorID and SendPlayerNum say whom a message came from; RevMsg
 * sets both before it calls a reader, so a reader must not be run without it. An input record
 * takes a different path for a spectator, who only watches, than for a fighter, whose loop must be
 * ready for it.
 */
#include "core/seams/online_status.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/message_readers.h"
#include "netcode/protocol/send_rev_message.h"
#include "netcode/room_link.h"

namespace SendRevMessage {

void _RevPingTest(WireReader& reader) {
    const float sentAt = reader.F32();
    if (!reader.IsSound()) return;
    // The sender's own time goes back unchanged, so timing the round trip doesn't need the two
    // clocks to agree.
    NewSend(NetworkMessageType::PingTestResult).F32(sentAt);
    DoSend(SendActorID);
}

void _RevMsg(WireReader& reader) {
    const bool hasPhase = reader.U8() == 1;
    const std::optional<NetPlayerState> state = EnumFromInt<NetPlayerState>(reader.U8());
    if (!reader.IsSound() || !hasPhase || !state) return;
    Kordo::fluxCapacitor->ReceivePhase(SendPlayerNum, SendActorID, *state);
}

void _RevInputMsg(WireReader& reader, NetworkMessageType aKind) {
    const NetworkButtonPress buttons = GetMsgButton(reader, aKind);
    if (!reader.IsSound()) return;
    FluxCapacitor& loop = *Kordo::fluxCapacitor;
    if (Kordo::Room().IsSpectator()) {
        loop.ReceiveWatchedInput(SendPlayerNum, buttons);
    } else if (Kordo::Online().IsFighter() && loop.IsNetworkGame() && loop.IsCanReceivedInput()) {
        loop.ProcessInput(FrameInput(buttons, FrameInput::NullSelectedOption), SendPlayerNum);
    }
}

void _RevInputCount(WireReader& reader) {
    const int lead = reader.U8();
    if (reader.IsSound()) Kordo::fluxCapacitor->TakeReportedLead(lead);
}

void _RevSkipIntro(WireReader& reader) {
    if (reader.IsSound() && Kordo::fluxCapacitor->IsNetworkGame()) Kordo::fluxCapacitor->RequestIntroSkip();
}

void _RevWinLoseState(WireReader& reader) {
    const auto state = static_cast<WinLoseState>(reader.U8());
    const bool isKnown = state <= WinLoseState::Player2 || state == WinLoseState::Undecided;
    if (reader.IsSound() && isKnown) Kordo::fluxCapacitor->TakeRemoteWinLoseState(state);
}

void _RevInputAllMsg(WireReader& reader) {
    if (!Kordo::Room().IsSpectator()) return;
    std::deque<NetworkButtonPress> history;
    // HasMore turns false once a read fails, so a record cut short ends the loop and IsSound then
    // rejects the whole history. The bytes 10, 13 give two frames: no buttons, then Up.
    while (reader.HasMore()) {
        const auto kind = static_cast<NetworkMessageType>(reader.U8());
        if (!IsInputRecord(kind)) return;
        history.push_back(GetMsgButton(reader, kind));
    }
    if (reader.IsSound()) Kordo::fluxCapacitor->ReceiveHistory(SendPlayerNum, std::move(history));
}

}  // namespace SendRevMessage
