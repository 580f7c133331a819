/*
 * Finds a button by its exact text and runs its click handler; a failed assertion leaves Press,
 * but the calling test runs on.
 */
#include "support/recorders/notify_recorder.h"

#include <gtest/gtest.h>

#include "base/ranges.h"

namespace qelmara {

void NotifyRecorder::Press(std::string_view buttonText) {
  ASSERT_TRUE(notify.has_value()) << "No dialog is open";
  const auto* button = FindIf(notify->btnParamList, [&](const auto& other) { return other.text == buttonText; });
  ASSERT_NE(button, nullptr) << "The dialog has no button " << buttonText;
  Invoke(button->onClick);
}

}  // namespace qelmara
