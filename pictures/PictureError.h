#pragma once

#include <stdexcept>

// The one error of picture loading. Its message names the format and what is
// wrong with the file ("BMP: pixel data offset beyond end of file").
class EInvalidGraphic : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
