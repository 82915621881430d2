#pragma once

#include "PictureError.h"

#include <string>

// The message a picture load fails with, or "(decoded)" when it does not.
template <typename Load>
std::string errorOf(Load load) {
    try {
        load();
    } catch (const EInvalidGraphic& e) {
        return e.what();
    }
    return "(decoded)";
}
