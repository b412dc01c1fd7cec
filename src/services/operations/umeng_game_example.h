/// Starts analytics, with the deployment settings under "analytics".
#pragma once

#include "platform/scene/component.h"
#include "platform/sdk/analytics.h"
#include "platform/storage/deployment.h"

class UmengGameExample : public Component {
public:
    static void DoInitUmengGame() {
        Analytics::Start(Deployment::Text("analytics.appKey"), Deployment::Text("analytics.channel"));
    }
};
