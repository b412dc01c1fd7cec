/*
 * Turns messages into bytes and back with the two coders, and makes the digest that stands for a
 * room's password. Both message types are variants, so the bytes begin with the one-byte code of
 * the alternative.
 */
#include "platform/wire/messages.h"

#include "platform/wire/codec.h"
#include "platform/wire/secrets.h"

namespace wire {
namespace {

template <class Message>
std::string Encode(const Message& message) {
    Encoder encoder;
    encoder.Put(message);
    // A member is not moved out by a plain return, so this avoids a copy.
    return std::move(encoder.bytes);
}

template <class Message>
std::optional<Message> Decode(std::string_view bytes) {
    Decoder decoder(bytes);
    Message message;
    decoder.Take(message);
    // Bytes left over after a whole message make it malformed too.
    if (!decoder.IsComplete()) return std::nullopt;
    return message;
}

}  // namespace

std::string EncodeForServer(const ClientMessage& message) { return Encode(message); }

std::string EncodeForClient(const ServerMessage& message) { return Encode(message); }

std::optional<ClientMessage> DecodeFromClient(std::string_view bytes) { return Decode<ClientMessage>(bytes); }

std::optional<ServerMessage> DecodeFromServer(std::string_view bytes) { return Decode<ServerMessage>(bytes); }

std::string RoomPasswordDigest(std::string_view roomName, std::string_view password) {
    return password.empty() ? "" : KeyedDigest(roomName, password);
}

}  // namespace wire
