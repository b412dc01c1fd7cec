/// The operations bridge: starts the publisher's service once the player has agreed, opens its quit dialog on the back
/// key, and opens its pages. It outlives scene loads. Its keys are the deployment settings under "operations".
#pragma once

#include <string>

#include "platform/scene/component.h"

class EaOrrinDemo : public Component {
public:
    static inline Handle<EaOrrinDemo> Instance;

    bool InitedSDK = false;
    bool RequestedPermission = false;
    /// Until the title screen sets it, nothing starts the service.
    bool CouldInit = false;

    void DoInitSDK();
    /// Without the storage permission the first call only asks for it; the service starts when the focus returns.
    void InitSDK();

    void DoOpenGameHub();
    void DoOpenGameDetail();
    void Action(const std::string& key);

    /// These read their keys and codes from input fields in the scene, for trying the service by hand.
    void DoOpenActivityDetail();
    void DoOpenGiftDetail();
    void DoOperateAction();
    void DoUseActivityCode();
    void DoUseGiftCode();

    /// Toasts are switched off.
    static void ToastAndLog(const std::string& /*text*/) {}

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnApplicationFocus(bool hasFocus);
    void ActOnField(const char* fieldName);
};
