#pragma once

#include "PictureError.h"

#include <stdexcept>
#include <string>

// An operation the current state does not allow (a view whose picture is not
// a bitmap asked for its drawing surface).
class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};


// The text the error box shows: a full stop is added when the message's last
// character comes after "." in the character table.
inline std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}
