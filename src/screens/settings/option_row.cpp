/*
 * Shows one option with its two arrows and the brief light on a pressed arrow. Derived rows say
 * what a click does; ShowEnds locks an arrow through interactable, and DoHightLight reads that
 * lock, so the ends should be up to date before an arrow is lit. OnFrame puts the light out.
 */
#include "screens/settings/option_row.h"

#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr float ArrowLitSeconds = 0.1f;
/// Of an arrow that leads nowhere.
constexpr float DimAlpha = 0.25f;

}  // namespace

void OptionRow::UpdateName(std::string name) {
    if (OptionName) OptionName->text = std::move(name);
}

void OptionRow::UpdateContent(std::string content) {
    if (Content) Content->text = std::move(content);
}

void OptionRow::BindArrows(int index) {
    OptionIndex = index;
    for (const bool isLeft : {true, false}) {
        Button* arrow = isLeft ? LeftBtn : RightBtn;
        if (!arrow) continue;
        // Without this a second call would leave two handlers, and one click would move the value
        // twice.
        arrow->onClick.Unsubscribe(this);
        arrow->onClick.Subscribe(this, [this, isLeft] { OnButtonClick(isLeft); });
    }
}

void OptionRow::DoHightLight(bool isLeft) {
    // The old arrow goes dark before litArrow is replaced, since OnFrame looks after that one
    // arrow only.
    ShowArrow(litArrow, false);
    litArrow = isLeft ? LeftBtn : RightBtn;
    if (litArrow && !litArrow->interactable) litArrow = nullptr;
    ShowArrow(litArrow, true);
    Timer = ArrowLitSeconds;
}

void OptionRow::ShowEnds(bool atLowest, bool atHighest) {
    for (const bool isLeft : {true, false}) {
        Button* arrow = isLeft ? LeftBtn : RightBtn;
        if (!arrow) continue;
        const bool leadsNowhere = isLeft ? atLowest : atHighest;
        arrow->interactable = !leadsNowhere;
        if (Image* image = arrow->Object().GetInChildren<Image>()) image->color.a = leadsNowhere ? DimAlpha : 1;
    }
}

void OptionRow::OnFrame() {
    if (!litArrow) return;
    Timer -= Time::RealDelta();
    if (Timer > 0) return;
    ShowArrow(litArrow, false);
    litArrow = nullptr;
}

void OptionRow::ShowArrow(Button* arrow, bool lit) const {
    if (Image* image = arrow ? arrow->Object().GetInChildren<Image>() : nullptr) {
        image->sprite = lit ? HighLightBtn : NormalBtn;
    }
}
