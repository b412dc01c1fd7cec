/// A developer's panel for loading the room service: it opens many connections from this one process, lets each make a
/// room, and shows the service's counts.
#pragma once

#include <vector>

#include "platform/rooms/photon_network.h"
#include "platform/scene/scene_object.h"

class InputField;
class PhotonMultiplayerAPI;
class Text;

class PhotonManagerScreen : public Component {
public:
    Handle<InputField> InputAppID, InputNum;
    /// The parent of the connections' objects.
    Handle<SceneObject> ParObj;
    Handle<Text> LblInfo;
    KORDO_FIELDS(InputAppID, InputNum, ParObj, LblInfo)

    void OnConnect();
    void OnCreateRoom();
    void OnLeaveRoom();
    void OnDisconnect();

    void OnFrame() override;

private:
    struct OnlineData {
        PhotonNetwork::Peer networkingPeer;
        Handle<PhotonMultiplayerAPI> OnlineObj;
    };

    /// Runs the work for each connection in turn, with the room client pointed at it.
    void ForEach(const std::function<void(PhotonMultiplayerAPI&)>& work) const;

    std::vector<OnlineData> OnlineList;
    /// Real time at which the service is next asked for its counts.
    float nextCountTime = 0;
};
