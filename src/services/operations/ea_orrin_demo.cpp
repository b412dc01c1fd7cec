/*
 * Connects the game to the wrappers in operate.h, passing them settings or the text of input
 * fields and taking answers through small listener objects that hold no reference to the
 * component. Starting the service may take two passes: DoInitSDK makes the first, which may only
 * ask for a permission, and the focus handler makes the second. CouldInit has to be set before
 * either does anything, and InitedSDK stops both afterwards.
 */
#include "services/operations/ea_orrin_demo.h"

#include <algorithm>

#include "input/mapping/keyvane.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/devices/devices.h"
#include "platform/scene/scenes.h"
#include "platform/storage/deployment.h"
#include "platform/ui/widgets/input_field.h"
#include "services/operations/operate.h"

using namespace cn::morvane::operate;

namespace {

constexpr char StoragePermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr int Landscape = 0;

struct InitListener final : ExclusiveAgent::OnInitGlobalListener {
    void OnInitFinished() override { EaOrrinDemo::ToastAndLog("initialised"); }
    void OnActivationState(int, const std::string& msg) override { EaOrrinDemo::ToastAndLog(msg); }
};

struct OnQuitGameListenerImpl final : OperateCenter::OnQuitGameListener {
    void OnQuitGame(bool shouldQuit) override {
        if (shouldQuit) Application::Quit();
    }
};

// Second half of Action: once the service has answered Support for a key, this performs that key.
// The key is copied because the answer can come after the caller has returned.
struct OperateActionListener final : OpeResultListener {
    explicit OperateActionListener(std::string key) : Key(std::move(key)) {}
    void OnResult(int, const std::string&) override {
        // Perform runs inside the argument, so the action takes place even though ToastAndLog
        // discards its text. Deleting this as a mere log line would delete the action.
        EaOrrinDemo::ToastAndLog(std::to_string(OperateAction::Perform(Key)));
    }
    std::string Key;
};

struct CodeListener final : OpeResultListener {
    void OnResult(int, const std::string& msg) override { EaOrrinDemo::ToastAndLog(msg); }
};
using UseActivityCodeListener = CodeListener;
using UseGiftCodeListener = CodeListener;

const InputField* FindField(const char* name) {
    const SceneObject* object = SceneObject::Find(name);
    const InputField* field = object ? object->Get<InputField>() : nullptr;
    if (!field) Log::Warning("There is no input field {}.", name);
    return field;
}

/// A page in front of the game, a wait for a key to bind, or a text field in use keeps the back key for itself.
bool IsBackKeyTaken() {
    const std::vector<InputField*> fields = Scenes::FindAll<InputField>();
    return Devices::IsStepMuted() || Keyvane::scanning ||
           std::any_of(fields.begin(), fields.end(), [](const InputField* field) { return field->IsFocused(); });
}

}  // namespace

void EaOrrinDemo::OnCreate() {
    Instance = this;
    // Acts on the whole scene object, so the ad entry that LaunchServices puts on the same object
    // is kept too.
    Object().KeepAcrossScenes();
    OrrinAndroid::GetOrrinActivity().OnFocus.Subscribe(this, &EaOrrinDemo::OnApplicationFocus);
}

void EaOrrinDemo::OnFrame() {
    if (!Devices::Frame().KeyDown(KeyCode::Escape) || IsBackKeyTaken()) return;
    // Nothing quits here. The service is asked, and the listener quits the game only if the answer
    // is true.
    OperateCenter::GetInstance().ShouldQuitGame(std::make_shared<OnQuitGameListenerImpl>());
}

void EaOrrinDemo::OnApplicationFocus(bool hasFocus) {
    // Makes the second attempt after the permission request has taken the focus away. Without
    // CouldInit, merely returning to the game would start the service before the player has
    // agreed.
    if (hasFocus && !InitedSDK && CouldInit) InitSDK();
}

void EaOrrinDemo::DoInitSDK() {
    if (InitedSDK || !CouldInit) return;
    InitSDK();
    // Runs even when InitSDK has only asked for the permission, so the handler is already
    // registered when the focus path, which does not call this, starts the service.
    FixBlackScreenHelper::FixBlackScreen();
}

void EaOrrinDemo::InitSDK() {
    // Asks at most once. The first call without the permission sets the flag and returns; on the
    // second the flag is set, so the condition fails and the service starts whether or not the
    // permission was granted.
    if (!RequestedPermission && !Host::HasPermission(StoragePermission)) {
        RequestedPermission = true;
        return Host::RequestPermission(StoragePermission);
    }
    const OperateConfig config = OperateConfig::Builder()
                                     .SetGameKey(Deployment::Text("operations.gameKey"))
                                     .SetDebugEnabled(false)
                                     .SetOrientation(Landscape)
                                     .SetPopLogoStyle(OperateConfig::PopLogoStyle::POPLOGOSTYLE_ONE)
                                     .SetPopWinPosition(OperateConfig::PopWinPosition::POS_TOP)
                                     .CompatNotch(true)
                                     .Build();
    ExclusiveAgent::Init(config, std::make_shared<InitListener>());
    // Means that the start was handed over, not that it has finished, which the listener hears of
    // separately. It keeps a later focus change from starting the service again.
    InitedSDK = true;
}

void EaOrrinDemo::DoOpenGameHub() { Action(Deployment::Text("operations.gameHub")); }
void EaOrrinDemo::DoOpenGameDetail() { Action(Deployment::Text("operations.gameDetail")); }

void EaOrrinDemo::Action(const std::string& key) {
    OperateAction::Support(key, std::make_shared<OperateActionListener>(key));
}

void EaOrrinDemo::ActOnField(const char* fieldName) {
    if (const InputField* field = FindField(fieldName)) Action(field->Value());
}

void EaOrrinDemo::DoOpenActivityDetail() { ActOnField("IpfActivityDetailKey"); }
void EaOrrinDemo::DoOpenGiftDetail() { ActOnField("IpfGiftDetailKey"); }
void EaOrrinDemo::DoOperateAction() { ActOnField("IpfOperateActionKey"); }

void EaOrrinDemo::DoUseActivityCode() {
    const InputField* id = FindField("IpfUseActivityId");
    const InputField* code = FindField("IpfUseActivityCode");
    // Tested only after both lookups, so if both fields are missing, both are named in the log.
    if (!id || !code) return;
    ExclusiveAgent::UseActivityCode(id->Value(), code->Value(), std::make_shared<UseActivityCodeListener>());
}

void EaOrrinDemo::DoUseGiftCode() {
    const InputField* id = FindField("IpfUseGiftId");
    const InputField* code = FindField("IpfUseGiftCode");
    if (!id || !code) return;
    ExclusiveAgent::UseGiftCode(id->Value(), code->Value(), std::make_shared<UseGiftCodeListener>());
}
