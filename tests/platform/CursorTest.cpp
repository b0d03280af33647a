/*
 * Checks that the static cursor state keeps what it is given, that an empty image name drops the
 * hot spot, and that Reset restores the default image, visibility and lock.
 */
#include <gtest/gtest.h>

#include "platform/Cursor.h"

using namespace engine;

namespace {

TEST(CursorTest, ImageHotSpotAndModeAreKeptUntilReset) {
    Cursor::SetCursor("UI/HandCursor", {4, 2}, CursorMode::ForceSoftware);
    Cursor::SetVisible(false);
    Cursor::SetLockState(CursorLockMode::Confined);
    EXPECT_EQ(Cursor::image(), "UI/HandCursor");
    EXPECT_EQ(Cursor::hotspot(), Vector2(4, 2));
    EXPECT_EQ(Cursor::mode(), CursorMode::ForceSoftware);
    EXPECT_FALSE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Confined);

    // The system arrow has no hot spot of its own.
    Cursor::SetCursor("", {4, 2});
    EXPECT_EQ(Cursor::hotspot(), Vector2());

    // The state is static, so this also keeps it out of later tests.
    Cursor::Reset();
    EXPECT_EQ(Cursor::image(), "");
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

}  // namespace
