/// One data folder, one game: the first game to save in a folder holds it until it quits, and a game that finds it
/// held reads from it but saves nothing there for its whole run, since what it would save is older than the other's.
#pragma once

#include <string>

namespace FolderClaim {

/// Whether this game may write in the folder. The first call for a folder that exists claims it for the rest of the
/// run, and a folder that another game holds is told the player once. A folder that does not exist yet is nobody's,
/// and is claimed by a later call once it does.
bool IsOurs(const std::string& folder);

}  // namespace FolderClaim
