/// The one form in which every program tells of a mistake on its command line: a single line
/// "program: --option: VALUE: expected WHAT" on the standard error, and a status other than 0.
#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
}

/// "program: PROBLEM" and a line break, where the problem is "--option: VALUE: expected WHAT", as the checks of
/// value_checks.h give it after the option's name.
std::string MistakeLine(std::string_view program, std::string_view problem);
/// Prints that line on the standard error and gives the status to exit with.
int RefuseCommandLine(std::string_view program, std::string_view problem);
/// "--option: VALUE: expected WHAT".
std::string OptionProblem(std::string_view option, std::string_view value, std::string_view what);
/// "WORD: expected ...", for a word that is no option of the program.
std::string UnknownWordProblem(std::string_view word);

/// Makes the command line, and each of its subcommands, tell of every mistake in that form, whatever kind of mistake
/// it is: a value that its check refuses, a missing value or option, or a word that is not known.
void TellMistakesInOneLine(CLI::App& command, std::string program);
