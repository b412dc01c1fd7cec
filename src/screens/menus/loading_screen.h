/// Covers the load of the full configuration: a progress bar over pictures that slowly grow and give way to the next.
#pragma once

#include "input/ui/kordo_screen.h"
#include "platform/math/color.h"

class UiRect;

class LoadingScreen : public KordoScreen {
public:
    /// The bar, the picture, and the black that covers a change of picture.
    Handle<Image> imgRate, imgBG, imgBG2;
    /// What grows; by default the whole screen.
    Handle<UiRect> MyTrans;
    KORDO_FIELDS_WITH_BASE(KordoScreen, imgRate, imgBG, imgBG2, MyTrans)

    void OnCreate() override;
    void OnHide() override { IsStart = false; }
    void OnFixedStep() override;
    void OnLateFrame() override;

private:
    void SetBackground();

    bool IsStart = false;
    /// The bar starts empty whatever had been loaded by then.
    float FStartProgress = 0;
    /// Game time of the last change of picture, or of the start of one.
    float FChgBGTime = 0;
    /// Step time that the drawing has not yet caught up with.
    float accumulatedTime = 0;
    bool IsBlacking = false;
    float blackness = 0;
    Vector2 FSizeDelta{0};
    /// Growth per second.
    Vector2 FAddSizeDelta{0};
};

/// Makes the text beside it pulse.
class LoadingEffect : public Component {
public:
    Color TxtColor = Color::White();
    KORDO_FIELDS(TxtColor)

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<Text> TxtShow;
    float FSTime = 0;
};
