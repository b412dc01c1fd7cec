#include "platform/base/command_line_mistakes.h"

#include <fmt/core.h>

#include <algorithm>

#include <CLI/CLI.hpp>

#include "platform/base/strings.h"
#include "platform/base/value_checks.h"

namespace {

/// The option or positional that a message of the parser is about: the first word that names one.
const CLI::Option* NamedOption(const CLI::App& command, std::string_view message) {
    for (std::string word : Split(std::string(message), ' ')) {
        while (!word.empty() && (word.back() == ':' || word.back() == ',')) word.pop_back();
        for (const CLI::App* app = &command; app;) {
            for (const CLI::Option* option : app->get_options()) {
                if (option->check_name(word) || (!word.empty() && option->get_name() == word)) return option;
            }
            const std::vector<CLI::App*> chosen = app->get_subcommands();
            app = chosen.empty() ? nullptr : chosen.front();
        }
    }
    return nullptr;
}

std::string ShownName(const CLI::Option& option) {
    std::string name = option.get_name();
    const std::size_t comma = name.rfind(',');
    return comma == std::string::npos ? name : name.substr(comma + 1);
}

/// What the option takes, as its check says of a missing value, or else its type.
std::string WhatItTakes(const CLI::Option& option) {
    // The parser gives no way to a check through a constant option; running one changes nothing.
    auto& editable = const_cast<CLI::Option&>(option);
    try {
        std::string nothing;
        const std::string problem = (*editable.get_validator(0))(nothing);
        const std::size_t expected = problem.find("expected ");
        if (expected != std::string::npos) return problem.substr(expected + std::string_view("expected ").size());
    } catch (const CLI::OptionNotFound&) {
        // An option without a check.
    }
    if (option.get_items_expected_max() == 0) return "true or false";
    const std::string type = option.get_type_name();
    return type.empty() ? "a value" : type;
}

std::string Describe(const CLI::App& command, const CLI::Error& error) {
    std::string message = error.what();
    if (dynamic_cast<const CLI::ValidationError*>(&error)) return message;
    // A word that is no option is told of before the options that seem missing, which it may be a misspelling of.
    if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        const std::vector<std::string> words = command.remaining(true);
        if (!words.empty()) return UnknownWordProblem(words.front());
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::vector<std::string> words = command.remaining(true);
        const std::string word = words.empty() ? message.substr(message.rfind(' ') + 1) : words.front();
        return UnknownWordProblem(word);
    }
    const CLI::Option* option = NamedOption(command, message);
    if (!option) return message;
    const std::string other = message.substr(message.rfind(' ') + 1);
    if (dynamic_cast<const CLI::RequiresError*>(&error)) {
        return OptionProblem(ShownName(*option), Join(option->results(), " "), "it only together with " + other);
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
        return OptionProblem(ShownName(*option), Join(option->results(), " "), "it only without " + other);
    }
    return OptionProblem(ShownName(*option), Join(option->results(), " "), WhatItTakes(*option));
}

}  // namespace

std::string MistakeLine(std::string_view program, std::string_view problem) {
    std::string line = fmt::format("{}: {}", program, problem);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line + "\n";
}

int RefuseCommandLine(std::string_view program, std::string_view problem) {
    fmt::print(stderr, "{}", MistakeLine(program, problem));
    return EXIT_FAILURE;
}

std::string UnknownWordProblem(std::string_view word) {
    return Expected(word, word.starts_with('-') ? "an option that --help lists" : "only the options that --help lists");
}

std::string OptionProblem(std::string_view option, std::string_view value, std::string_view what) {
    return fmt::format("{}: {}", option, Expected(value, what));
}

void TellMistakesInOneLine(CLI::App& command, std::string program) {
    command.failure_message([program = std::move(program)](const CLI::App* app, const CLI::Error& error) {
        return MistakeLine(program, Describe(*app, error));
    });
}
