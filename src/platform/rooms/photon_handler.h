/// The room client's pump. The game works it from its fixed step, so that traffic lines up with the fight's frames.
/// Nothing moves while the queue is paused (PhotonNetwork::LoadingStart).
#pragma once

#include "platform/scene/component.h"

class PhotonHandler : public Component {
public:
    /// Null until the client first connects; from then on it outlives scenes.
    static inline Handle<PhotonHandler> Ins;

    /// Dispatches what has arrived, until a callback pauses the queue.
    void DoRevUpdate();
    /// Sends what is queued.
    void DoSendUpdate();
    void DoFixedUpdate();

    void OnCreate() override { Ins = this; }
    /// Leaves the service without any further callback.
    void OnDestroy() override;
};
