#pragma once

namespace qelmara {

// Keeps copies of the slots somewhere off the device.
class ISlotBackup {
 public:
  virtual ~ISlotBackup() = default;

  // Queues the slot just written and returns at once.
  virtual void UploadAfterLocalSave(int slotIndex, bool showTips) = 0;
};

}  // namespace qelmara
