#pragma once

#include <string>

#include "messages/family.h"

namespace qelmara {

class Family;
struct ActionTarget;

// Writes a rival clan's chronicle as compact records and puts them into words when the screen asks, so that a
// change of template changes every past line.
class FamilyChronicleUtils {
 public:
  static void PushClanDevEntry(Family* clan, const ActionTarget& target, bool success);
  static void PushBorderWarEntry(Family* clan, int chronicleId, const std::string& familyName, int landCount);
  // Without the date; empty when there is nothing to say.
  static std::string FormatRecord(const msg::FamilyChronicleEntry* entry, const Family* clan);
  static std::string FormatEntry(const msg::FamilyChronicleEntry* entry, const Family* clan);
  static std::string GetDirectionLabel(msg::ChronicleDirection direction);

 private:
  static std::string GetBuildName(int buildId);

  static int ResolveBuildId(const ActionTarget& target);
  static int ResolveSubBuildId(const ActionTarget& target);
  static std::string ResolveNodePrefixName(const ActionTarget& target, const std::string& victimName);
  static std::string FormatBorderWarRecord(const msg::BorderWarChroniclePayload* payload);
  static std::string FillBody(const std::string& body, const msg::ClanDevChroniclePayload& payload, const Family* clan);
  static std::string ResolveOutcome(int behaviorId, bool success);
  static int GetIndustryNodeBuildId(std::int64_t nodeUnitId);
  static std::string ResolveNodeName(const msg::ClanDevChroniclePayload& payload, const Family* clan);
};

}  // namespace qelmara
