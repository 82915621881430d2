#pragma once

#include <string>

// The text the error box shows: a full stop is added when the message's last
// character comes after "." in the character table.
inline std::string errorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}
