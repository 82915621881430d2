#pragma once

#include <QImage>

// The application's icon painted at size x size pixels, antialiased, on a
// transparent ground.
QImage appIconImage(int size);
