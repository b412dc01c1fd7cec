/// The room service: room lists, rooms, and the relay of their events.
#pragma once

#include <chrono>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "platform/wire/messages.h"
#include "platform/wire/transport.h"

namespace server {

using wire::PeerId;

class Rooms {
public:
    using Stopwatch = std::chrono::steady_clock;

    explicit Rooms(wire::Transport& transport) : transport(transport) {}

    /// For a peer whose credentials were checked. One that asks for a region that does not exist is refused.
    void Admit(PeerId peer, const wire::Hello& hello);
    void Remove(PeerId peer);
    /// Sends what waits for its time: batches of list changes, fresh lists, and what members were held back for.
    /// Often, at least every few tens of milliseconds.
    void Pump();

    /// Each gives false for a message that no honest client sends.
    bool Handle(PeerId peer, const wire::WatchRoomList& message);
    bool Handle(PeerId peer, const wire::CreateRoom& message);
    bool Handle(PeerId peer, const wire::JoinRoom& message);
    bool Handle(PeerId peer, const wire::LeaveRoom& message);
    bool Handle(PeerId peer, const wire::ChangeProperties& message);
    bool Handle(PeerId peer, const wire::ChangeAccess& message);
    bool Handle(PeerId peer, const wire::RoomEvent& message);
    bool Handle(PeerId peer, const wire::AskForCounts& message);
    bool Handle(PeerId /*peer*/, const auto& /*message*/) { return false; }

private:
    /// Bytes at a steady rate after a burst: what is taken moves the debt into the future.
    struct Allowance {
        Stopwatch::time_point paidUntil;

        bool IsOwing(Stopwatch::time_point now) const { return paidUntil > now; }
        bool MayOwe(Stopwatch::duration burst, Stopwatch::time_point now) const { return paidUntil <= now + burst; }
        /// Takes the cost if the debt then stays within the burst. Whatever owes nothing takes any cost.
        bool Take(Stopwatch::duration cost, Stopwatch::duration burst, Stopwatch::time_point now);
        void Charge(Stopwatch::duration cost, Stopwatch::time_point now) {
            paidUntil = std::max(paidUntil, now) + cost;
        }
    };
    struct Guest;
    struct Member {
        PeerId peer;
        int actorId;
        Guest* guest;
    };
    struct Room {
        RoomInfo info;
        std::vector<std::string> listedProperties;
        std::string passwordDigest;
        /// Oldest first.
        std::vector<Member> members;
        int lastActorId = 0;
        /// `info` with only the listed properties, made again whenever `info` changes.
        RoomInfo listing;
        /// Whether it may be found by its name. A hidden room gives its name up to a new room that asks for it, so
        /// that asking for a name tells nobody whether a hidden room has it.
        bool holdsName = true;

        void Relist();
        bool IsListed() const { return info.isVisible && holdsName; }
        wire::Refusal Check(const std::string& offeredDigest) const;
    };
    /// The rooms of one application, game version and region.
    struct Realm {
        std::list<Room> rooms;
        std::set<PeerId> watchers;
        int guestCount = 0;
        /// The whole list of the rooms that it shows, as sent; empty once a room in it has changed.
        std::string wholeList;
        /// Listed rooms that changed since the last batch went to the watchers.
        std::set<std::string> changed;
        Stopwatch::time_point nextBatch;

        const std::string& WholeList();
        Room* Find(const std::string& name);
    };
    using Realms = std::map<std::tuple<std::string, std::string, CloudRegionCode>, Realm>;
    /// A message for one member, with the peer whose share it counts against (none for the server's own).
    struct Delivery {
        std::shared_ptr<const std::string> bytes;
        PeerId sender;
    };
    struct Guest {
        Realms::iterator realm;
        Room* room = nullptr;
        int actorId = 0;
        /// Whom the token names; empty without one.
        std::string player;
        /// What the room list may send this guest, whether it watches or comes back to watch.
        Allowance listAllowance;
        /// It watches, and the next thing it is sent of the list is the whole list.
        bool needsWholeList = false;
        /// What the members of its room may send it, shared among them all.
        Allowance inboxAllowance;
        /// Messages for it beyond its allowance, oldest first; all later ones wait behind them.
        std::deque<Delivery> held;
        std::map<PeerId, std::size_t> heldBytesFrom;

        Realm& Home() const { return realm->second; }
    };

    Guest* Find(PeerId peer);
    void Enter(Guest& guest, PeerId peer, Room& room);
    void Leave(Guest& guest);
    /// The room's place in the list has changed, and the watchers will be told.
    static void Publish(Realm& realm, const Room& room);
    void SendWholeList(Guest& guest, PeerId peer, Stopwatch::time_point now);
    void SendBatch(Realm& realm, Stopwatch::time_point now);
    void ForgetListDebts(Stopwatch::time_point now);
    void Send(PeerId peer, const wire::ServerMessage& message);
    void SendToMembers(const Room& room, const wire::ServerMessage& message);
    /// Sends now to whoever may take it now, and holds it back for the others. False, and nothing sent, when the
    /// sender already has more than its share waiting for one of them.
    bool Deliver(std::span<const Member* const> receivers, std::string bytes, PeerId sender);
    void Release(Guest& guest, PeerId peer, Stopwatch::time_point now);
    static void Forget(Guest& guest);

    wire::Transport& transport;
    Realms realms;
    std::map<PeerId, Guest> guests;
    /// Guests with messages held back for them.
    std::set<PeerId> holding;
    /// Players who left while their list traffic was still in debt, so that coming back does not clear it.
    std::map<std::string, Stopwatch::time_point> listDebts;
    Stopwatch::time_point nextDebtSweep;
};

}  // namespace server
