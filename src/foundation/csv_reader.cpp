#include "foundation/csv_reader.h"

#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace {

constexpr std::size_t NotFound = std::string_view::npos;

/// Where the quote is that closes the cell at the start of the text.
std::size_t FindClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return NotFound;
    std::size_t quote = text.find('"', 1);
    while (quote != NotFound && text.substr(quote).starts_with("\"\"")) quote = text.find('"', quote + 2);
    return quote;
}

/// Takes the first cell, and the comma after it, off the text.
std::string TakeCell(std::string_view& rest) {
    const std::size_t closingQuote = FindClosingQuote(rest);
    const bool isQuoted = closingQuote != NotFound;
    const std::string_view cell = isQuoted ? rest.substr(1, closingQuote - 1) : rest.substr(0, rest.find(','));
    rest.remove_prefix(isQuoted ? closingQuote + 1 : cell.size());
    if (rest.starts_with(',')) rest.remove_prefix(1);
    return std::string(cell);
}

}  // namespace

const std::string* CsvGrid::At(int column, int line) const {
    return HasIndex(lines, line) && HasIndex(lines[line], column) ? &lines[line][column] : nullptr;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::string_view rest = line.substr(0, line.find_first_of("\r\n"));
    std::vector<std::string> cells;
    while (!rest.empty()) cells.push_back(TakeCell(rest));
    return cells;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    const std::vector<std::string> lines = Split(csvText, '\n');
    CsvGrid grid;
    grid.lines.resize(lines.size());
    for (int y = 1; y < Count(lines); ++y) {
        for (const std::string& cell : SplitCsvLine(lines[y])) grid.lines[y].push_back(ReplaceAll(cell, "\"\"", "\""));
    }
    return grid;
}
