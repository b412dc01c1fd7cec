/// Facts about the running program, set once at start-up, and the way to end it.
#pragma once

#include <string>
#include <vector>

namespace Application {

/// The program's version, such as "1.0.0".
const std::string& Version();

/// The usual place for a program's data: that name in the user's XDG data folder.
std::string UserDataFolder(const std::string& program);

/// Where settings, progress and recordings are kept. No trailing slash.
inline std::string dataFolder;
/// Where the baked bundles and media are. No trailing slash.
inline std::string contentFolder;
/// The command line's words, without the program's name.
inline std::vector<std::string> arguments;

/// Frames per second that the main loop aims for; 0 or less means as many as it can.
inline int targetFrameRate = 0;
/// Whether the game goes on while its window has no focus.
inline bool runInBackground = false;

/// Ends the main loop after the current frame.
void Quit();
bool IsQuitRequested();

}  // namespace Application
