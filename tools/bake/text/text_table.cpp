/*
 * Merges CSV files of translated texts into one table in which a text's id is its line. Rows are
 * first checked and gathered by id, so ids need not be in order or without gaps. A line with a
 * fault is reported with its place and left out, and the others are still merged.
 */
#include "bake/text/text_table.h"

#include <fmt/core.h>

#include "foundation/csv_reader.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

// The order is that of the columns after the id, and of the header line.
constexpr const char* Languages[] = {"traditional Chinese", "simplified Chinese", "English", "Japanese", "Korean"};
/// Catches a slip of the finger, which would pad the table with empty lines.
constexpr int MaxId = 9999;

struct Row {
    std::string texts;
    /// "file:line".
    std::string origin;
};
using Rows = std::map<int, Row>;

/// Gives what is wrong with the line; nothing when it was added.
std::string AddRow(Rows& rows, std::string_view line, const std::string& origin) {
    const std::vector<std::string> cells = CSVReader::SplitCsvLine(line);
    // What is not a number becomes 0 and so fails the range check as well.
    const int id = ParseInt(cells.front()).value_or(0);
    if (id < 1 || id > MaxId) return fmt::format("\"{}\" is no identifier from 1 to {}", cells.front(), MaxId);
    for (int language = 0; language < Count(Languages); ++language) {
        const bool isFilled = HasIndex(cells, language + 1) && !Trim(cells[language + 1]).empty();
        if (!isFilled) return fmt::format("text {} has no {}", id, Languages[language]);
    }
    if (Count(cells) > Count(Languages) + 1) return fmt::format("text {} has too many columns; quote its commas", id);
    if (rows.contains(id)) return fmt::format("text {} is already at {}", id, rows[id].origin);
    // The cells serve only the checks; the texts are kept as typed, quotes included, so
    // "7,a,b,c,d,e" is stored as "a,b,c,d,e".
    rows[id] = {std::string(line.substr(line.find(',') + 1)), origin};
    return {};
}

}  // namespace

std::string MergeTextTables(const std::map<std::string, std::string>& files, std::vector<std::string>& faults) {
    Rows rows;
    for (const auto& file : files) {
        int lineNumber = 0;
        // The file is split at line breaks before the cells are read, so a quoted cell cannot run
        // over several lines.
        for (const std::string& rawLine : Split(file.second, '\n')) {
            // Counted before blank lines and comments are skipped, so that faults name the line in
            // the file.
            ++lineNumber;
            const std::string_view line = Trim(rawLine);
            if (line.empty() || line.starts_with('#')) continue;
            const std::string origin = fmt::format("{}:{}", file.first, lineNumber);
            const std::string fault = AddRow(rows, line, origin);
            if (!fault.empty()) faults.push_back(origin + ": " + fault);
        }
    }

    // The index is the id, and 0 is the header: ids 1 and 4 give five lines, of which 2 and 3 stay
    // empty. With no rows only the header is left.
    std::vector<std::string> lines(rows.empty() ? 1 : rows.rbegin()->first + 1);
    lines.front() = Join({std::begin(Languages), std::end(Languages)}, ",");
    for (const auto& row : rows) lines[row.first] = row.second.texts;
    return Join(lines, "\n");
}

void BakeTextTable(Job& job) {
    std::map<std::string, std::string> files;
    for (const std::string& path : job.InputFolder(job.source["folder"].text, ".csv"))
        files[path] = job.InputFile(path);
    std::vector<std::string> faults;
    Node table;
    table.Set("text", MergeTextTables(files, faults));
    for (const std::string& fault : faults) job.reader.Fail(job.source, fault);
    job.Emit(job.id, "TextAsset", std::move(table));
}

}  // namespace bake
