/// A message over the main menu that either player closes with confirm.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class DefaultMainMenuScreen;
class Text;

class GameOpeningMsg : public Component {
public:
    Handle<Text> _MsgUI;
    /// Replacements for the text table's message, in the order of its languages. The fifth is shown for the fifth.
    std::string _msgChnT, _msgChnS, _msgEn, _msgJp, _msgFr;
    /// There is a replacement for the interface language.
    bool isInitMsg = false;
    /// Keeps the text table's message all the same.
    bool TestDefaultMsg = false;
    Ref<AudioClip> confirmSound;
    KORDO_FIELDS(_MsgUI, _msgChnT, _msgChnS, _msgEn, _msgJp, _msgFr, isInitMsg, TestDefaultMsg, confirmSound)

    void SetMsgChnT(std::string text) { SetMessage(_msgChnT, std::move(text)); }
    void SetMsgChnS(std::string text) { SetMessage(_msgChnS, std::move(text)); }
    void SetMsgEn(std::string text) { SetMessage(_msgEn, std::move(text)); }
    void SetMsgJp(std::string text) { SetMessage(_msgJp, std::move(text)); }
    void SetMsgFr(std::string text) { SetMessage(_msgFr, std::move(text)); }

    void DoOpenOpeningMsg(DefaultMainMenuScreen* menu);
    void ConfirmBtnDown();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine ShowTextSoon();
    void SetMessage(std::string& message, std::string text);
    const std::string* Replacement() const;

    Handle<DefaultMainMenuScreen> _menuScreen;
    bool MsgSetDone = false;
};
