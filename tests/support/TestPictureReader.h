#pragma once

// The picture reader of this build, for tests whose program is not beside it.

#include "PictureReader.h"

inline PictureReader testPictureReader() { return {PICTURE_READER, {}}; }
// One that aborts at once: what is read through it fails with its message.
inline PictureReader abortingPictureReader() { return {ABORTING_READER, {}}; }
