/*
 * Keeps a list of named commands and runs the one that a command line asks for. Register
 * lower-cases each name and keeps it unique, so a search can stop at the first match. The line
 * form of HandleCommand lower-cases the first word and hands over to the form that takes a key.
 */
#include "foundation/gm_tool.h"

#include "platform/base/strings.h"

GMTool& GMTool::Instance() {
    static GMTool instance;
    return instance;
}

void GMTool::Register(std::string_view name, HandleCommandDelegate command) {
    std::string key = ToLower(name);
    for (Command& known : m_HandleCommands) {
        if (known.name != key) continue;
        // Replaced in place, so the name keeps its position in AvailableCommands.
        known.run = std::move(command);
        return;
    }
    m_HandleCommands.push_back({std::move(key), std::move(command)});
}

void GMTool::Unregister(std::string_view name) {
    std::erase_if(m_HandleCommands, [key = ToLower(name)](const Command& known) { return known.name == key; });
}

bool GMTool::HandleCommand(std::string_view CommandLineParameters) const {
    if (CommandLineParameters.empty()) return false;
    const std::vector<std::string> words = Split(CommandLineParameters, ' ');
    // Only the name loses its case: "Open Door" becomes "open" with the parameter "Door".
    return HandleCommand(ToLower(words.front()), CommandParameters(words.begin() + 1, words.end()));
}

bool GMTool::HandleCommand(std::string_view Key, const CommandParameters& InputParams) const {
    for (const Command& known : m_HandleCommands) {
        if (known.name != Key) continue;
        // A command may change the registry, so it runs on a copy.
        const HandleCommandDelegate run = known.run;
        return run(InputParams);
    }
    return false;
}

std::vector<std::string> GMTool::AvailableCommands(std::string_view search) const {
    std::vector<std::string> names;
    for (const Command& known : m_HandleCommands) {
        if (Contains(known.name, search)) names.push_back(known.name);
    }
    return names;
}
