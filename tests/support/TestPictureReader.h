#pragma once

// The picture reader of this build, for tests whose program is not beside it.

#include "PictureReader.h"

inline PictureReader testPictureReader() { return {PICTURE_READER, {}}; }
