/*
 * Closes the window while the real frame loop runs and checks that the loop returns zero and
 * raises onQuit.
 */
#include "engine/host.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "support/ui/screen_test.h"

namespace qelmara {
namespace {

using HostTest = ScreenTest;

TEST_F(HostTest, ClosingTheWindowEndsTheFrameLoopCleanly) {
  bool quit = false;
  const auto subscription = host().onQuit.Connect([&] { quit = true; });
  // What the window manager's close button does.
  QTimer::singleShot(0, [] {
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->close();
  });
  // Run blocks, so the closing was queued above and happens once the loop handles events.
  EXPECT_EQ(host().Run(), 0);
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace qelmara
