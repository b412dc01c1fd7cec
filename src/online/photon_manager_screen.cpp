#include "online/photon_manager_screen.h"

#include "online/photon_multiplayer_api.h"
#include "online/room_properties.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/rooms/photon_handler.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"

namespace {

constexpr int TestPort = 1337;
constexpr float CountInterval = 1;

}  // namespace

void PhotonManagerScreen::ForEach(const std::function<void(PhotonMultiplayerAPI&)>& work) const {
    for (const OnlineData& entry : OnlineList) {
        const PhotonNetwork::PeerScope scope(entry.networkingPeer);
        if (entry.OnlineObj) work(*entry.OnlineObj);
    }
}

void PhotonManagerScreen::OnFrame() {
    const bool asksForCounts = Time::Real() >= nextCountTime;
    if (asksForCounts) nextCountTime = Time::Real() + CountInterval;
    LblInfo->text = "Disconnect";
    ForEach([this, asksForCounts](PhotonMultiplayerAPI&) {
        if (asksForCounts) PhotonNetwork::RequestCounts();
        if (PhotonHandler::Ins) PhotonHandler::Ins->DoFixedUpdate();
        if (!PhotonNetwork::IsConnected()) return;
        const ServiceCounts& counts = PhotonNetwork::Counts();
        LblInfo->text = fmt::format("PlayersInRoomsCount:{} PlayersOnMasterCount:{} RoomsCount:{} ",
                                    counts.playersInRooms, counts.playersOnMaster, counts.rooms);
    });
}

void PhotonManagerScreen::OnConnect() {
    const int count = ParseInt(InputNum->Value()).value_or(0);
    for (int i = 0; i < count; ++i) {
        const PhotonNetwork::Peer peer = PhotonNetwork::NewPeer();
        const PhotonNetwork::PeerScope scope(peer);
        auto* api = SceneObject::Create(fmt::format("Network Manager{}", i), ParObj)->Add<PhotonMultiplayerAPI>();
        OnlineList.push_back({peer, api});
        api->Initialize("Kordo Training Room");
        api->photonConnector()->Connect(InputAppID->Value(), "", CloudRegionCode::asia);
    }
}

void PhotonManagerScreen::OnCreateRoom() {
    ForEach([](PhotonMultiplayerAPI& api) {
        MatchCreationRequest request(TestPort, RandomRoomName(), DefaultMaxPlayers, true, "");
        request.roomOptions = PublishRoom({.StreamID = RandomDisplayName(), .Area = 1, .Quality = BestQuality});
        api.CreateMatch(request);
    });
    Log::Info("Creating Match...");
}

void PhotonManagerScreen::OnLeaveRoom() { ForEach(&PhotonMultiplayerAPI::DisconnectFromMatch); }

void PhotonManagerScreen::OnDisconnect() {
    ForEach([](PhotonMultiplayerAPI& api) {
        api.photonConnector()->Disconnect();
        api.Object().Destroy();
    });
    OnlineList.clear();
}
