/*
 * Sorts a fighter's moves into sections and draws them as one picture with a row for each charted
 * move. ChartMoves turns the move nodes into plain ChartedMove values, Chart turns those into
 * picture layers, and EmitPicture renders the layers. The number of rows must be known before the
 * first is added, because it decides the row height. Rows then stack up through the running `top`.
 * Inputs and marks are only names until AddIcons makes picture paths of them.
 */
#include "bake/moves/move_list_picture.h"

#include <algorithm>
#include <cctype>

#include "bake/picture/picture.h"
#include "platform/base/lists.h"
#include "platform/content/reflection.h"

namespace bake {
namespace {

using reflection::ItemsOf;

constexpr Vector2 ChartSize{1240, 790};
// Counts the gap below the row, so a row is at most 81 high.
constexpr float TallestRow = 88;
constexpr float RowGap = 7;
// Sideways shift per unit of height: a row of 81 leans by about 18 in all.
constexpr float Slant = 0.22f;
// From the chart's left edge.
constexpr float PlateInset = 12, TitleX = 48, InputsX = 560, MarksEndX = 1196;
constexpr float EdgeWidth = 8;
// In row heights.
constexpr float TitleHeight = 0.44f, InputSize = 0.8f, MarkSize = 0.66f, IconGap = 0.08f;

constexpr Color Plate{0.176f, 0.2f, 0.286f, 0.95f};
constexpr Color SuperPlate{0.4f, 0.15f, 0.09f, 0.95f};
constexpr Color PlateEnd{0.09f, 0.1f, 0.16f, 0.9f};
constexpr Color Paper{0.953f, 0.925f, 0.878f, 1};
constexpr Color Accent{1, 0.353f, 0.122f, 1};
constexpr Color Gold{1, 0.69f, 0.18f, 1};

// Goes by the written text, so a field counts as unset when it is empty, "0" or "false".
bool IsSet(const Node& field) { return !field.text.empty() && field.text != "0" && field.text != "false"; }

/// "SpinKick" and "Spin_Kick" give "SPIN KICK".
std::string TitleOf(const std::string& name) {
    std::string title;
    // Starting with a blank keeps a space from being put before the first letter. The letters are
    // unsigned because the cctype functions do not take negative values.
    unsigned char previous = ' ';
    for (const unsigned char letter : name) {
        // Only a step up from a lower-case letter splits words: "Kick2" gives "KICK 2", but
        // "EXKick" gives "EXKICK". An underscore is not lower case, so the capital after it adds
        // no second space.
        if (std::islower(previous) && (std::isupper(letter) || std::isdigit(letter))) title += ' ';
        title += letter == '_' ? ' ' : static_cast<char>(std::toupper(letter));
        previous = letter;
    }
    return title;
}

// Lists the icons in the order of pressing. On a charge move the directions Back, None, Forward
// with ButtonA give Back, Hold, Forward, Plus, ButtonA.
std::vector<std::string> InputsOf(const Node& move) {
    std::vector<std::string> inputs;
    for (const Node& direction : ItemsOf(move["buttonSequence"])) {
        if (direction.text == "None") continue;
        inputs.push_back(direction.text);
        // The size is 1 only just after the first real direction, so `Hold` appears once and right
        // behind it, even if "None" entries came first.
        if (inputs.size() == 1 && IsSet(move["chargeMove"])) inputs.emplace_back("Hold");
    }
    for (const Node& button : ItemsOf(move["buttonExecution"])) {
        // Nothing is joined to the very first input, so two buttons without a direction give
        // button, Plus, button.
        if (!inputs.empty() && button.text.starts_with("Button")) inputs.emplace_back("Plus");
        inputs.push_back(button.text);
    }
    return inputs;
}

bool IsAirMove(const Node& move) {
    const std::span<const Node> states = ItemsOf(move["selfConditions"]["possibleMoveStates"]);
    const auto isJump = [](const Node& state) { return state["possibleState"].text.ends_with("Jump"); };
    // all_of is true for an empty list, so a move that names no states needs the first test to
    // stay off the air moves.
    return !states.empty() && std::all_of(states.begin(), states.end(), isJump);
}

std::vector<std::string> MarksOf(const Node& move) {
    std::vector<std::string> marks;
    for (const Node& stance : ItemsOf(move["stances"])) marks.push_back(stance.text);
    if (!ItemsOf(move["previousMoves"]).empty()) marks.emplace_back("FollowUp");
    if (IsAirMove(move)) marks.emplace_back("Air");
    if (IsSet(move["gaugeUsage"])) marks.emplace_back("Gauge");
    // Being triggered on rage goes first, so a move shows at most one of the two rage marks.
    if (IsSet(move["TriggerOnRage"])) {
        marks.emplace_back("Raging");
    } else if (IsSet(move["RageUsage"])) {
        marks.emplace_back("Rage");
    }
    return marks;
}

// ChartMoves sets the order of the chart. It does not ask for `Unlisted`, which is how those moves
// drop out.
enum class Section { Specials, Supers, Others, Unlisted };

/// A normal attack is one button and needs no line, and a move without buttons is not the player's to start.
Section SectionOf(const Node& move) {
    const std::string& group = move["group"].text;
    // Comes before the group tests, so that even a Super without buttons stays off the chart.
    if (ItemsOf(move["buttonExecution"]).empty()) return Section::Unlisted;
    if (group == "Super") return Section::Supers;
    const bool isFollowUp = !group.empty() && !ItemsOf(move["previousMoves"]).empty();
    if (group == "Special" || isFollowUp) return Section::Specials;
    // A follow-up without a group can still be listed here through its directions. Fast recoveries
    // have to be in the group Throw to get past this.
    const bool hasMotion = !ItemsOf(move["buttonSequence"]).empty() && !move.key.starts_with("FastRecovery");
    return group == "Throw" || hasMotion ? Section::Others : Section::Unlisted;
}

class Chart {
public:
    // At least one row is assumed, so an empty chart does not divide by zero. Eight rows keep the
    // full height, while ten get 790 / 10 - 7 = 72 each.
    Chart(const Node& source, int rows)
        : icons(source["icons"].text),
          font(source["font"].text),
          rowHeight(std::min(TallestRow, ChartSize.y / static_cast<float>(std::max(rows, 1))) - RowGap) {
        picture.size = ChartSize;
        picture.filter = TextureFilter::Mipmapped;
    }

    void AddRow(const ChartedMove& move) {
        AddPlate(move.isSuper);
        AddTitle(move.title);
        AddIcons(move.inputs, InputsX, InputSize);
        // Marks end at the right, so they start one pitch per mark before MarksEndX. In a row of
        // 81 a pitch is about 60, and two marks start near 1076.
        AddIcons(move.marks, MarksEndX - static_cast<float>(Count(move.marks)) * Pitch(MarkSize), MarkSize);
        top += rowHeight + RowGap;
    }

    PictureDescription picture;

private:
    float Pitch(float iconSize) const { return (iconSize + IconGap) * rowHeight; }
    Rect InRow(float x, float width, float height) const { return {x, top + (rowHeight - height) / 2, width, height}; }

    void AddPlate(bool isSuper) {
        PictureLayer layer;
        layer.slant = Slant;
        layer.rect = InRow(PlateInset, ChartSize.x - 2 * PlateInset, rowHeight);
        layer.color = isSuper ? SuperPlate : Plate;
        // The gradient runs over the whole chart and not over the plate, so its colours line up in
        // all rows.
        layer.gradient = Gradient{PlateEnd, {0, 0}, {ChartSize.x, 0}};
        picture.layers.push_back(layer);

        // The same layer is used again so that the edge leans with the plate. Its gradient has to
        // go, or the strip would shade towards PlateEnd as well.
        layer.rect = InRow(PlateInset, EdgeWidth, rowHeight);
        layer.color = isSuper ? Gold : Accent;
        layer.gradient.reset();
        picture.layers.push_back(layer);
    }

    void AddTitle(const std::string& title) {
        PictureLayer& layer = picture.layers.emplace_back();
        layer.text = title;
        layer.font = font;
        layer.alignLeft = true;
        layer.rect = InRow(TitleX, InputsX - 2 * TitleX, TitleHeight * rowHeight);
        layer.slant = Slant;
        layer.color = Paper;
    }

    void AddIcons(const std::vector<std::string>& names, float x, float size) {
        for (const std::string& name : names) {
            PictureLayer& layer = picture.layers.emplace_back();
            layer.picture = icons + "/" + name;
            layer.rect = InRow(x, size * rowHeight, size * rowHeight);
            x += Pitch(size);
        }
    }

    const std::string icons, font;
    const float rowHeight;
    // Where the next row starts. AddRow moves it on last, because InRow reads it for every layer
    // of the row.
    float top = 0;
};

}  // namespace

// Goes through the list once per section, so moves keep their written order within a section.
std::vector<ChartedMove> ChartMoves(const Node& moveList) {
    std::vector<ChartedMove> chart;
    for (const Section section : {Section::Specials, Section::Supers, Section::Others}) {
        for (const Node& move : moveList["moves"].items) {
            if (SectionOf(move) != section) continue;
            chart.push_back({TitleOf(move.key), InputsOf(move), MarksOf(move), section == Section::Supers});
        }
    }
    return chart;
}

// The moves need their `group` and `stances` here, which BakeMoveList strips from the MoveInfo
// assets.
void BakeMoveListPicture(Job& job) {
    const std::vector<ChartedMove> moves = ChartMoves(job.Input(job.source["moves"].text, job.source));
    Chart chart(job.source, Count(moves));
    for (const ChartedMove& move : moves) chart.AddRow(move);
    EmitPicture(job, chart.picture);
}

}  // namespace bake
