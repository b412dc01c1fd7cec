/// What the character selection shows of one player.
#pragma once

#include "platform/content/asset.h"
#include "platform/scene/scene_object.h"

class Animator;
class CharacterInfo;
class FighterPreview;
class Image;
class Text;
class Texture;

struct SelectionSide {
    /// The first hover, held within the grid.
    int defaultCharacter = 0;
    Handle<Text> name;
    Handle<SceneObject> nameBack;
    Handle<Image> portrait, bigPicture;
    Handle<FighterPreview> preview;
    /// Shown while the side has no fighter to show.
    Handle<SceneObject> unknownObj;
    /// The cursor, with the flags "IsHidden" and "IsSelected", and a tag that goes with it.
    Handle<Animator> hud;
    Handle<SceneObject> hudTag;
    /// The tag's picture on a side that the computer plays.
    Ref<Texture> comSprite;
    /// Shown on a fighter who can be chosen, and on one who has yet to be earned.
    Handle<SceneObject> scuccessBtn, lockUI;
    /// Shown while the colour panel has the player's device.
    Handle<SceneObject> colorFocus;
    /// Online: the participant's name, and what stands in for a peer until its choice arrives.
    Handle<Text> playerText;
    Handle<SceneObject> waitObj;
    KORDO_FIELDS(defaultCharacter, name, nameBack, portrait, bigPicture, preview, unknownObj, hud, hudTag, comSprite,
                 scuccessBtn, lockUI, colorFocus, playerText, waitObj)

    /// The grid slot on which the cursor was last drawn.
    int tempHoverIndex = 0;
    bool hasGreeted = false;

    void ShowCharacter(const CharacterInfo& character, bool withPortrait) const;
    void HideCursor() const;
    void ShowComputerTag() const;
};
