/// Comma-separated tables. A cell in double quotes may hold commas and doubled quotes, but no line ending.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvGrid {
    /// The cells of each line. Line 0, the header, has none.
    std::vector<std::vector<std::string>> lines;

    /// Null where the table has no such cell.
    const std::string* At(int column, int line) const;
};

namespace CSVReader {

CsvGrid SplitCsvGrid(std::string_view csvText);
/// A quoted cell comes without its outer quotes, and with the inner ones still doubled.
std::vector<std::string> SplitCsvLine(std::string_view line);

}  // namespace CSVReader
