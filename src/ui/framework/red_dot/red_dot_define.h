/*
 * Names the numbers by which red dots are declared, found, counted and bound to views. A number
 * may be used by one dot only: CreateDot turns a second one down, and its whole branch is then
 * left out of the tree. RedDotComponent reads its id as a plain number, so a value changed here
 * must be changed there as well. The values are only keys, and neither their order nor their
 * grouping says which dot is whose son.
 */
#pragma once

// The ids of the red dots. RedDotRegisterHelper says how they nest.
namespace qelmara::RedDotDefine {

inline constexpr int MAIN_MORE = 10001;
inline constexpr int MAIN_SUMMARY = 10002;
inline constexpr int MAIN_WORK = 10003;
inline constexpr int MARRY_MAIN = 11000;
inline constexpr int MARRY_COUNT = 11001;
// Sits under MAIN_FAMILY, not under MAIN_SUMMARY.
inline constexpr int SUMMARY_INDUSTRY = 12010;
inline constexpr int FAMILY_INDUSTRY_BUILD = 12011;
inline constexpr int FAMILY_SCHOOL = 12012;
inline constexpr int SUMMARY_FAMILY = 12030;
inline constexpr int SUMMARY_MARKET = 12040;
// A leaf in spite of the name: its count is set by a rule, not summed.
inline constexpr int HISTORIC_MAIN = 12050;
inline constexpr int AFFAIR_MAIN = 14000;
inline constexpr int AFFAIR_COMMISSION = 14100;
inline constexpr int AFFAIR_FORTUNE = 14200;
inline constexpr int COURT_MAIN = 15000;
inline constexpr int COURT_ANY_RANK_CAN_UP = 15001;
inline constexpr int KEJU_MAIN = 16000;
inline constexpr int KEJU_CIVIL_NEED_FIRST_SHOW = 16001;
inline constexpr int KEJU_MILITARY_NEED_FIRST_SHOW = 16002;
inline constexpr int JOYFUL_NEWS_MAIN = 17000;
// An inner dot over the five ceremony leaves, while JOYFUL_NEWS_BRIEF beside it is a leaf.
inline constexpr int JOYFUL_NEWS_MAJOR = 17001;
inline constexpr int JOYFUL_NEWS_BRIEF = 17002;
inline constexpr int JOYFUL_CONCEPTION_NEWS = 17010;
inline constexpr int JOYFUL_BIRTH_NEWS = 17020;
inline constexpr int JOYFUL_CROWN_GIFT = 17030;
inline constexpr int JOYFUL_FORTUNE_PICK = 17040;
inline constexpr int JOYFUL_DEATH = 17050;
inline constexpr int FAMILY_INFLUENCE_MAIN = 21000;
inline constexpr int MAIN_FAMILY = 22000;
inline constexpr int FAMILY_OFFICE = 22100;
inline constexpr int FAMILY_OFFICE_VACANT = 22101;
inline constexpr int SCIENCE_MAIN = 23000;
inline constexpr int SCIENCE_RESEARCHER_APPOINT = 23100;
inline constexpr int SCIENCE_NODE_RESEARCHABLE = 23200;
inline constexpr int SCIENCE_FAMILY_NODE_RESEARCHABLE = 23201;
inline constexpr int SCIENCE_GARDEN_NODE_RESEARCHABLE = 23202;
inline constexpr int MAIN_SETTING = 24000;
inline constexpr int SETTING_VIP_ONLINE_REWARD = 24100;
inline constexpr int SETTING_VIP_UPGRADE = 24200;
inline constexpr int SETTING_AD_REWARD = 24300;
inline constexpr int MAIN_ROAMING_MERCHANT = 25000;
inline constexpr int ROAMING_MERCHANT_SOLD = 25001;
inline constexpr int MAIN_BUTLER = 26000;
inline constexpr int BUTLER_REQUEST = 26100;
inline constexpr int BUTLER_HOUSEHOLD = 26200;
inline constexpr int BUTLER_HOUSEHOLD_APPOINT_LEADER = 26201;
inline constexpr int BUTLER_HOUSEHOLD_DEPART = 26202;
inline constexpr int BUTLER_HOUSEHOLD_CLAIM = 26203;
inline constexpr int BUTLER_HOUSEHOLD_VACANT_DUTY = 26204;
// Both a root and a leaf, so it is counted directly.
inline constexpr int MAIN_FACTION = 27000;
inline constexpr int MAIN_FAMILY_ENSHRINE = 28000;
inline constexpr int ENSHRINE_CAN_MANIFEST = 28100;

}  // namespace qelmara::RedDotDefine
