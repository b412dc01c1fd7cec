/// The base of the lobby's panels: a list of items with one cursor, which both players and the pointer move.
/// The last item of every list is its way back.
#pragma once

#include <vector>

#include "input/ui/kordo_screen.h"

class Button;

/// What one player began to press in this step.
struct MenuPress {
    /// -1, 0 or 1 on each axis; up is positive.
    int horizontal = 0;
    int vertical = 0;
    bool confirm = false;
    bool cancel = false;

    static MenuPress Read(int player, const InputTable& previousInputs, const InputTable& currentInputs);
};

class LobbyPanel : public KordoScreen {
public:
    /// An item's child "Select" shows the cursor. For an item without one, `ObjSelect` is moved onto it.
    std::vector<Handle<SceneObject>> SelectItem;
    Handle<SceneObject> ObjSelect;
    KORDO_FIELDS_WITH_BASE(KordoScreen, SelectItem, ObjSelect)

    int SelectIndex = 0;

    /// Once, before the panel is first shown.
    virtual void Init() { InitSelect(); }
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    /// By default the items are stacked, and sideways presses work an item's arrows.
    virtual void CustomMoveCursor(const MenuPress& press);
    /// Lets the cursor follow the pointer.
    void OnFrame() override;

    /// Dims a button that cannot be pressed, but not the cursor on it.
    static void SetBtnInteractable(Button* aBtn, bool aInteractable);
    static void SetBtnInteractable(Button* aBtn, bool aInteractable, bool aColorEnable);
    /// Marks an item by the colour of its text, or of its child "Str".
    static void SetSelectUIText(const SceneObject& aSelectObj, bool isSel);

protected:
    /// What the cancel button does.
    virtual void Cancel() {}

    /// Draws the cursor, and gives the items and their arrows their sounds.
    void InitSelect();
    /// Puts the cursor on that item, silently.
    void ShowSelect(int aSelectIndex);
    void MoveSelect(int aSelectIndex);
    /// One step of the list: `step` moves the cursor by that many items, wrapping around. False after a cancel.
    bool SelectUIAction(int step, const MenuPress& press);
    /// Clicks the selected item's arrow "Left" or "Right".
    void OptionUIAction(int direction);
    /// Null when the item is no button.
    Button* ButtonAt(int index) const;
    /// Moves a choice by `step`, and keeps it between `first` and the end of its table.
    template <class Table>
    static void StepChoice(int& choice, int step, const Table& table, int first = 0) {
        choice = std::clamp(choice + step, first, static_cast<int>(table.size()) - 1);
    }

private:
    static Routine DoBtnClickEffect(Handle<Button> aBtn);
};
