#pragma once

#include <string>

namespace q570::stk
{

/** What a primitive throws when it is given an argument that it cannot work with. */
class StkError
{
public:
    /** How grave a report is. Only those past `debugPrint` are thrown. */
    enum class Type
    {
        status = 0,
        warning = 1,
        debugPrint = 2,
        badArgument = 5
    };

    StkError (std::string message, Type);

    /** Writes the message and an empty line to the standard error stream. */
    void printMessage() const;

    Type getType() const noexcept { return type; }
    const std::string& getMessage() const noexcept { return message; }
    const char* getMessageCString() const noexcept { return message.c_str(); }

private:
    std::string message;
    Type type;
};

} // namespace q570::stk
