/*
 * Builds small UI trees from text on the fixture's canvas, 1920 by 1080 at the start, and checks
 * them by their numbers: positions, sizes, drawn vertices and glyphs. Changes to the window or to
 * the set of canvases are followed by a frame before the checks, so that layout has caught up.
 */
#include <gmock/gmock.h>

#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_layout.h"
#include "support/ui_fixture.h"

using testing::HasSubstr;
using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsFollowTheWindowAndKeepWhatCodeMoved) {
    auto* scaler = canvas->Add<CanvasScaler>();
    scaler->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    Show(R"(children:
  Corner: {Rect: {anchor: TopRight, at: [-20, -10], size: [100, 40]}}
  Bar: {Rect: {anchor: FillBottom, size: [-40, 80]}})");
    // The offset and half the size count in from the top right: 1920 - 20 - 50 = 1850 and 1080 -
    // 10 - 20 = 1050.
    EXPECT_EQ(MiddleOf("Corner"), Vector2(1850, 1050));

    Find("Corner").SetPosition(Find("Corner").Position() - Vector3(100, 0, 0));
    Display::PinSize(1200, 540);
    RunFrames(1);
    // Expand takes the smaller scale, 540 / 1080 = 0.5 and not 1200 / 1920, so the canvas is 2400
    // units wide. The corner's middle, 120 + 50 units in after the move, lies 85 pixels in, and
    // the bar is 2400 - 40 units long.
    EXPECT_EQ(MiddleOf("Corner"), Vector2(1200 - 85, 540 - 15));
    EXPECT_EQ(Get<UiRect>("Bar").LocalRect().Size(), Vector2(2360, 80));

    const SceneObject* copy = Instantiate(&Find("Corner"), Find("Corner").Parent());
    EXPECT_EQ(copy->Position(), Find("Corner").Position());
}

TEST_F(UiLayout, RowsSkipHiddenChildrenAndWrapIntoAGrid) {
    Show(R"(name: Grid
Rect: {anchor: TopLeft}
RowLayout: {horizontal: true, perLine: 2, spacing: 10, fitContent: true}
children:
  A: {Rect: {size: [100, 50]}}
  Hidden: {Rect: {size: [100, 50]}, active: false}
  B: {Rect: {size: [100, 50], anchor: BottomRight}}
  C: {Rect: {size: [100, 50]}})");
    // The hidden child takes no cell, so B is second in its line at 100 + 10 + 50 = 160, whatever
    // its own anchor says. C begins the next line, 50 + 10 + 25 = 85 below the top.
    EXPECT_EQ(MiddleOf("B"), Vector2(160, 1080 - 25));
    EXPECT_EQ(MiddleOf("C"), Vector2(50, 1080 - 85));
    EXPECT_EQ(Get<UiRect>("Grid").size.y, 110);
}

class Cover : public GuiComponent {
public:
    void OnGui() override {
        GuiStyle style;
        style.backgroundColor = Color::Black();
        Gui::Label({0, 0, Gui::ScreenSize().x, Gui::ScreenSize().y}, "", style);
    }
};

TEST_F(UiLayout, OnlyOverlaysFromTheFrontOrderOnStandBeforeTheImmediateInterface) {
    Show("Rect: {anchor: Fill}\nImage: {color: \"#ff0000\"}");
    // The canvas of the fixture is below.
    SceneObject* front = SceneObject::Create("Front");
    front->Add<Canvas>()->sortingOrder = Canvas::InFrontOfGui;
    SceneObject* picture = SceneObject::Create("Picture");
    picture->SetParent(front, false);
    picture->Add<UiRect>()->anchor = Anchor::Fill;
    picture->Add<Image>()->color = Color::White();
    canvas->Add<Cover>();
    RunFrames(1);

    DrawList list;
    Graphics::OnDrawOverlay.Raise(list);
    std::vector<Color> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const DrawList::Vertex& vertex : batch.triangles) {
            const Color color = vertex.color.ToColor();
            // Runs of one colour become one entry, which leaves the order of the layers. A layer
            // drawn in two separate runs would appear twice and break the match.
            if (drawn.empty() || drawn.back() != color) drawn.push_back(color);
        }
    }
    EXPECT_THAT(drawn, testing::ElementsAre(Color{1, 0, 0, 1}, Color::Black(), Color::White()));
}

TEST_F(UiLayout, FillMaskAndGroupDecideWhatIsDrawn) {
    Show(R"(Rect: {anchor: BottomLeft, size: [400, 20]}
Mask: {}
CanvasGroup: {alpha: 0.2}
children:
  Bar: {Rect: {anchor: BottomLeft, size: [200, 50]}, Image: {fillAmount: 0.25, fillDirection: RightToLeft}})");
    DrawList list;
    Painter(list).PaintCanvas(*canvas);

    ASSERT_EQ(list.Batches().size(), 1u);
    // A quarter of 200 filled from the right spans 150 to 200, and the mask cuts the height of 50
    // to 20. The group's alpha becomes 0.2 * 255 = 51.
    Vector2 low(Math::Infinity), high(0);
    for (const DrawList::Vertex& vertex : list.Batches()[0].triangles) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        EXPECT_EQ(vertex.color.a, 51);
    }
    EXPECT_EQ(glm::round(low), Vector2(150, 0));
    EXPECT_EQ(glm::round(high), Vector2(200, 20));
}

TEST_F(UiLayout, TextBreaksWhereItsLanguageAllows) {
    Show("name: Label\nRect: {size: [110, 400]}\nText: {wrap: true, fontSize: 32}");
    // In the third case the full stop may not begin a line, so the character before it moves down
    // too. In the last, the known tag vanishes and the unknown one is printed.
    const struct {
        const char* text;
        std::u32string lineStarts;
    } cases[] = {{"one more round", U"omr"},
                 {"最後まで戦え", U"最で"},
                 {"十位冠。軍", U"十冠"},
                 {"열명 챔피언", U"열챔"},
                 {"<b>a</b>\n<x>", U"a<"}};
    for (const auto& c : cases) {
        Get<Text>("Label").text = c.text;
        std::u32string starts;
        float baseline = Math::Infinity;
        for (const TextLayout::Glyph& glyph : Get<Text>("Label").Layout().glyphs) {
            // The exchange stores this glyph's baseline and returns the previous one. The infinite
            // start value makes the first glyph count as a line start.
            if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y) starts += glyph.character;
        }
        EXPECT_EQ(starts, c.lineStarts) << c.text;
    }
}

TEST_F(UiLayout, TextShrinksToFitAndWhatStillFailsIsReported) {
    Show(R"(children:
  Shrunk: {Rect: {size: [150, 40]}, Text: {text: "Tournament ∞ 한", font: fonts/display, fontSize: 40}}
  Clipped: {Rect: {size: [40, 40]}, Text: {text: Tournament}}
  Outside: {Rect: {anchor: Right}, Text: {text: Tournament}}
  Unknown: {Rect: {}, Text: {text: "\U000E0041"}}
  Hidden: {Rect: {size: [4, 4]}, Text: {text: Tournament}, active: false})");
    // Wider than its rect before shrinking, yet absent from the faults below, so it was the
    // shrinking that made it fit. The hidden text does not fit either, but it is inactive and must
    // not be listed.
    EXPECT_GT(Get<Text>("Shrunk").PreferredSize().x, 150);
    EXPECT_THAT(FindTextFaults(),
                testing::ElementsAre(HasSubstr("Clipped"), HasSubstr("Outside"), HasSubstr("Unknown")));
}
