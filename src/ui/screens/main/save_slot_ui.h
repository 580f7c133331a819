#pragma once

#include "persistence/new_save_data.h"

namespace qelmara {

enum class SaveSlotState { Save, Load, NewGamePickSlot };

struct SaveSlotUIParam {
  SaveSlotState saveSlotState = SaveSlotState::Load;
  // In Load mode: cloud status, restore and delete.
  bool allowLocalManagement = false;
  NewSaveData pendingNewSaveData;
};

}  // namespace qelmara
