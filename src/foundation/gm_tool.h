/// Named commands and the dispatcher of command lines. It serves the developer's console and the animation events.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/handle.h"

using CommandParameters = std::vector<std::string>;
/// Gives whether it handled the command.
using HandleCommandDelegate = std::function<bool(const CommandParameters&)>;

/// Marks a member function as a command. A class lists its own in order:
///
///     static std::vector<GMMethodAttribute<Door>> Commands() { return {{"Open", &Door::Open}}; }
template <class T>
struct GMMethodAttribute {
    std::string name;
    bool (T::*method)(const CommandParameters&);
};

/// A command that also names its parameters, for display.
template <class T>
struct LevelCommandAttribute : GMMethodAttribute<T> {
    std::vector<std::string> LvCmdParameters;
};

class GMTool {
public:
    static GMTool& Instance();

    /// Binds the commands that `T::Commands()` lists to the target. A target that is not Tracked must be unregistered
    /// before it goes.
    template <class T>
    void RegisterClass(T* target) {
        LifeId life;
        if constexpr (std::is_base_of_v<Tracked, T>) life = target->Life();
        for (const auto& command : T::Commands()) {
            Register(command.name, [target, life, method = command.method](const CommandParameters& parameters) {
                return (life.IsNone() || life.IsAlive()) && (target->*method)(parameters);
            });
        }
    }
    /// Removes the names that the class lists, whoever registered them last.
    template <class T>
    void UnRigisterClass(const T*) {
        for (const auto& command : T::Commands()) Unregister(command.name);
    }
    void UnRigisterAllClasses() { m_HandleCommands.clear(); }

    /// Names are kept in lower case. The last registration of a name wins.
    void Register(std::string_view name, HandleCommandDelegate command);
    void Unregister(std::string_view name);

    /// A name in any case, then the parameters, with one blank before each. False for an unknown name.
    bool HandleCommand(std::string_view CommandLineParameters) const;
    /// Here the name must be in lower case.
    bool HandleCommand(std::string_view Key, const CommandParameters& InputParams) const;
    /// The names that contain the text, in order of registration.
    std::vector<std::string> AvailableCommands(std::string_view search) const;

private:
    struct Command {
        std::string name;
        HandleCommandDelegate run;
    };
    std::vector<Command> m_HandleCommands;
};
