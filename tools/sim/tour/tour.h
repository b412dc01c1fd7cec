/// The tour: a named picture of everything that a player can see. Each leg is one launch of the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/game_driver.h"

class Tour {
public:
    /// With no folder the tour runs headless and only checks. A language is an index into the text table.
    Tour(std::string folder, int language, std::vector<std::string> settings);

    /// Launches the game, in the tour's language. Once per leg.
    GameDriver& Launch(DriverOptions options = {});
    /// Writes `name`.png. Clipped text or a missing glyph fails the tour.
    void Shoot(const std::string& name);
    /// Fails the tour with that message unless `holds`, which it gives back.
    bool Expect(bool holds, const std::string& what);

    /// Quits the game. False after any failure, or any warning in the log.
    bool Finish();

private:
    std::string folder;
    int language;
    std::vector<std::string> settings;
    std::unique_ptr<GameDriver> game;
    bool passed = true;
};

struct TourLeg {
    std::string name;
    std::function<void(Tour&)> walk;
};

/// The table in legs.cpp.
std::vector<TourLeg> TourLegs();

/// Walks one leg in a process of its own.
bool WalkLeg(const TourLeg& leg, const std::string& folder, int language,
             const std::vector<std::string>& settings = {});
