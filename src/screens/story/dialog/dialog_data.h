/// The pages of a conversation.
#pragma once

#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"
#include "platform/math/vector.h"

KORDO_ENUM(DialogAction, None, SetCharacterSprite, OffSet, CreateObj, PlaySFX);

/// What one of the two pictures does on a page. Indexes point into the conversation's BaseDialogAsset, and delays are
/// in seconds.
struct DialogActionData {
    bool displayCharacter = true;
    int characterSpriteIndex = -1;
    /// From where the picture started.
    Vector3 offSet{0};
    float delayCreateObj = 0;
    int ObjIndex = -1;
    Vector3 ObjOffSet{0};
    int SFXIndex = -1;
    float delayPlaySFX = 0;
    std::vector<DialogAction> actions;
    KORDO_FIELDS(displayCharacter, characterSpriteIndex, offSet, delayCreateObj, ObjIndex, ObjOffSet, SFXIndex,
                 delayPlaySFX, actions)
};

struct DialogData {
    DialogActionData rightCharacterAction, leftCharacterAction;
    /// Whether the text box is shown.
    bool dialogDisplay = true;
    /// Rows of the text table.
    int characterNameID = 0;
    int dialogID = 0;
    KORDO_FIELDS(rightCharacterAction, leftCharacterAction, dialogDisplay, characterNameID, dialogID)
};
