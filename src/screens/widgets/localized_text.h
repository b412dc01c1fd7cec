/// Keeps the text beside it on a row of the text table, also when the language changes.
#pragma once

#include "platform/scene/component.h"

class LocalizedText : public Component {
public:
    /// With 0, or a row without a text, the authored text stays. Code may change it at any time.
    int id = 0;
    KORDO_FIELDS(id)

    void OnEnable() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    void Refresh();

    int shownId = 0;
    int shownLanguage = -1;
};
