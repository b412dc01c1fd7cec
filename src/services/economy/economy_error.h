/// What the item economy throws when it cannot do what it is asked. An import returns it instead.
#pragma once

#include <stdexcept>
#include <string>

namespace PlayFabIntegration {

class EconomyError : public std::runtime_error {
public:
    enum class Kind {
        /// An item of another class, or one whose properties are not those of its class.
        InvalidCast,
        ArgumentNull,
        KeyNotFound,
        /// No JSON, a value of the wrong type, or a number out of range.
        BadValue,
        NotImplemented
    };

    EconomyError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

}  // namespace PlayFabIntegration
