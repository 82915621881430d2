#pragma once

// A session on the design's 400-pixel views, with the node tables as the
// program starts them and the test picture reader, for the session's tests.

#include "NodePlacement.h"
#include "Session.h"
#include "support/TestPictureReader.h"

#include <gtest/gtest.h>

class SessionFixture : public testing::Test {
protected:
    void SetUp() override {
        session.history.restart();
        session.editor.pictures.pictureReader = testPictureReader();
    }
    Session session{400, 400};
};
