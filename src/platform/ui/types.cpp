/*
 * Binds the toolkit's classes and a few of their methods to the names that content uses for them,
 * and converts `WiredCalls` from and to content nodes. `RegisterUiTypes` fills the table it is
 * given and keeps no state of its own.
 */
#include "platform/ui/types.h"

#include "platform/content/type_table.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/decoration.h"
#include "platform/ui/gui.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/text/font.h"
#include "platform/ui/video_player.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

// The node stands for `calls` itself, with no field name around it. `ToNode` writes the same form,
// so the two must change together.
void WiredCalls::ReadFrom(const Node& node, Reader& reader) { Read(calls, node, reader); }

Node WiredCalls::ToNode() const { return Write(calls); }

void RegisterUiTypes(TypeTable& types) {
    types.AddAsset<FontFace>("FontFace");
    types.AddAsset<Font>("Font");

    // The string is what content depends on, and it need not match the class: `UiRect` is known as
    // `Rect`. A class can be renamed freely, its string only along with the content.
    types.AddComponent<UiRect>("Rect");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasScaler>("CanvasScaler");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<Mask>("Mask");
    types.AddComponent<RowLayout>("RowLayout");
    types.AddComponent<Image>("Image");
    types.AddComponent<Text>("Text");
    types.AddComponent<ScreenText>("ScreenText");
    types.AddComponent<VideoPlayer>("VideoPlayer");

    types.AddComponent<Entrance>("Entrance");
    types.AddComponent<Pulse>("Pulse");
    types.AddComponent<Drift>("Drift");
    types.AddComponent<Highlight>("Highlight");

    types.AddComponent<EventSystem>("EventSystem");
    types.AddComponent<EventTrigger>("EventTrigger");
    types.AddComponent<GraphicRaycaster>("GraphicRaycaster");
    types.AddComponent<StandaloneInputModule>("StandaloneInputModule");
    types.AddComponent<Selectable>("Selectable");
    types.AddComponent<Button>("Button");
    types.AddComponent<Toggle>("Toggle");
    types.AddComponent<ToggleGroup>("ToggleGroup");
    types.AddComponent<Slider>("Slider");
    types.AddComponent<Dropdown>("Dropdown");
    types.AddComponent<InputField>("InputField");
    types.AddComponent<ScrollView>("ScrollView");

    // Operations run the same methods as code does, with their checks: `Click` does nothing on a
    // button that is not interactable, and `Skip` fires `onEnd` only if the video has not ended
    // yet.
    types.AddOperation("Click", &Button::Click);
    types.AddOperation("SetOn", &Toggle::SetOn);
    types.AddOperation("Replay", &Entrance::Replay);
    types.AddOperation("Skip", &VideoPlayer::Skip);
}
