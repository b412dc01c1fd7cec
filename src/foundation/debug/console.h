/// The developer's command panel, with two classes of sample commands.
#pragma once

#include "foundation/gm_tool.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

class Button;
class InputField;
class Text;

class LevelGMCommand {
public:
    static std::vector<LevelCommandAttribute<LevelGMCommand>> Commands();

    bool CommandTest(const CommandParameters&) { return true; }
    bool CmdTestEmptyParam(const CommandParameters&) { return true; }
};

/// Registers its commands when it starts.
class Script : public Component {
public:
    static std::vector<GMMethodAttribute<Script>> Commands();

    bool ShowDebug(const CommandParameters& parameters);
    bool KillAllEnemy(const CommandParameters& parameters);

    void OnStart() override { GMTool::Instance().RegisterClass(this); }
};

/// The panel. It starts switched off, and takes every command with it when it goes, the animation events' too: keep
/// it out of stages.
class GMCommandUI : public Component {
public:
    Handle<InputField> InputText;
    Handle<Text> CommandContent;
    Handle<Button> HandleBtn;
    Handle<Button> SwitchBtn;
    KORDO_FIELDS(InputText, CommandContent, HandleBtn, SwitchBtn)

    /// Unfolds or collapses the panel. A collapsed one runs no commands.
    void OnSwitchBtn(bool IsShow);

    void OnCreate() override;
    void OnStart() override { Object().SetActive(false); }
    void OnDestroy() override { GMTool::Instance().UnRigisterAllClasses(); }

private:
    void Toggle() { OnSwitchBtn(m_Disable); }
    void RunTypedCommand();
    void ListCommands(const std::string& search);

    bool m_Disable = true;
};

/// Puts the panel on the scene's canvas and keeps it on top.
class GMCommandCreator : public Component {
public:
    bool CreateOnStart = false;
    bool HideUIOnAwake = false;
    bool RegisterCommandOnAwake = false;
    bool CreateControlPanel = false;
    Template<GMCommandUI> UITool;
    KORDO_FIELDS(CreateOnStart, HideUIOnAwake, RegisterCommandOnAwake, CreateControlPanel, UITool)

    LevelGMCommand& LvGMCmd() { return m_LvGMCmd; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { GMTool::Instance().UnRigisterClass(&m_LvGMCmd); }

private:
    bool m_IsCreate = false;
    Handle<GMCommandUI> m_GMUIInstance;
    LevelGMCommand m_LvGMCmd;
};

/// Marks the object by which the creator can be found.
class GMCommandControlPanel : public Component {
public:
    Handle<GMCommandCreator> Creator;
};
