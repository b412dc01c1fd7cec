/// The recipe "TextTable": merges the .csv files of a folder into one table whose line n is identifier n.
///
/// A row is `id,traditional Chinese,simplified Chinese,English,Japanese,Korean`, all filled. Blank lines and lines that
/// start with # are skipped.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/recipe.h"

namespace bake {

/// From each file's path to its text. Faults are added as "file:line: what".
std::string MergeTextTables(const std::map<std::string, std::string>& files, std::vector<std::string>& faults);

void BakeTextTable(Job& job);

}  // namespace bake
