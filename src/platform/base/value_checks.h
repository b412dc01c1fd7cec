/// Checks of values typed on a command line or into a setting. Each gives why a text is not an acceptable value, as
/// "VALUE: expected WHAT", or nothing when it is acceptable; the caller puts the option's name before it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// The reason, or empty.
using ValueCheck = std::function<std::string(const std::string&)>;

/// A whole number from `least` to `most`, written without a sign or with a minus.
ValueCheck WholeNumber(std::int64_t least, std::int64_t most = std::numeric_limits<int>::max());
/// Any whole number of 0 or more that fits in 64 bits, such as a seed.
ValueCheck UnsignedNumber64();
/// A finite number from `least` to `most`. With `isLeastExcluded`, `least` itself is refused.
ValueCheck Number(double least, double most = std::numeric_limits<double>::max(), bool isLeastExcluded = false);
/// A folder, or a path where one may be made: not a file that is there already, nor a path under one.
ValueCheck FolderPath();
/// A file, or a path where one may be made in a folder that is there or may be made.
ValueCheck FilePath();
/// A folder that is there.
ValueCheck ExistingFolder();
/// A regular file that is there: not a folder, a device or a pipe. `what` says what it is to hold.
ValueCheck ExistingFile(std::string_view what = "a file");
/// Exactly one of `words`.
ValueCheck OneOf(std::vector<std::string> words);

/// The text as a message shows it: in quotes when it is empty or has spaces or quotes.
std::string Quoted(std::string_view text);
/// "VALUE: expected WHAT".
std::string Expected(std::string_view text, std::string_view what);
