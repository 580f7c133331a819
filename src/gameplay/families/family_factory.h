#pragma once

#include <memory>

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;

// Turns a saved family record into a Family and back, repairing whatever is broken in it.
class FamilyFactory {
 public:
  static std::unique_ptr<Family> FromProto(msg::FamilyInfo info);
  static msg::FamilyInfo ToProto(const Family& family);

  static void EnsureLandedDefaults(msg::LandedFamilyProfile& landed);
  static msg::NpcFamilyInfo CreateDefaultNpcFamilyInfo();

 private:
  // These draw from the world's random stream.
  static void ValidateAndNormalize(msg::FamilyInfo& info);
  static void ApplyDefaultNpcClanState(msg::NpcFamilyInfo& npc);
};

}  // namespace qelmara
