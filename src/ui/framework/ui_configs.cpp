/*
 * Builds the screen registry from QELMARA_SCREEN_TABLE and hands out its records by define. A
 * record starts with its name, layout path and parent; the first lookup then runs RegisterScreens,
 * whose Bind calls fill in the factories.
 */
#include "ui/framework/ui_configs.h"

#include <utility>
#include <vector>

#include "base/game_reset.h"

namespace qelmara {
namespace {

std::vector<UIConfigData> UnboundRecords() {
#define QELMARA_SCREEN_RECORD(Name, layout, parent) \
  {UIDefines::Name, #Name, "Assets/ABs/UI/" layout ".qml", UIDefines::parent},
  return {QELMARA_SCREEN_TABLE(QELMARA_SCREEN_RECORD)};
#undef QELMARA_SCREEN_RECORD
}

std::vector<UIConfigData>& Records() {
  static std::vector<UIConfigData> records = UnboundRecords();
  static bool registered = false;
  // A fresh game drops the stand-ins that a test bound.
  static const ForgetWithGame forget([] {
    records = UnboundRecords();
    registered = false;
  });
  // The flag flips before RegisterScreens runs, because Bind comes back here through RecordOf and
  // would otherwise start the registration again without end.
  if (!std::exchange(registered, true)) RegisterScreens();
  return records;
}

UIConfigData* RecordOf(UIDefines define) {
  // Records follow the enum's order from 1: define 1 is record 0, while define 0 gives -1 and so
  // null.
  const int index = static_cast<int>(define) - 1;
  return index >= 0 && index < std::ssize(Records()) ? &Records()[index] : nullptr;
}

}  // namespace

const UIConfigData* UIConfigs::GetConfig(UIDefines define) { return RecordOf(define); }

std::span<const UIConfigData> UIConfigs::All() { return Records(); }

void UIConfigs::Bind(UIDefines define, UIConfigData::CtrlFactory ctrl, UIConfigData::ViewFactory view,
                     std::string_view resPath) {
  UIConfigData& record = *RecordOf(define);
  record.uiCtrl = ctrl;
  record.uiView = view;
  if (!resPath.empty()) record.resPath = resPath;
}

std::string_view ToString(UIDefines define) {
  const UIConfigData* record = RecordOf(define);
  return record != nullptr ? record->name : "None";
}

}  // namespace qelmara
