#include "foundation/csv_reader.h"

#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace {

constexpr std::size_t NotFound = std::string_view::npos;
constexpr std::string_view LineEnds = "\r\n";

bool IsCellEnd(char c) { return c == ',' || LineEnds.find(c) != NotFound; }

/// Where the quote stands that closes the quoted cell at the start of the text. A cell holds at least one character
/// or doubled quote; without a lone quote after them, the cell ends before the last doubled quote.
std::size_t FindClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return NotFound;
    std::size_t lastPair = NotFound;
    std::size_t at = 1;
    while (at < text.size()) {
        if (text[at] != '"') {
            ++at;
        } else if (text.substr(at).starts_with("\"\"")) {
            lastPair = at;
            at += 2;
        } else {
            break;
        }
    }
    if (at < text.size() && at > 1) return at;
    return lastPair != NotFound && lastPair > 1 ? lastPair : NotFound;
}

/// Takes the first cell, and the comma after it, off the text. A line ending gives an empty cell and is passed over.
std::string TakeCell(std::string_view& rest) {
    if (LineEnds.find(rest.front()) != NotFound) {
        rest.remove_prefix(1);
        return {};
    }
    std::string_view cell;
    // An empty quoted cell is empty, as in every other table that quotes its cells.
    if (rest.starts_with("\"\"") && (rest.size() == 2 || IsCellEnd(rest[2]))) {
        rest.remove_prefix(2);
    } else if (const std::size_t closingQuote = FindClosingQuote(rest); closingQuote != NotFound) {
        cell = rest.substr(1, closingQuote - 1);
        rest.remove_prefix(closingQuote + 1);
    } else {
        std::size_t end = 0;
        while (end < rest.size() && !IsCellEnd(rest[end])) ++end;
        cell = rest.substr(0, end);
        rest.remove_prefix(end);
    }
    if (rest.starts_with(',')) rest.remove_prefix(1);
    return std::string(cell);
}

}  // namespace

const std::string* CsvGrid::At(int column, int line) const {
    return HasIndex(lines, line) && HasIndex(lines[line], column) ? &lines[line][column] : nullptr;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    while (!line.empty()) cells.push_back(TakeCell(line));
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
