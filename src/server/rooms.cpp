#include "server/rooms.h"

#include <utility>

#include "platform/base/lists.h"
#include "platform/wire/secrets.h"

namespace server {
namespace {

using wire::Refusal;

// Together these keep a whole room list within one message.
constexpr std::size_t MaxRoomsPerRealm = 1000;
constexpr std::size_t MaxPropertyBytes = 768;
constexpr int MaxRoomSize = 16;

constexpr std::size_t EntryOverhead = 10;

/// At least what they take in a message.
std::size_t SizeOf(const RoomProperties& properties) {
    std::size_t size = 0;
    for (const auto& [key, value] : properties) {
        const auto* text = std::get_if<std::string>(&value);
        size += EntryOverhead + key.size() + (text ? text->size() : 0);
    }
    return size;
}

/// The names of the listed properties count against the same bound as the properties.
std::size_t SizeOf(const std::vector<std::string>& names) {
    std::size_t size = 0;
    for (const std::string& name : names) size += EntryOverhead + name.size();
    return size;
}

bool IsSound(const wire::CreateRoom& request) {
    const RoomOptions& options = request.options;
    return !request.name.empty() && request.name.size() <= wire::MaxNameBytes &&
           request.passwordDigest.size() <= wire::MaxNameBytes && options.maxPlayers >= 0 &&
           options.maxPlayers <= MaxRoomSize && SizeOf(options.customProperties) <= MaxPropertyBytes &&
           SizeOf(options.propertiesForLobby) <= MaxPropertyBytes;
}

}  // namespace

void Rooms::Room::Relist() {
    listing = info;
    std::erase_if(listing.customProperties,
                  [this](const auto& entry) { return !HasItem(listedProperties, entry.first); });
}

const std::string& Rooms::Realm::WholeList() {
    if (!wholeList.empty()) return wholeList;
    wire::RoomList list{.isWhole = true};
    for (const Room& room : rooms) {
        if (room.info.isVisible) list.rooms.push_back(room.listing);
    }
    wholeList = wire::EncodeForClient(list);
    return wholeList;
}

Refusal Rooms::Room::Check(const std::string& offeredDigest) const {
    if (!info.isOpen) return Refusal::RoomClosed;
    if (info.playerCount >= info.maxPlayers) return Refusal::RoomFull;
    return passwordDigest.empty() || wire::AreSameSecret(passwordDigest, offeredDigest) ? Refusal::None
                                                                                        : Refusal::WrongPassword;
}

void Rooms::Admit(PeerId peer, const wire::Hello& hello) {
    const CloudRegionCode region = hello.region == CloudRegionCode::none ? CloudRegionCode::eu : hello.region;
    const auto realm = realms.try_emplace({hello.application, hello.gameVersion, region}).first;
    ++realm->second.guestCount;
    guests[peer] = {realm};
    Send(peer, wire::Welcome());
}

void Rooms::Remove(PeerId peer) {
    const Guest& guest = guests.at(peer);
    guest.Home().watchers.erase(peer);
    Leave(peer);
    if (--guest.Home().guestCount == 0) realms.erase(guest.realm);
    guests.erase(peer);
}

bool Rooms::Handle(PeerId peer, const wire::WatchRoomList& /*message*/) {
    const Guest& guest = guests.at(peer);
    if (guest.room) return true;
    // A watcher is sent every change, so asking again gets nothing: the whole list may be a megabyte.
    if (!guest.Home().watchers.insert(peer).second) return true;
    transport.Send(peer, guest.Home().WholeList());
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::AskForCounts& /*message*/) {
    const Realm& realm = guests.at(peer).Home();
    int inRooms = 0;
    for (const Room& room : realm.rooms) inRooms += Count(room.members);
    Send(peer, ServiceCounts{inRooms, realm.guestCount - inRooms, Count(realm.rooms)});
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::CreateRoom& message) {
    const Guest& guest = guests.at(peer);
    if (guest.room) return false;
    std::list<Room>& rooms = guest.Home().rooms;
    const bool isTaken =
        std::any_of(rooms.begin(), rooms.end(), [&](const Room& room) { return room.info.name == message.name; });
    if (!IsSound(message) || isTaken || rooms.size() >= MaxRoomsPerRealm) {
        Send(peer, wire::Refused{!IsSound(message) ? Refusal::BadRequest
                                 : isTaken         ? Refusal::NameTaken
                                                   : Refusal::ServerFull});
        return true;
    }
    const RoomOptions& options = message.options;
    const int size = options.maxPlayers == 0 ? MaxRoomSize : options.maxPlayers;
    rooms.push_back({{message.name, 0, size, options.isOpen, options.isVisible, options.customProperties},
                     options.propertiesForLobby,
                     message.passwordDigest});
    Enter(peer, rooms.back());
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::JoinRoom& message) {
    const Guest& guest = guests.at(peer);
    if (guest.room) return false;
    std::list<Room>& rooms = guest.Home().rooms;
    const auto room = std::find_if(rooms.begin(), rooms.end(), [&message](const Room& r) {
        return message.name.empty() ? r.info.isVisible && r.Check("") == Refusal::None : r.info.name == message.name;
    });
    const Refusal refusal = room == rooms.end() ? Refusal::NoSuchRoom : room->Check(message.passwordDigest);
    if (refusal == Refusal::None) {
        Enter(peer, *room);
    } else {
        Send(peer, wire::Refused{refusal});
    }
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::LeaveRoom& /*message*/) {
    Leave(peer);
    Send(peer, wire::LeftRoom());
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::ChangeProperties& message) {
    const Guest& guest = guests.at(peer);
    if (!guest.room) return false;
    RoomProperties merged = message.changed;
    merged.insert(guest.room->info.customProperties.begin(), guest.room->info.customProperties.end());
    if (SizeOf(merged) > MaxPropertyBytes) return false;
    guest.room->info.customProperties = std::move(merged);
    guest.room->Relist();
    SendToMembers(*guest.room, message);
    // A hidden room's name must not reach the list.
    if (guest.room->info.isVisible) Publish(guest.Home(), *guest.room);
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::ChangeAccess& message) {
    const Guest& guest = guests.at(peer);
    if (!guest.room) return false;
    guest.room->info.isOpen = message.isOpen;
    const bool wasVisible = std::exchange(guest.room->info.isVisible, message.isVisible);
    guest.room->Relist();
    SendToMembers(*guest.room, message);
    if (wasVisible || message.isVisible) Publish(guest.Home(), *guest.room);
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::RoomEvent& message) {
    const Guest& guest = guests.at(peer);
    if (!guest.room) return false;
    std::vector<PeerId> receivers;
    for (const Member& member : guest.room->members) {
        if (member.peer != peer && (message.actorId == 0 || message.actorId == member.actorId))
            receivers.push_back(member.peer);
    }
    transport.Send(receivers, wire::EncodeForClient(wire::RoomEvent{guest.actorId, message.code, message.content}));
    return true;
}

void Rooms::Enter(PeerId peer, Room& room) {
    Guest& guest = guests.at(peer);
    guest.Home().watchers.erase(peer);
    guest.room = &room;
    guest.actorId = ++room.lastActorId;
    SendToMembers(room, wire::ActorJoined{guest.actorId});
    room.members.push_back({peer, guest.actorId});
    room.info.playerCount = Count(room.members);
    room.Relist();

    wire::EnteredRoom entered{room.info, guest.actorId};
    for (const Member& member : room.members) entered.actors.push_back(member.actorId);
    Send(peer, entered);
    if (room.info.isVisible) Publish(guest.Home(), room);
}

void Rooms::Leave(PeerId peer) {
    Guest& guest = guests.at(peer);
    Room* room = std::exchange(guest.room, nullptr);
    if (!room) return;
    std::erase_if(room->members, [peer](const Member& member) { return member.peer == peer; });
    room->info.playerCount = Count(room->members);
    room->Relist();
    SendToMembers(*room, wire::ActorLeft{guest.actorId});
    if (room->info.isVisible) Publish(guest.Home(), *room);
    guest.Home().rooms.remove_if([](const Room& r) { return r.members.empty(); });
}

void Rooms::Publish(Realm& realm, const Room& room) {
    realm.wholeList.clear();
    wire::RoomList change;
    if (room.info.isVisible && !room.members.empty()) {
        change.rooms.push_back(room.listing);
    } else {
        change.removed.push_back(room.info.name);
    }
    const std::vector<PeerId> watchers(realm.watchers.begin(), realm.watchers.end());
    transport.Send(watchers, wire::EncodeForClient(change));
}

void Rooms::Send(PeerId peer, const wire::ServerMessage& message) {
    transport.Send(peer, wire::EncodeForClient(message));
}

void Rooms::SendToMembers(const Room& room, const wire::ServerMessage& message) {
    std::vector<PeerId> peers;
    for (const Member& member : room.members) peers.push_back(member.peer);
    transport.Send(peers, wire::EncodeForClient(message));
}

}  // namespace server
