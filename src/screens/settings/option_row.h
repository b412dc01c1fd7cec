/// A row of a settings page: a name, and a value between two arrow buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/instantiate.h"

class Button;
class Text;
class Texture;

class OptionRow : public Component {
public:
    Handle<Text> OptionName, Content;
    Handle<Button> LeftBtn, RightBtn;
    /// An arrow's picture just after a press, and otherwise.
    Ref<Texture> HighLightBtn, NormalBtn;
    KORDO_FIELDS(OptionName, Content, LeftBtn, RightBtn, HighLightBtn, NormalBtn)

    int OptionIndex = 0;

    void UpdateName(std::string name);
    void UpdateContent(std::string content);
    virtual void OnButtonClick(bool isLeft) = 0;
    /// Lights that arrow for a moment, unless it leads past an end.
    void DoHightLight(bool isLeft);
    /// Dims and locks the arrows that would lead past the ends of values that do not wrap around.
    void ShowEnds(bool atLowest, bool atHighest);

    void OnFrame() override;

protected:
    /// Gives each arrow its one handler, however often it is called.
    void BindArrows(int index);

private:
    void ShowArrow(Button* arrow, bool lit) const;

    Handle<Button> litArrow;
    /// Real seconds for which it stays lit.
    float Timer = 0;
};

/// The row itself and as many copies after it as make `count`. None without a row.
template <class Row>
std::vector<Handle<Row>> MultiplyRow(Row* first, int count, SceneObject& parent) {
    std::vector<Handle<Row>> rows;
    for (int i = 0; first && i < count; ++i) rows.emplace_back(i == 0 ? first : Instantiate(first, &parent));
    return rows;
}
