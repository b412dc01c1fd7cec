/// The immediate-mode GUI: overlays and developer forms that are described anew in every frame, above the canvases
/// but for those from `Canvas::InFrontOfGui` on.
/// Rectangles are window pixels with y down from the top-left corner.
#pragma once

#include <string>

#include "platform/content/asset.h"
#include "platform/math/color.h"
#include "platform/ui/ui_rect.h"

class DrawList;
class Texture;

struct GuiStyle {
    /// Stretched over the rectangle, multiplied by `backgroundColor`.
    Ref<Texture> background;
    Color backgroundColor = Color::Clear();
    Color textColor = Color::White();
    float fontSize = 18;
    Anchor alignment = Anchor::TopLeft;
    bool bold = false;
    bool richText = false;
    bool wrap = false;
};

/// A component that draws with the functions of `Gui`. OnGui runs once per frame, also headless. Overrides of
/// OnEnable and OnDisable call these.
class GuiComponent : public Component {
public:
    virtual void OnGui() = 0;
    /// Lower depths are drawn later, in front.
    virtual int GuiDepth() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;

    /// For the toolkit: calls every OnGui, and later draws what they described.
    static void RunAll();
    static void DrawAll(DrawList& list);
};

/// Only for use inside OnGui.
namespace Gui {

Vector2 ScreenSize();

void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
/// A text on a dark plate.
void Box(const Rect& rect, const std::string& text);
/// True in the frame in which it is clicked.
bool Button(const Rect& rect, const std::string& text);
/// Edits the text once it was clicked. With a mask, that character is shown for each of the text's.
void TextField(const Rect& rect, std::string& text, char mask = 0);

/// The next row of a form that runs down from the top-left corner.
Rect NextRow(float height = 28);
void Space(float pixels);

}  // namespace Gui

/// A text pinned to the window outside any canvas, for debug displays.
class ScreenText : public GuiComponent {
public:
    std::string text;
    /// Window pixels from the bottom-left corner to the text's `anchor` point, which also aligns its lines.
    Vector2 pixelOffset{0};
    Anchor anchor = Anchor::TopLeft;
    Color color = Color::White();
    float fontSize = 23;
    bool bold = false;
    bool richText = true;
    KORDO_FIELDS(text, pixelOffset, anchor, color, fontSize, bold, richText)

    void OnGui() override;
};
