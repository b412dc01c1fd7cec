/*
 * Carries typed command lines from the panel's input field to GMTool, and lists the matching
 * command names as the text changes. GMCommandCreator registers the sample commands when asked to,
 * copies the panel onto the canvas from its frame callback and then holds it in front. Panel and
 * creator share no list of commands: both go through the one GMTool instance.
 */
#include "foundation/debug/console.h"

#include "foundation/debug/canvas_placement.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace {

constexpr Vector2 PanelPosition{357, -88};
constexpr Vector3 UnfoldedSwitchPosition{354, 49, 0};
constexpr Vector3 CollapsedSwitchPosition{-299, 49, 0};

}  // namespace

std::vector<LevelCommandAttribute<LevelGMCommand>> LevelGMCommand::Commands() {
    return {{{"CommandTest", &LevelGMCommand::CommandTest}, {"Parameter_str", "Parameter_int"}},
            {{"CmdTestEmptyParam", &LevelGMCommand::CmdTestEmptyParam}, {}}};
}

std::vector<GMMethodAttribute<Script>> Script::Commands() {
    return {{"ShowDebug", &Script::ShowDebug}, {"KillAllEnemy", &Script::KillAllEnemy}};
}

bool Script::ShowDebug(const CommandParameters& parameters) {
    Log::Info("Handle ShowDebug");
    // The command name is already cut off here: "ShowDebug a 7" logs a as parameter 0 and 7 as
    // parameter 1.
    for (int i = 0; i < Count(parameters); ++i) Log::Info("Parameters {} :{}", i, parameters[i]);
    return true;
}

bool Script::KillAllEnemy(const CommandParameters&) {
    Log::Info("Handle KillAllEnemy");
    return true;
}

void GMCommandUI::OnCreate() {
    if (InputText) InputText->onValueChanged.Subscribe(this, &GMCommandUI::ListCommands);
    if (HandleBtn) HandleBtn->onClick.Subscribe(this, &GMCommandUI::RunTypedCommand);
    if (SwitchBtn) SwitchBtn->onClick.Subscribe(this, &GMCommandUI::Toggle);
}

// The switch button stays active in both states, since it is the player's way to unfold a
// collapsed panel.
void GMCommandUI::OnSwitchBtn(bool IsShow) {
    m_Disable = !IsShow;
    for (const Component* row : std::initializer_list<const Component*>{InputText, CommandContent, HandleBtn}) {
        if (row) row->Object().SetActive(IsShow);
    }
    if (!SwitchBtn) return;
    SwitchBtn->Object().SetLocalPosition(IsShow ? UnfoldedSwitchPosition : CollapsedSwitchPosition);
    if (Text* label = SwitchBtn->Object().GetInChildren<Text>()) label->text = IsShow ? "<<" : ">>";
}

void GMCommandUI::RunTypedCommand() {
    if (!m_Disable && InputText) GMTool::Instance().HandleCommand(InputText->Value());
}

void GMCommandUI::ListCommands(const std::string& search) {
    if (CommandContent) CommandContent->text = Join(GMTool::Instance().AvailableCommands(search), ",");
}

void GMCommandCreator::OnCreate() {
    // GMTool keeps a bare pointer to this member, which is why OnDestroy takes the commands out
    // again.
    if (RegisterCommandOnAwake) GMTool::Instance().RegisterClass(&m_LvGMCmd);
    if (CreateControlPanel) SceneObject::Create("GMCmdControlPanel")->Add<GMCommandControlPanel>()->Creator = this;
}

void GMCommandCreator::OnFrame() {
    // Repeated in each frame, because objects added to the canvas later would otherwise come after
    // the panel and cover it.
    if (m_GMUIInstance) m_GMUIInstance->Object().SetSiblingIndex(std::numeric_limits<int>::max());
    if (m_IsCreate || !CreateOnStart || !UITool) return;
    const SceneObject* panel = InstantiateOnCanvas(UITool->Object(), PanelPosition);
    // Without a canvas m_IsCreate stays false, so the next frame tries again.
    if (!panel) return;
    m_GMUIInstance = panel->Get<GMCommandUI>();
    if (HideUIOnAwake) m_GMUIInstance->OnSwitchBtn(false);
    m_IsCreate = true;
}
