#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmo {

/// The one failure that the core throws. what() is the text for the user, in GBK.
class Error : public std::runtime_error
{
public:
    explicit Error(std::string_view message) : std::runtime_error(std::string(message)) {}

    /// The reason, such as a file's name or the system's explanation, gets a line of its own.
    Error(std::string_view message, std::string_view reason)
        : std::runtime_error(std::string(message).append("\n").append(reason))
    {
    }
};

} // namespace pelmo
