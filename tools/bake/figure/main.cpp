// kordo-figure: draws a fighter, or clips of one, straight from the authored content.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "bake/figure/studio.h"
#include "bake/recipe.h"
#include "bake/sources.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/files.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/base/value_checks.h"

namespace {

constexpr const char* Program = "kordo-figure";

// The defaults stand for whatever the command line leaves out. With no clips named, a turnaround
// of "Idle" is drawn, which uses neither `cellSize` nor `unitsShown`.
struct Options {
    std::string source = "content";
    std::string output = "figure.png";
    std::string fighter;
    std::vector<std::string> clips;
    std::vector<std::string> switchedProps;
    int skin = 0;
    int cellSize = 200;
    float unitsShown = 8;
};

/// Why the fighter is not one of the content's: a folder of its characters with a model.
std::string FighterProblem(const Options& options) {
    const std::filesystem::path characters = std::filesystem::path(options.source) / "characters";
    // An empty name would look for a model in the characters folder itself, and a slash would
    // reach into other folders, so both are refused. The error code turns a failed lookup into
    // false instead of an exception.
    const auto isFighter = [&](const std::string& name) {
        std::error_code error;
        return !name.empty() && name.find('/') == std::string::npos &&
               std::filesystem::is_regular_file(characters / name / "model.yaml", error);
    };
    if (isFighter(options.fighter)) return "";
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives no entries, and the message then lists no names.
    for (const auto& entry : std::filesystem::directory_iterator(characters, error)) {
        if (isFighter(entry.path().filename().string())) names.push_back(entry.path().filename().string());
    }
    // Directories are listed in no set order, and sorting keeps the message the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return OptionProblem("fighter", options.fighter, "a fighter of " + characters.string() + ": " + Join(names, ", "));
}

/// Prints the places that attack boxes and projectiles are tuned to.
void PrintReach(const bake::Figure& figure, const bake::KeyedClip& clip) {
    // Only the keys are printed, not the frames between them.
    for (const bake::KeyedClip::Key& key : clip.keys) {
        const bake::Skeleton posed = Solve(key.pose, figure.skeleton);
        fmt::print("{} {:3}", clip.name, key.frame);
        for (const bake::Bone& marker : posed.BoxMarkers()) {
            if (!marker.name.ends_with("HandBox") && !marker.name.ends_with("FootBox")) continue;
            // The marker's position is relative to its parent bone, and the 1 makes the frame's
            // translation count.
            const Vector4 place = posed.ScaledFrame(marker.parent) * Vector4(marker.position, 1);
            // Prints z and then y, leaving out x: a marker at (0.3, 1.4, 0.9) shows as 0.90, 1.40.
            fmt::print("  {} {:5.2f},{:5.2f}", marker.name, place.z, place.y);
        }
        fmt::print("\n");
    }
}

// Draws the sheet and returns what went wrong, or nothing on success. Faults of the content are
// returned together, while a mistake of the command line ends the run at once.
bake::Faults Preview(const Options& options) {
    bake::Faults faults;
    const bake::Sources sources(options.source, faults);
    // The id puts the job beside the fighter's model and clips, so that "./model" and "./clips"
    // lead to them.
    bake::Job job("characters/" + options.fighter + "/pictures", {}, sources);
    const bake::Figure figure(job.Input("./model"), job.reader);
    const bake::ClipBook book(job.Input("./clips"), job.reader);
    // Joins the faults of building the figure and clips to those of loading the sources. This has
    // to come before the skins, props and clips are looked up.
    faults.insert(faults.end(), job.reader.Faults().begin(), job.reader.Faults().end());
    if (!faults.empty()) return faults;
    // Mistakes of the command line come one at a time, as for every program.
    if (!HasIndex(figure.skins, options.skin)) {
        return {MistakeLine(Program, OptionProblem("--skin", std::to_string(options.skin),
                                                   fmt::format("a skin of {} from 0 to {}", options.fighter,
                                                               static_cast<int>(figure.skins.size()) - 1)))};
    }
    for (const std::string& name : options.switchedProps) {
        const auto isNamed = [&](const bake::Prop& prop) { return prop.name == name; };
        if (std::none_of(figure.props.begin(), figure.props.end(), isNamed)) {
            std::vector<std::string> names;
            for (const bake::Prop& prop : figure.props) names.push_back(prop.name);
            const std::string known = names.empty() ? "none" : Join(names, ", ");
            return {
                MistakeLine(Program, OptionProblem("--switch", name, "a prop of " + options.fighter + ": " + known))};
        }
    }
    // "Idle" is checked too when it is the one to be drawn, so the results of Find can be
    // dereferenced below without a test.
    for (const std::string& name : options.clips.empty() ? std::vector<std::string>{"Idle"} : options.clips) {
        if (!book.Find(name))
            return {MistakeLine(Program, OptionProblem("clips", name, "a clip of " + options.fighter))};
    }

    bake::Studio studio(figure, book);
    studio.skin = options.skin;
    studio.switchedProps = options.switchedProps;
    std::vector<std::vector<Bitmap>> rows;
    // The sheet has one row for the turnaround, or one for each named clip in the order given. A
    // clip named twice gets two rows.
    if (options.clips.empty()) rows.push_back(studio.Turnaround(*book.Find("Idle")));
    for (const std::string& name : options.clips) {
        rows.push_back(studio.Filmstrip(*book.Find(name), options.cellSize, options.unitsShown));
        PrintReach(figure, *book.Find(name));
    }
    fmt::print("{}: {} triangles, {} bones\n", options.fighter, figure.TriangleCount(), figure.skeleton.bones.size());
    // The file is written after everything is drawn, so a mistake found earlier leaves an existing
    // picture as it was.
    if (!Files::Replace(options.output, bake::ContactSheet(rows).EncodePng()))
        return {"Cannot write " + options.output};
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Draws a fighter from all round, or a row of frames for each named clip.", "kordo-figure");
    TellMistakesInOneLine(command, Program);
    // Not marked as required: a missing fighter stays empty and is refused by FighterProblem,
    // whose message lists the names to choose from.
    command.add_option("fighter", options.fighter, "The fighter's folder, such as aldren");
    command.add_option("clips", options.clips, "The clips to draw");
    command.add_option("-o,--output", options.output, "The PNG file to write")
        ->check(FilePath())
        ->capture_default_str();
    command.add_option("--source", options.source, "The authored content")->check(ExistingFolder());
    command.add_option("--skin", options.skin, "The skin's number")->check(WholeNumber(0));
    // The comma splits one argument, so "sword,shield" gives two names.
    command.add_option("--switch", options.switchedProps, "Props to switch on or off")->delimiter(',');
    command.add_option("--cell", options.cellSize, "The size of a frame in pixels")->check(WholeNumber(64, 1024));
    command.add_option("--units", options.unitsShown, "How much a frame shows")->check(Number(4, 30));
    // Returns from main on a mistake, and also after printing the help.
    CLI11_PARSE(command, argc, argv);
    // Has to wait for parsing, since the folder it searches depends on `--source`.
    if (const std::string problem = FighterProblem(options); !problem.empty())
        return RefuseCommandLine(Program, problem);

    const bake::Faults faults = Preview(options);
    // Some faults already end in a line break, and those get no second one.
    for (const std::string& fault : faults) fmt::print(stderr, "{}{}", fault, fault.ends_with('\n') ? "" : "\n");
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
