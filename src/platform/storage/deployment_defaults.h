/// The asset that holds the deployment settings' defaults: any tree of maps.
#pragma once

#include "platform/content/reader.h"

class DeploymentDefaults : public Asset {
public:
    Node settings;

    void ReadFrom(const Node& node, Reader& /*reader*/) { settings = node; }
};
