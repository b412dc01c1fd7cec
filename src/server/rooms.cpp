/*
 * Keeps the rooms of each realm, which is one application, game version and region, and passes
 * messages between their members. Admit puts a peer into a realm, the Handle functions act on its
 * messages, and Remove takes it out again. A change to a room is copied into its listing by Relist
 * and noted by Publish, and Pump sends the noted changes to the watchers in batches. Messages to
 * members go through Deliver, which holds back what a slow receiver cannot take yet until Pump
 * releases it. Nothing here locks, so all calls must come from one thread, and Pump must be called
 * again and again.
 */
#include "server/rooms.h"

#include <unordered_map>
#include <utility>

#include "platform/base/lists.h"
#include "platform/wire/secrets.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using wire::Refusal;
using Stopwatch = Rooms::Stopwatch;

// Together these keep a whole room list within one message.
constexpr std::size_t MaxRoomsPerRealm = 1000;
constexpr std::size_t MaxPropertyBytes = 768;
// Also the size of a room whose creator asks for none.
constexpr int MaxRoomSize = 16;

constexpr std::size_t EntryOverhead = 10;

// What the room list sends one guest: changes go in batches at most this often, and beyond a burst it waits until the
// rate has paid for what it was sent. One that falls behind is sent the whole list again once it owes nothing, rather
// than every change that it missed. One that comes back to the lobby is sent the whole list at once unless it owes
// more than the burst, so that a player who comes back now and then is not kept waiting, while one who asks again and
// again gets a list only as often as the rate pays for one.
constexpr auto BatchInterval = 250ms;
// With the burst of 4 s this lets a guest owe up to 128 kilobytes and still be sent changes.
constexpr std::size_t ListBytesPerSecond = 32 << 10;
constexpr auto ListBurst = 4s;
constexpr auto DebtSweepInterval = 10s;

// What the members of a room may send one member together: a member that reads at least this fast is never behind
// for what the others send, however many they are. Each may send 64 kilobytes a second, so fifteen others together
// stay below the rate. What goes beyond the burst waits here, and a sender whose share of the waiting grows past what
// its own burst allows sends more than any client may.
constexpr std::size_t InboxBytesPerSecond = 1 << 20;
constexpr auto InboxBurst = 1s;
constexpr std::size_t MaxHeldBytesFromOneSender = 2 << 20;
// Stands for the server as a sender, whose messages are never refused for their share.
constexpr PeerId FromServer = -1;

// Multiplies before it divides, so that small messages keep their cost: 10 bytes at a megabyte a
// second take 9536 ns. For the room list, 16 kilobytes take half a second.
Stopwatch::duration TimeFor(std::size_t bytes, std::size_t bytesPerSecond) {
    return std::chrono::duration_cast<Stopwatch::duration>(std::chrono::nanoseconds(std::chrono::seconds(1)) *
                                                           static_cast<std::int64_t>(bytes) /
                                                           static_cast<std::int64_t>(bytesPerSecond));
}

/// At least what they take in a message.
std::size_t SizeOf(const RoomProperties& properties) {
    std::size_t size = 0;
    for (const auto& [key, value] : properties) {
        const auto* text = std::get_if<std::string>(&value);
        // A property "map" with the text "Arena" counts 10 + 3 + 5 = 18 bytes. A value that is not
        // text is covered by the overhead.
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

// Zero players is allowed and means the largest size. An empty password digest is allowed too and
// makes a room without a password.
bool IsSound(const wire::CreateRoom& request) {
    const RoomOptions& options = request.options;
    return !request.name.empty() && request.name.size() <= wire::MaxNameBytes &&
           request.passwordDigest.size() <= wire::MaxNameBytes && options.maxPlayers >= 0 &&
           options.maxPlayers <= MaxRoomSize && SizeOf(options.customProperties) <= MaxPropertyBytes &&
           SizeOf(options.propertiesForLobby) <= MaxPropertyBytes;
}

}  // namespace

// The debt is kept as the moment when all that was taken is paid for. With a burst of 4 s, a cost
// of 3 s at time 0 is paid at 3. Another 3 s would reach 6, which is refused at time 1, where the
// bound is 5, and taken at time 2. A refusal adds nothing to the debt.
bool Rooms::Allowance::Take(Stopwatch::duration cost, Stopwatch::duration burst, Stopwatch::time_point now) {
    const Stopwatch::time_point start = std::max(paidUntil, now);
    // One that owes nothing may take any cost, even above the burst; otherwise a very large
    // message could never be sent.
    if (start > now && start + cost > now + burst) return false;
    paidUntil = start + cost;
    return true;
}

// The room lists send the listing and not the info, so this must follow every change to the info.
// Properties that the creator did not choose for the lobby stay inside the room.
void Rooms::Room::Relist() {
    listing = info;
    std::erase_if(listing.customProperties,
                  [this](const auto& entry) { return !HasItem(listedProperties, entry.first); });
}

const std::string& Rooms::Realm::WholeList() {
    // The encoded list is kept until Publish clears it, so many guests can be served from one
    // encoding. An empty text means that it must be built again.
    if (!wholeList.empty()) return wholeList;
    wire::RoomList list{.isWhole = true};
    for (const Room& room : rooms) {
        if (room.IsListed()) list.rooms.push_back(room.listing);
    }
    wholeList = wire::EncodeForClient(list);
    return wholeList;
}

// A room that has lost its name to a newer one is passed over here, though its members play on.
Rooms::Room* Rooms::Realm::Find(const std::string& name) {
    const auto room =
        std::find_if(rooms.begin(), rooms.end(), [&name](const Room& r) { return r.holdsName && r.info.name == name; });
    return room == rooms.end() ? nullptr : &*room;
}

// The order decides what a stranger learns. A wrong password for a hidden room looks like no room
// at all, and for a visible room it is mentioned only if the room is open and has a free place.
Refusal Rooms::Room::Check(const std::string& offeredDigest) const {
    const bool isLetIn = passwordDigest.empty() || wire::AreSameSecret(passwordDigest, offeredDigest);
    // Only a hidden room's name and password let anyone in, so without both it is as if there were none.
    if (!info.isVisible && !isLetIn) return Refusal::NoSuchRoom;
    if (!info.isOpen) return Refusal::RoomClosed;
    if (info.playerCount >= info.maxPlayers) return Refusal::RoomFull;
    return isLetIn ? Refusal::None : Refusal::WrongPassword;
}

Rooms::Guest* Rooms::Find(PeerId peer) {
    const auto guest = guests.find(peer);
    return guest == guests.end() ? nullptr : &guest->second;
}

void Rooms::Admit(PeerId peer, const wire::Hello& hello) {
    // The region is a number chosen by the client, so one that matches no known region is refused
    // and the connection closed.
    if (!EnumFromInt<CloudRegionCode>(static_cast<int>(hello.region))) {
        Send(peer, wire::Refused{Refusal::BadRequest});
        transport.Close(peer);
        return;
    }
    // Guests that name no region share a realm with those that name eu.
    const CloudRegionCode region = hello.region == CloudRegionCode::none ? CloudRegionCode::eu : hello.region;
    const auto realm = realms.try_emplace({hello.application, hello.gameVersion, region}).first;
    // Remove counts down again and drops the realm at zero, so each peer must be admitted only
    // once before it is removed.
    ++realm->second.guestCount;
    Guest& guest = guests[peer] = {realm};
    // Only a token proves whom the id names.
    if (!hello.credentials.token.empty()) guest.player = hello.credentials.playerId;
    // A player who connects again takes over the debt that Remove kept, so a new connection does
    // not wipe out what the last one owes.
    if (const auto debt = listDebts.find(guest.player); debt != listDebts.end()) {
        guest.listAllowance.paidUntil = debt->second;
        listDebts.erase(debt);
    }
    Send(peer, wire::Welcome());
}

// The order matters: Leave needs the guest and its realm, the realm is found through the guest,
// and so the guest itself goes last. A peer that was never admitted is ignored.
void Rooms::Remove(PeerId peer) {
    Guest* guest = Find(peer);
    if (!guest) return;
    guest->Home().watchers.erase(peer);
    Leave(*guest);
    holding.erase(peer);
    if (!guest->player.empty() && guest->listAllowance.IsOwing(Stopwatch::now())) {
        Stopwatch::time_point& debt = listDebts[guest->player];
        // The same player may have been connected more than once, so the later of the two debts
        // counts.
        debt = std::max(debt, guest->listAllowance.paidUntil);
    }
    if (--guest->Home().guestCount == 0) realms.erase(guest->realm);
    guests.erase(peer);
}

// Held messages go first, then each realm whose interval has passed gets its batch.
void Rooms::Pump() {
    const Stopwatch::time_point now = Stopwatch::now();
    for (auto held = holding.begin(); held != holding.end();) {
        Guest& guest = guests.at(*held);
        Release(guest, *held, now);
        // A guest that left its room has nothing held any more but may still be in this set, and
        // is dropped from it here.
        held = guest.held.empty() ? holding.erase(held) : std::next(held);
    }
    for (auto& [key, realm] : realms) {
        if (now < realm.nextBatch) continue;
        // Counted from now and not from the last due time, so a late call does not cause several
        // batches in a row.
        realm.nextBatch = now + BatchInterval;
        SendBatch(realm, now);
    }
    ForgetListDebts(now);
}

bool Rooms::Handle(PeerId peer, const wire::WatchRoomList& /*message*/) {
    Guest* guest = Find(peer);
    if (!guest || guest->room) return true;
    // A watcher is sent every change, so asking again gets nothing: the whole list may be a megabyte.
    if (!guest->Home().watchers.insert(peer).second) return true;
    guest->needsWholeList = true;
    // If the guest owes too much, the mark stays set and SendBatch sends the list once the debt is
    // paid.
    if (guest->listAllowance.MayOwe(ListBurst, Stopwatch::now())) SendWholeList(*guest, peer, Stopwatch::now());
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::AskForCounts& /*message*/) {
    const Guest* guest = Find(peer);
    if (!guest) return true;
    const Realm& realm = guest->Home();
    int inRooms = 0;
    for (const Room& room : realm.rooms) inRooms += Count(room.members);
    // Those outside are the rest of the guests: with 10 guests and rooms of 4 and 2, the answer is
    // 6 in rooms, 4 outside and 2 rooms.
    Send(peer, ServiceCounts{inRooms, realm.guestCount - inRooms, Count(realm.rooms)});
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::CreateRoom& message) {
    Guest* guest = Find(peer);
    if (!guest) return true;
    if (guest->room) return false;
    Realm& realm = guest->Home();
    Room* holder = realm.Find(message.name);
    // Only a visible room keeps its name against a newcomer. A refusal because of a hidden one
    // would give away that it exists.
    const bool isTaken = holder && holder->info.isVisible;
    if (!IsSound(message) || isTaken || realm.rooms.size() >= MaxRoomsPerRealm) {
        Send(peer, wire::Refused{!IsSound(message) ? Refusal::BadRequest
                                 : isTaken         ? Refusal::NameTaken
                                                   : Refusal::ServerFull});
        return true;
    }
    // The hidden room stays for its members, but from now on the name leads to the new room.
    if (holder) holder->holdsName = false;
    const RoomOptions& options = message.options;
    const int size = options.maxPlayers == 0 ? MaxRoomSize : options.maxPlayers;
    // The room starts with no players, and Enter must follow at once, because Leave clears away
    // rooms without members. Adding to a list does not move the other rooms, so the pointers that
    // guests hold stay good.
    realm.rooms.push_back({{message.name, 0, size, options.isOpen, options.isVisible, options.customProperties},
                           options.propertiesForLobby,
                           message.passwordDigest});
    Enter(*guest, peer, realm.rooms.back());
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::JoinRoom& message) {
    Guest* guest = Find(peer);
    if (!guest) return true;
    if (guest->room) return false;
    std::list<Room>& rooms = guest->Home().rooms;
    Room* room = nullptr;
    // Without a name the guest gets the oldest listed room that is open, has a free place and
    // needs no password.
    if (message.name.empty()) {
        const auto open = std::find_if(rooms.begin(), rooms.end(),
                                       [](const Room& r) { return r.IsListed() && r.Check("") == Refusal::None; });
        room = open == rooms.end() ? nullptr : &*open;
    } else {
        room = guest->Home().Find(message.name);
    }
    const Refusal refusal = room ? room->Check(message.passwordDigest) : Refusal::NoSuchRoom;
    if (refusal == Refusal::None) {
        Enter(*guest, peer, *room);
    } else {
        Send(peer, wire::Refused{refusal});
    }
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::LeaveRoom& /*message*/) {
    Guest* guest = Find(peer);
    if (!guest) return true;
    Leave(*guest);
    // Sent even to a guest that was in no room.
    Send(peer, wire::LeftRoom());
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::ChangeProperties& message) {
    Guest* guest = Find(peer);
    if (!guest) return true;
    Room* room = guest->room;
    if (!room) return false;
    RoomProperties merged = message.changed;
    // Inserting skips keys that are already there, so the new values win: {a: 1, b: 2} changed by
    // {b: 3} becomes {b: 3, a: 1}.
    merged.insert(room->info.customProperties.begin(), room->info.customProperties.end());
    // The bound is on the merged result, and is tested before the room is touched, so a refused
    // change leaves no trace.
    if (SizeOf(merged) > MaxPropertyBytes) return false;
    room->info.customProperties = std::move(merged);
    room->Relist();
    SendToMembers(*room, message);
    Publish(guest->Home(), *room);
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::ChangeAccess& message) {
    Guest* guest = Find(peer);
    if (!guest) return true;
    Room* room = guest->room;
    if (!room) return false;
    room->info.isOpen = message.isOpen;
    const bool wasListed = room->IsListed();
    room->info.isVisible = message.isVisible;
    room->Relist();
    SendToMembers(*room, message);
    // A room that was not listed is not named to the watchers as one that is gone.
    if (wasListed || room->IsListed()) Publish(guest->Home(), *room);
    return true;
}

bool Rooms::Handle(PeerId peer, const wire::RoomEvent& message) {
    Guest* guest = Find(peer);
    if (!guest) return true;
    if (!guest->room) return false;
    std::vector<const Member*> receivers;
    for (const Member& member : guest->room->members) {
        // Actor 0 means everyone else in the room, and any other number just that member. An event
        // for a number that is not there goes to nobody and is no mistake.
        if (member.peer != peer && (message.actorId == 0 || message.actorId == member.actorId))
            receivers.push_back(&member);
    }
    // On the way out the actor number is that of the sender, taken from the guest and not from the
    // message, so no client can speak as another.
    return Deliver(receivers, wire::EncodeForClient(wire::RoomEvent{guest->actorId, message.code, message.content}),
                   peer);
}

// Expects a guest that is in no room and a room that has a free place; the callers check both.
void Rooms::Enter(Guest& guest, PeerId peer, Room& room) {
    guest.Home().watchers.erase(peer);
    guest.needsWholeList = false;
    guest.room = &room;
    // Numbers only go up, so one that has left is not confused with one that comes later.
    guest.actorId = ++room.lastActorId;
    // Sent before the newcomer is a member, so only the others hear of it. The newcomer learns its
    // number and the full list of actors from its own message below.
    SendToMembers(room, wire::ActorJoined{guest.actorId});
    room.members.push_back({peer, guest.actorId, &guest});
    room.info.playerCount = Count(room.members);
    room.Relist();

    wire::EnteredRoom entered{room.info, guest.actorId};
    for (const Member& member : room.members) entered.actors.push_back(member.actorId);
    Send(peer, entered);
    Publish(guest.Home(), room);
}

void Rooms::Leave(Guest& guest) {
    // The guest counts as outside from here on, and a second call does nothing.
    Room* room = std::exchange(guest.room, nullptr);
    if (!room) return;
    // What the room's members sent is of no use outside it.
    Forget(guest);
    // Members hold a pointer to their guest, so this entry must be gone before Remove erases the
    // guest. The one who leaves is also not told of its own leaving.
    std::erase_if(room->members, [&guest](const Member& member) { return member.guest == &guest; });
    room->info.playerCount = Count(room->members);
    room->Relist();
    SendToMembers(*room, wire::ActorLeft{guest.actorId});
    Publish(guest.Home(), *room);
    // Comes last because the room may be destroyed here, while the lines above still use it. Its
    // name has been noted by then if it was listed, and the next batch reports it as removed.
    guest.Home().rooms.remove_if([](const Room& r) { return r.members.empty(); });
}

void Rooms::Publish(Realm& realm, const Room& room) {
    if (!room.IsListed()) return;
    realm.wholeList.clear();
    // Only the name is noted, and SendBatch looks up how the room stands when it sends. Several
    // changes between two batches thus cost one entry.
    realm.changed.insert(room.info.name);
}

void Rooms::SendWholeList(Guest& guest, PeerId peer, Stopwatch::time_point now) {
    const std::string& list = guest.Home().WholeList();
    guest.needsWholeList = false;
    // Charged without a test, so the debt may pass the burst. The callers decide whether the guest
    // may have the list.
    guest.listAllowance.Charge(TimeFor(list.size(), ListBytesPerSecond), now);
    transport.Send(peer, list);
}

void Rooms::SendBatch(Realm& realm, Stopwatch::time_point now) {
    std::string changes;
    if (!realm.changed.empty()) {
        // The keys are views into the names of the rooms, which is sound because no room changes
        // while the batch is made.
        std::unordered_map<std::string_view, const Room*> listed;
        for (const Room& room : realm.rooms) {
            if (room.IsListed() && !room.members.empty()) listed.emplace(room.info.name, &room);
        }
        wire::RoomList batch;
        for (const std::string& name : realm.changed) {
            const auto room = listed.find(name);
            if (room == listed.end()) {
                batch.removed.push_back(name);
            } else {
                batch.rooms.push_back(room->second->listing);
            }
        }
        realm.changed.clear();
        changes = wire::EncodeForClient(batch);
    }
    std::vector<PeerId> changesTo;
    std::vector<PeerId> wholeListTo;
    for (const PeerId peer : realm.watchers) {
        Guest& guest = guests.at(peer);
        // A guest without room for the batch falls behind: one that owes 3 s cannot take a batch
        // of 64 kilobytes, which costs 2 s, within the burst of 4 s. It gets no more changes, pays
        // off its 3 s, and is then sent the whole list.
        if (!guest.needsWholeList && !changes.empty())
            guest.needsWholeList =
                !guest.listAllowance.Take(TimeFor(changes.size(), ListBytesPerSecond), ListBurst, now);
        if (!guest.needsWholeList && !changes.empty()) changesTo.push_back(peer);
        // The mark decides between the two groups, so no guest gets both the changes and the whole
        // list in one batch.
        if (guest.needsWholeList && !guest.listAllowance.IsOwing(now)) wholeListTo.push_back(peer);
    }
    if (!changesTo.empty()) transport.Send(changesTo, changes);
    if (wholeListTo.empty()) return;
    const std::string& list = realm.WholeList();
    for (const PeerId peer : wholeListTo) {
        Guest& guest = guests.at(peer);
        guest.needsWholeList = false;
        guest.listAllowance.Charge(TimeFor(list.size(), ListBytesPerSecond), now);
    }
    transport.Send(wholeListTo, list);
}

void Rooms::ForgetListDebts(Stopwatch::time_point now) {
    if (now < nextDebtSweep) return;
    nextDebtSweep = now + DebtSweepInterval;
    // A debt whose time has passed costs its player nothing any more, so forgetting it changes
    // nothing and keeps the map small.
    std::erase_if(listDebts, [now](const auto& debt) { return debt.second <= now; });
}

// Goes straight to the transport, past the inbox allowance and anything held for this peer.
void Rooms::Send(PeerId peer, const wire::ServerMessage& message) {
    transport.Send(peer, wire::EncodeForClient(message));
}

void Rooms::SendToMembers(const Room& room, const wire::ServerMessage& message) {
    std::vector<const Member*> receivers;
    for (const Member& member : room.members) receivers.push_back(&member);
    Deliver(receivers, wire::EncodeForClient(message), FromServer);
}

// Returns false only when a client's message would exceed its share with some receiver. This is
// tested before anything is sent, so a refused message reaches nobody.
bool Rooms::Deliver(std::span<const Member* const> receivers, std::string bytes, PeerId sender) {
    const bool isShared = sender != FromServer;
    if (isShared) {
        const bool isOverShare = std::any_of(receivers.begin(), receivers.end(), [&](const Member* member) {
            const auto held = member->guest->heldBytesFrom.find(sender);
            // A sender with nothing waiting at a receiver passes whatever the size of its message;
            // the bound applies once something of its own is already held there.
            return held != member->guest->heldBytesFrom.end() &&
                   held->second + bytes.size() > MaxHeldBytesFromOneSender;
        });
        if (isOverShare) return false;
    }
    const Stopwatch::time_point now = Stopwatch::now();
    const Stopwatch::duration cost = TimeFor(bytes.size(), InboxBytesPerSecond);
    std::vector<PeerId> sendNow;
    std::vector<Guest*> later;
    for (const Member* member : receivers) {
        Guest& guest = *member->guest;
        // A message may not overtake those already waiting, so even a small one joins the queue
        // while anything is held. The allowance is then not charged until Release.
        if (guest.held.empty() && guest.inboxAllowance.Take(cost, InboxBurst, now)) {
            sendNow.push_back(member->peer);
        } else {
            later.push_back(&guest);
            holding.insert(member->peer);
        }
    }
    if (!sendNow.empty()) transport.Send(sendNow, bytes);
    if (later.empty()) return true;
    // All receivers that must wait share one copy of the bytes. They are moved away here, so the
    // direct sending has to come first.
    const auto shared = std::make_shared<const std::string>(std::move(bytes));
    for (Guest* guest : later) {
        guest->held.push_back({shared, sender});
        // This sum must match what the sender has in the queue; Release subtracts the same sizes
        // again.
        guest->heldBytesFrom[sender] += shared->size();
    }
    return true;
}

void Rooms::Release(Guest& guest, PeerId peer, Stopwatch::time_point now) {
    while (!guest.held.empty()) {
        const Delivery& next = guest.held.front();
        // Stops at the first message that does not fit yet, so the order is kept. The rest waits
        // for the next Pump.
        if (!guest.inboxAllowance.Take(TimeFor(next.bytes->size(), InboxBytesPerSecond), InboxBurst, now)) return;
        transport.Send(peer, *next.bytes);
        const auto from = guest.heldBytesFrom.find(next.sender);
        if ((from->second -= next.bytes->size()) == 0) guest.heldBytesFrom.erase(from);
        // Must come last, since the lines above still refer to the front entry.
        guest.held.pop_front();
    }
}

// Queue and sums are cleared together, or a sender would go on being charged for bytes that no
// longer wait.
void Rooms::Forget(Guest& guest) {
    guest.held.clear();
    guest.heldBytesFrom.clear();
}

}  // namespace server
