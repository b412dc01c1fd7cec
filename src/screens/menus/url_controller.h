/// Serves the menu buttons that open web pages or the publisher's pages.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class URLController : public Component {
public:
    /// The deployment settings that hold the addresses.
    std::vector<std::string> _Urls;
    /// Steps left until links work, so that a tap meant for the previous screen opens nothing.
    int EnableUrlDelayTime = 50;
    KORDO_FIELDS(_Urls, EnableUrlDelayTime)

    void DoLinkUrl(int index);
    void OpenGameHub();
    void OpenGameDetail();

    void OnFixedStep() override;

private:
    bool doEnableUrl = false;
};
