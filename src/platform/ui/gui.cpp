/*
 * An immediate-mode interface in two passes. RunAll calls each enabled component's OnGui, where
 * the Gui functions answer input at once and queue items; DrawAll later paints that queue in
 * order, so RunAll must come first. Callers give rectangles with y down from the top of the
 * window, while the queue and the pointer have y up. The queue, the row position and the last
 * click are shared by all components.
 */
#include "platform/ui/gui.h"

#include "platform/base/strings.h"
#include "platform/devices/devices.h"
#include "platform/render/display.h"
#include "platform/ui/painter.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/ui.h"

namespace {

constexpr float FormMargin = 8;
constexpr float FormWidth = 420;
constexpr float RowGap = 4;
constexpr Color PlateColor{0.05f, 0.05f, 0.08f, 0.8f};
constexpr Color ControlColor{0.2f, 0.2f, 0.26f, 1};
constexpr Color LitControlColor{0.34f, 0.34f, 0.42f, 1};

struct Item {
    /// With y up.
    Rect rect;
    std::string text;
    GuiStyle style;
};

std::vector<Handle<GuiComponent>> components;
std::vector<Item> items;
float formPen = 0;
/// Where the last click landed. The field that lies there has the focus.
std::optional<Vector2> lastClick;

// Its own inverse: in a window 600 high, a rectangle at y 10 with height 20 goes to 570, and
// flipping that gives 10 again.
Rect Flipped(const Rect& rect) { return {rect.x, Display::Size().y - rect.y - rect.height, rect.width, rect.height}; }

GuiStyle ControlStyle(bool lit, Anchor alignment) {
    GuiStyle style;
    style.backgroundColor = lit ? LitControlColor : ControlColor;
    style.alignment = alignment;
    return style;
}

void Edit(std::string& text) {
    // Works on whole code points, so that Backspace cannot cut a multi-byte character in half.
    std::u32string characters = DecodeUtf8(text + Devices::TypedText());
    if (Devices::KeyTyped(KeyCode::Backspace) && !characters.empty()) characters.pop_back();
    text = EncodeUtf8(characters);
}

}  // namespace

void GuiComponent::OnEnable() {
    StartUi();
    components.emplace_back(this);
}

void GuiComponent::OnDisable() { std::erase(components, this); }

void GuiComponent::RunAll() {
    items.clear();
    // Recorded before any OnGui runs, so a clicked field has the focus in the same frame. The
    // focus belongs to the place, so a field that moves away from it loses it.
    if (Devices::Frame().KeyDown(KeyCode::Mouse0)) lastClick = Devices::MousePosition();

    // Sorts and walks a copy, since OnGui may enable or disable components and so change the list.
    std::vector<Handle<GuiComponent>> backToFront = components;
    std::stable_sort(backToFront.begin(), backToFront.end(),
                     [](const GuiComponent* a, const GuiComponent* b) { return a->GuiDepth() > b->GuiDepth(); });
    for (GuiComponent* component : backToFront) {
        formPen = FormMargin;
        if (component) component->OnGui();
    }
}

void GuiComponent::DrawAll(DrawList& list) {
    Painter painter(list);
    for (const Item& item : items) {
        const GuiStyle& style = item.style;
        if (style.backgroundColor.a > 0) list.AddRect(item.rect, style.backgroundColor, style.background);
        if (item.text.empty()) continue;

        TextSettings settings{&Font::Default(), {style.fontSize, style.bold, false, {}}, item.rect};
        settings.alignment = AnchorPoint(style.alignment);
        settings.wrap = style.wrap;
        settings.richText = style.richText;
        const TextLayout layout(item.text, settings);
        const Color shadow = Color::Black().WithAlpha(style.textColor.a);
        // Painted before the text so that it lies beneath, with the text's alpha so that both fade
        // together.
        PaintText(painter, layout, {shadow, shadow, {1, -1}, 0, false});
        PaintText(painter, layout, {style.textColor, style.textColor});
    }
}

namespace Gui {

Vector2 ScreenSize() { return Display::Size(); }

void Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    items.push_back({Flipped(rect), text, style});
}

void Box(const Rect& rect, const std::string& text) {
    GuiStyle style;
    style.backgroundColor = PlateColor;
    Label(rect, text, style);
}

bool Button(const Rect& rect, const std::string& text) {
    const bool isHovered = Flipped(rect).Contains(Devices::MousePosition());
    Label(rect, text, ControlStyle(isHovered, Anchor::Center));
    // Answers on the press, not the release, and does not claim it: overlapping buttons under the
    // pointer all return true.
    return isHovered && Devices::Frame().KeyDown(KeyCode::Mouse0);
}

void TextField(const Rect& rect, std::string& text, char mask) {
    const bool isFocused = lastClick && Flipped(rect).Contains(*lastClick);
    if (isFocused) Edit(text);
    // Counts characters, not bytes, so "é" shows as one mask sign. A zero mask shows the text
    // itself.
    const std::string shown = mask ? std::string(DecodeUtf8(text).size(), mask) : text;
    Label(rect, isFocused ? shown + "|" : shown, ControlStyle(isFocused, Anchor::Left));
}

Rect NextRow(float height) {
    const Rect row{FormMargin, formPen, FormWidth, height};
    // Two rows of height 20 start at 8 and 32.
    formPen += height + RowGap;
    return row;
}

void Space(float pixels) { formPen += pixels; }

}  // namespace Gui

void ScreenText::OnGui() {
    GuiStyle style;
    style.textColor = color;
    style.fontSize = fontSize;
    style.alignment = anchor;
    style.bold = bold;
    style.richText = richText;
    // `pixelOffset` has y up, and Label flips what it gets, so flipping here cancels that out. The
    // rectangle has no size, which leaves a single point for the text to be aligned to.
    Gui::Label(Flipped({pixelOffset.x, pixelOffset.y, 0, 0}), text, style);
}
