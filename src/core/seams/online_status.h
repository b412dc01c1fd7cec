/// What the folders below online may ask about the room without depending on it. Online installs its answers as soon
/// as its state exists; until then every answer is that of a player who has never been online.
#pragma once

class OnlineStatus {
public:
    /// Indexes 0 and 1 of a room fight; the others wait or watch.
    static constexpr int FighterCount = 2;
    static constexpr bool IsFighterSlot(int index) { return index >= 0 && index < FighterCount; }

    /// Inside a room, and fighting in or watching its match.
    virtual bool isConnected() const = 0;
    /// The local participant has one of the room's fighter slots.
    virtual bool IsFighter() const = 0;
    /// This spectator is catching up, and plays no sound effects.
    virtual bool IsMute() const = 0;
    /// The local participant's index in the room, or -1.
    virtual int PlayerNum() const = 0;
    /// A host keeps a room open behind the main menu.
    virtual bool IsHaveRoom() const = 0;

protected:
    OnlineStatus() = default;
    ~OnlineStatus() = default;
    OnlineStatus(const OnlineStatus&) = default;
    OnlineStatus& operator=(const OnlineStatus&) = default;
};

namespace Kordo {

const OnlineStatus& Online();
/// The answers stay installed for the rest of the run.
void InstallOnlineStatus(const OnlineStatus& status);

}  // namespace Kordo
