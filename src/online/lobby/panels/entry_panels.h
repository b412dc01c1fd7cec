/// The two pages with which a visit begins: the choice of region, and the online main page.
#pragma once

#include "online/lobby/lobby_panel.h"

class Text;

/// A map with a pin for each region, in the regions' order, and a mark on the chosen one.
class RegionMap : public Component {
public:
    std::vector<Handle<SceneObject>> pins;
    Handle<SceneObject> mark;
    KORDO_FIELDS(pins, mark)

    void Show(int region) const;
};

class NetworkSelectServerScreen : public LobbyPanel {
public:
    static inline int SelServer = 0;

    Handle<Text> LblServer;
    Handle<RegionMap> map;
    KORDO_FIELDS_WITH_BASE(LobbyPanel, LblServer, map)

    void Init() override;
    void OnShow() override;
    void OnServerSelect(int aSelNum);
    void OnConfirm();
    void OnBack();

private:
    void Cancel() override { OnBack(); }
};

class NetworkMainScreen : public LobbyPanel {
public:
    Handle<Text> LblSelectServer;
    Handle<Text> LblName;
    Handle<RegionMap> map;
    /// One of the two shows.
    Handle<SceneObject> connecting, connected;
    KORDO_FIELDS_WITH_BASE(LobbyPanel, LblSelectServer, LblName, map, connecting, connected)

    void OnShow() override;
    void CustomMoveCursor(const MenuPress& press) override;
    void OnQuickMatch();
    void OnLobby();
    void OnBack();

private:
    void Cancel() override { OnBack(); }
    /// Until the service is ready, the player can only go back.
    void UpdateBtnSelectItem();
};
