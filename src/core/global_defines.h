/*
 * Gives names to the ids, colours and asset addresses that code compares and looks up, and
 * declares small functions for the version, quality colours and marriage chance. The constants are
 * inline constexpr, so the files that include the header share one definition and can use it at
 * compile time. Each group of ids numbers on its own, so 1 means something different from one
 * group to the next. Some groups have gaps or are listed out of order, so take the highest value
 * in a group, not the last line, before adding an id.
 */
#pragma once

#include <array>
#include <string>

#include "base/cell.h"
#include "config/constants/tb_tuning.h"

// The game's named constants. The numbers a designer tunes are rows of content/tables/general/TbTuning.yaml, named
// here by config/constants/tb_tuning.h; what stays below are ids that the code names, colours and asset addresses.
namespace qelmara::GlobalDefines {

// A function and not a constant, so the QELMARA_VERSION macro is needed where the body is compiled
// and not by the files that include this header.
std::string VERSION();
// "#RRGGBB" of a quality from 1 to 5; any other is the plain colour.
const char* GetQualityColor(int quality);
// The percent chance that an NPC of this age marries this year.
int CalcNpcMarryChance(int yearAge);

// Dialog button colours
inline constexpr char ConfirmColor[] = "#7FC97D";
// Stored as text with its "#": B6, 4E and 48 are red 182, green 78 and blue 72.
inline constexpr char CancelColor[] = "#B64E48";

// The sudden events of paid work, the empty cell and the commoner's attribute template
inline constexpr std::array 打工触发突发事件GraphIds{21002, 21016, 21017, 21018, 21019, 21020, 21021, 21022};
// The third component is 1, so this differs from the cell {0, 0, 0}. A test for the empty cell
// must compare with this constant and not with zeros.
inline constexpr Cell NONE_TILE_POS{0, 0, 1};
inline constexpr int 属性模板_白丁 = 100;

// Education trait series of the six arts, and trait ids
inline constexpr int 礼_教育特质_系列ID = 1;
// The arts keep the order 礼, 乐, 射, 御, 书, 数 throughout this header. The series ids 1 to 6 equal the
// arts' pill codes in the chronicle, and adding 4 gives the art's item id: 乐 is series 2 and item
// 6.
inline constexpr int 乐_教育特质_系列ID = 2;
inline constexpr int 射_教育特质_系列ID = 3;
inline constexpr int 御_教育特质_系列ID = 4;
inline constexpr int 书_教育特质_系列ID = 5;
inline constexpr int 数_教育特质_系列ID = 6;
// The trait ids are not in numeric order: 8002 comes before 8001, and 8032 before 8008. Look
// through the whole group before picking a new number.
inline constexpr int 特质_断袖之癖 = 8002;
inline constexpr int 特质_生怀六甲 = 8001;
inline constexpr int 特质_身受重伤 = 8006;
inline constexpr int 特质_身有疤痕 = 8007;
inline constexpr int 特质_偶然风寒 = 8032;
inline constexpr int 特质_庶出之身 = 8008;
inline constexpr int 特质_布衣出身 = 8010;
inline constexpr int 特质_私生子 = 8012;
inline constexpr int 特质_弃婴出身 = 8013;
inline constexpr int 特质_独身主义 = 8033;
inline constexpr int 特质_喜爱稻谷 = 8014;
inline constexpr int 特质_喜爱鲜鱼 = 8015;

// Shrine gods
inline constexpr int 供奉神_灶王 = 1;
inline constexpr int 供奉神_月老 = 2;
inline constexpr int 供奉神_财神 = 3;

// The Nian beast's picture
inline constexpr char 年兽_立绘[] = "图标_年兽";

// Role chronicle codes and bloodline
inline constexpr int 角色编年史_离世_寿尽 = 0;
// Causes of death count from 0, so 0 is a real cause, 寿尽, and cannot double as "no cause".
inline constexpr int 角色编年史_离世_赐死 = 1;
inline constexpr int 角色编年史_离世_伤病 = 2;
inline constexpr int 角色编年史_离世_中毒 = 3;
inline constexpr int 角色编年史_离世_饥寒 = 4;
inline constexpr int 角色编年史_离世_风寒 = 5;
// The codes start again at 0 for each kind of chronicle entry. Here 0 is the poisoner, among the
// deaths it is 寿尽 and among the pills 求嗣, so a code means something only together with its kind.
inline constexpr int 角色编年史_下毒_下毒者 = 0;
inline constexpr int 角色编年史_下毒_中毒者 = 1;
inline constexpr int 角色编年史_下毒_未死 = 2;
// One code for each family of pills, without the strength. The pill flags further down hold three
// strengths per family in the same order, so (flag - 18) / 3 gives this code: flag 23 gives 1,
// which is 礼.
inline constexpr int 角色编年史_服用丹药_求嗣 = 0;
inline constexpr int 角色编年史_服用丹药_礼 = 1;
inline constexpr int 角色编年史_服用丹药_乐 = 2;
inline constexpr int 角色编年史_服用丹药_射 = 3;
inline constexpr int 角色编年史_服用丹药_御 = 4;
inline constexpr int 角色编年史_服用丹药_书 = 5;
inline constexpr int 角色编年史_服用丹药_数 = 6;
inline constexpr int 角色编年史_服用丹药_延寿 = 7;
inline constexpr int 角色编年史_解毒 = 0;
inline constexpr int 角色编年史_性情_启蒙 = 0;
inline constexpr int 角色编年史_性情_年度增长 = 1;
inline constexpr int 血脉_九尾狐 = 6;

// Sound addresses
inline constexpr char AUDIO_SFX_CLICK_KEY[] = "Assets/ABs/Sound/SFX/按钮点击.mp3";
// The address is the full asset path with its extension, and AudioEngine's clip cache is keyed by
// such text. A second spelling of the same path would count as a different clip.
inline constexpr char AUDIO_SFX_REWARD_KEY[] = "Assets/ABs/Sound/SFX/获得奖励音效.mp3";
inline constexpr char AUDIO_SFX_REWARD_2_KEY[] = "Assets/ABs/Sound/SFX/获得奖励音效2.mp3";
inline constexpr char AUDIO_SFX_FAIL_KEY[] = "Assets/ABs/Sound/SFX/操作失败.mp3";
inline constexpr char AUDIO_SFX_ARMY_HURT[] = "Assets/ABs/Sound/SFX/军队伤害.mp3";
inline constexpr char AUDIO_SFX_OPEN_WAR[] = "Assets/ABs/Sound/SFX/战争_开始.mp3";

// Yearly tax ids
inline constexpr int AnnualTax_课利_ID = 1;
inline constexpr int AnnualTax_田赋_ID = 2;
inline constexpr int AnnualTax_丁赋_ID = 3;

// Duty and place ids
inline constexpr int RoleDutyId_管事 = 1;
// Duties and places number separately: 2 is 职司 as a duty but 名胜游学 as a place, so the two kinds of
// id must not be mixed in one field or comparison.
inline constexpr int RoleDutyId_职司 = 2;
inline constexpr int RoleDutyId_研究员 = 3;
inline constexpr int RoleDutyId_老师 = 4;
inline constexpr int RoleDutyId_内务 = 5;
inline constexpr int RoleDutyId_社会历练 = 6;
inline constexpr int RoleDutyId_家居静养 = 7;
inline constexpr int RolePlaceId_名胜游学 = 2;
inline constexpr int RolePlaceId_宅家 = 3;

// Favour reason ids
inline constexpr int 角色好感_问好 = 1;
inline constexpr int 角色好感_侮辱 = 2;
// The favour ids from here on have gaps and are not sorted; 28 follows 37, and 17 follows 44. One
// more, 22, is declared further down beside the gift and graph constants, so a search for a free
// number must include it.
inline constexpr int 角色好感_CUSTOM_同族 = 3;
inline constexpr int 角色好感_纳妾 = 7;
inline constexpr int 角色好感_纳侍 = 8;
inline constexpr int 角色好感_CUSTOM_礼伯 = 10;
inline constexpr int 角色好感_定下娃娃亲 = 11;
inline constexpr int 角色好感_背叛娃娃亲 = 12;
inline constexpr int 角色好感_CUSTOM_同世族 = 13;
inline constexpr int 角色好感_CUSTOM_家族朋友 = 14;
inline constexpr int 角色好感_CUSTOM_家族仇人 = 15;
inline constexpr int 角色好感_CUSTOM_家族暗侣 = 16;
inline constexpr int 角色好感_CUSTOM_族内供养 = 24;
inline constexpr int 角色好感_CUSTOM_杂役办事不力 = 26;
inline constexpr int 角色好感_CUSTOM_杂役办事周到 = 27;
inline constexpr int 角色好感_CUSTOM_丫鬟办事不力 = 36;
inline constexpr int 角色好感_CUSTOM_丫鬟办事周到 = 37;
inline constexpr int 角色好感_收留流民 = 28;
inline constexpr int 角色好感_退学 = 29;
// The ids 30 to 32 repeat the order of 14 to 16, friend, enemy and secret lover, but for the clan
// head and not the family. The distance is 16: 家族仇人 is 15 and 族长仇人 is 31.
inline constexpr int 角色好感_CUSTOM_族长朋友 = 30;
inline constexpr int 角色好感_CUSTOM_族长仇人 = 31;
inline constexpr int 角色好感_CUSTOM_族长暗侣 = 32;
inline constexpr int 角色好感_纵容我 = 33;
inline constexpr int 角色好感_使我难堪 = 34;
inline constexpr int 角色好感_不理睬我 = 35;
inline constexpr int 角色好感_曾经驱逐过我 = 38;
inline constexpr int 角色好感_被族长问好 = 39;
inline constexpr int 角色好感_被族长鼓励 = 40;
inline constexpr int 角色好感_被族长侮辱 = 41;
inline constexpr int 角色好感_族长对我冷淡 = 42;
inline constexpr int 角色好感_族长关心我 = 43;
inline constexpr int 角色好感_被强行休离 = 44;
// The three refusals run 17, 18, 19 for 求亲, 纳妾 and 纳侍, although the list places the blessing, 46,
// between them.
inline constexpr int 角色好感_求亲被拒绝 = 17;
inline constexpr int 角色好感_CUSTOM_灶神庇佑 = 46;
inline constexpr int 角色好感_纳妾被拒绝 = 18;
inline constexpr int 角色好感_纳侍被拒绝 = 19;

// Role flag ids
inline constexpr int 角色Flag_近期问好 = 1;
inline constexpr int 角色Flag_婚礼中 = 6;
// A flag and an interaction can share a name but not a number: 娃娃亲 is flag 10 and interaction 8,
// 袭击 is flag 42 and interaction 4. Only 问好 happens to be 1 in both.
inline constexpr int 角色Flag_娃娃亲 = 10;
inline constexpr int 角色Flag_滴血认亲 = 11;
inline constexpr int 角色Flag_收养婴儿 = 14;
inline constexpr int 角色Flag_情谊机缘 = 12;
inline constexpr int 角色Flag_嫌隙机缘 = 13;
// Poison flags rise with strength and follow the poison items in step: item 50001 goes with flag
// 15 and item 50003 with flag 17, a distance of 49986.
inline constexpr int 角色Flag_低级中毒 = 15;
inline constexpr int 角色Flag_中级中毒 = 16;
inline constexpr int 角色Flag_高级中毒 = 17;
// From here to 41 the pill flags come in threes, weak, medium and strong. The first of an art is
// 21 + 3 * (series - 1), so 书, series 5, has 33 to 35. Pill items 50005 to 50028 run in the same
// order, 49987 higher. Inserting a flag in the middle would break both relations.
inline constexpr int 角色Flag_丹药_生育力_小 = 18;
inline constexpr int 角色Flag_丹药_生育力_中 = 19;
inline constexpr int 角色Flag_丹药_生育力_高 = 20;
inline constexpr int 角色Flag_丹药_礼_小 = 21;
inline constexpr int 角色Flag_丹药_礼_中 = 22;
inline constexpr int 角色Flag_丹药_礼_高 = 23;
inline constexpr int 角色Flag_丹药_乐_小 = 24;
inline constexpr int 角色Flag_丹药_乐_中 = 25;
inline constexpr int 角色Flag_丹药_乐_高 = 26;
inline constexpr int 角色Flag_丹药_射_小 = 27;
inline constexpr int 角色Flag_丹药_射_中 = 28;
inline constexpr int 角色Flag_丹药_射_高 = 29;
inline constexpr int 角色Flag_丹药_御_小 = 30;
inline constexpr int 角色Flag_丹药_御_中 = 31;
inline constexpr int 角色Flag_丹药_御_高 = 32;
inline constexpr int 角色Flag_丹药_书_小 = 33;
inline constexpr int 角色Flag_丹药_书_中 = 34;
inline constexpr int 角色Flag_丹药_书_高 = 35;
inline constexpr int 角色Flag_丹药_数_小 = 36;
inline constexpr int 角色Flag_丹药_数_中 = 37;
inline constexpr int 角色Flag_丹药_数_高 = 38;
inline constexpr int 角色Flag_丹药_延寿_小 = 39;
inline constexpr int 角色Flag_丹药_延寿_中 = 40;
inline constexpr int 角色Flag_丹药_延寿_高 = 41;
inline constexpr int 角色Flag_袭击 = 42;
inline constexpr int 角色Flag_赠礼 = 43;
inline constexpr int 角色Flag_结为朋友 = 44;
inline constexpr int 角色Flag_结为暗侣 = 45;
inline constexpr int 角色Flag_提议娃娃亲 = 46;
inline constexpr int 角色Flag_奸情败露 = 47;
inline constexpr int 角色Flag_捉奸 = 48;
inline constexpr int 角色Flag_满足了我的期待 = 49;
inline constexpr int 角色Flag_辜负了我的期待 = 50;
// These three grow in severity from 51 to 53.
inline constexpr int 角色Flag_私心杂念 = 51;
inline constexpr int 角色Flag_野心勃勃 = 52;
inline constexpr int 角色Flag_狼子野心 = 53;
inline constexpr int 角色Flag_族内犯罪 = 54;
inline constexpr int 角色Flag_勾心斗角 = 55;
inline constexpr int 角色Flag_犯下重罪 = 56;
inline constexpr int 角色Flag_犯罪调查 = 57;
inline constexpr int 角色Flag_配偶近丧 = 58;
inline constexpr int 角色Flag_血脉已验 = 59;
inline constexpr int 角色Flag_身世隐秘 = 60;
inline constexpr int 角色Flag_身世揭破 = 61;
inline constexpr int 角色Flag_受过教导 = 62;
// A ladder id and not a role flag, though both are plain int: as a flag, 1 would be 近期问好.
inline constexpr int FlagLadder_野心 = 1;

// Role interaction ids
inline constexpr int 角色交互_问好 = 1;
// Interaction ids run from 1 to 26 without a gap.
inline constexpr int 角色交互_侮辱 = 2;
inline constexpr int 角色交互_求亲 = 3;
inline constexpr int 角色交互_袭击 = 4;
inline constexpr int 角色交互_纳妾 = 5;
inline constexpr int 角色交互_纳侍 = 6;
inline constexpr int 角色交互_赠礼 = 7;
inline constexpr int 角色交互_娃娃亲 = 8;
inline constexpr int 角色交互_滴血认亲 = 9;
inline constexpr int 角色交互_收养婴儿 = 10;
inline constexpr int 角色交互_下毒 = 11;
// A single interaction covers taking pills, while the chronicle codes and the flags tell the
// families apart.
inline constexpr int 角色交互_服用丹药 = 12;
inline constexpr int 角色交互_结为朋友 = 13;
inline constexpr int 角色交互_结为暗侣 = 14;
inline constexpr int 角色交互_捉奸 = 15;
inline constexpr int 角色交互_休离 = 16;
inline constexpr int 角色交互_侧室扶正 = 17;
inline constexpr int 角色交互_装备道具 = 18;
inline constexpr int 角色交互_驱逐 = 19;
inline constexpr int 角色交互_犯罪调查 = 20;
inline constexpr int 角色交互_揭发身世 = 21;
inline constexpr int 角色交互_寻医问药 = 22;
inline constexpr int 角色交互_开始独身 = 23;
inline constexpr int 角色交互_结束独身 = 24;
inline constexpr int 角色交互_分手 = 25;
inline constexpr int 角色交互_教导 = 26;

// Expulsion dialogues and chronicles, the graphs that interactions start, the gift's favour id
inline constexpr char 驱逐对话_去问当家[] = "驱逐_去问当家";
// The text is the lookup key and lacks the 对话 of the constant's name. Renaming the constant leaves
// the key alone, and a search for one does not find the other.
inline constexpr char 驱逐对话_小孩哭[] = "驱逐_小孩哭";
// Six-digit ids, unlike the small chronicle codes above that count from 0.
inline constexpr int 驱逐编年史_投奔 = 210261;
inline constexpr int 驱逐编年史_不知所踪 = 210262;
// Neither this graph nor 21033 is in the array of sudden events for paid work, so code that walks
// that array does not meet them.
inline constexpr int 问好触发突发事件GraphId = 21001;
inline constexpr int 无犯下重罪触发突发事件GraphId = 21033;
inline constexpr int 袭击任务GraphId = 10049;
inline constexpr int 捉奸任务GraphId = 10050;
// Belongs to the favour ids above, where 22 is left out.
inline constexpr int 角色好感_赠礼喜爱珍品 = 22;

// Colours of the six arts and of qualities 0 to 5
inline constexpr char 礼_COLOR[] = "#91BF90";
inline constexpr char 乐_COLOR[] = "#556E9E";
inline constexpr char 射_COLOR[] = "#CC7E5E";
inline constexpr char 御_COLOR[] = "#8C6B42";
inline constexpr char 书_COLOR[] = "#406162";
inline constexpr char 数_COLOR[] = "#A06420";
// GetQualityColor also returns this one for a quality below 0 or above 5.
inline constexpr char QUALITY_COLOR_0[] = "#72655B";
inline constexpr char QUALITY_COLOR_1[] = "#32845B";
inline constexpr char QUALITY_COLOR_2[] = "#466F98";
inline constexpr char QUALITY_COLOR_3[] = "#AE4A4A";
inline constexpr char QUALITY_COLOR_4[] = "#9C6001";
// A further colour takes effect only once it is also listed in GetQualityColor's array; until then
// quality 6 falls back to colour 0.
inline constexpr char QUALITY_COLOR_5[] = "#7A52A3";

// Portrait template ids
inline constexpr int AVATAR_ADULT_MALE = 11;
// In each pair the female id is the male id plus 1. Odd or even does not tell the sex: the adult
// male is 11, but the baby boy is 18.
inline constexpr int AVATAR_ADULT_FEMALE = 12;
inline constexpr int AVATAR_CHILD_MALE = 13;
inline constexpr int AVATAR_CHILD_FEMALE = 14;
inline constexpr int AVATAR_MALE_BLACK = 15;
inline constexpr int AVATAR_FEMALE_BLACK = 16;
inline constexpr int AVATAR_BABY_MALE = 18;
inline constexpr int AVATAR_BABY_FEMALE = 19;
inline constexpr int AVATAR_YINDU_MALE = 21;
inline constexpr int AVATAR_YINDU_FEMALE = 22;
inline constexpr int AVATAR_XIYU_MALE = 23;
inline constexpr int AVATAR_XIYU_FEMALE = 24;
inline constexpr int AVATAR_ZHONGGUO_MALE = 25;
inline constexpr int AVATAR_ZHONGGUO_FEMALE = 26;
inline constexpr int AVATAR_CHAOXIAN_MALE = 27;
inline constexpr int AVATAR_CHAOXIAN_FEMALE = 28;

// Item ids
inline constexpr int item_铜币_ID = 1;
inline constexpr int item_元宝_ID = 2;
// The next three herbs have the same numbers as the three poison pills below them, so each pair
// names one item. A switch that lists both names of a pair as cases does not compile.
inline constexpr int item_断肠草_ID = 50001;
inline constexpr int item_鹤顶红_ID = 50002;
inline constexpr int item_孔雀胆_ID = 50003;
inline constexpr int item_低级毒丸_ID = 50001;
inline constexpr int item_中级毒丸_ID = 50002;
inline constexpr int item_高级毒丸_ID = 50003;
inline constexpr int item_解毒丹_ID = 50004;
inline constexpr int item_补肾丸_ID = 50005;
inline constexpr int item_合欢散_ID = 50006;
inline constexpr int item_一夜神油_ID = 50007;
// Each art has three pills in a row, 初, 玄 and 极, and the arts follow in the usual order. The first
// is 50008 + 3 * (series - 1): 御, series 4, starts at 50017.
inline constexpr int item_初礼丹_ID = 50008;
inline constexpr int item_玄礼丹_ID = 50009;
inline constexpr int item_极礼丹_ID = 50010;
inline constexpr int item_初乐丹_ID = 50011;
inline constexpr int item_玄乐丹_ID = 50012;
inline constexpr int item_极乐丹_ID = 50013;
inline constexpr int item_初射丹_ID = 50014;
inline constexpr int item_玄射丹_ID = 50015;
inline constexpr int item_极射丹_ID = 50016;
inline constexpr int item_初御丹_ID = 50017;
inline constexpr int item_玄御丹_ID = 50018;
inline constexpr int item_极御丹_ID = 50019;
inline constexpr int item_初书丹_ID = 50020;
inline constexpr int item_玄书丹_ID = 50021;
inline constexpr int item_极书丹_ID = 50022;
inline constexpr int item_初数丹_ID = 50023;
inline constexpr int item_玄数丹_ID = 50024;
inline constexpr int item_极数丹_ID = 50025;
inline constexpr int item_续命散_ID = 50026;
inline constexpr int item_延寿丹_ID = 50027;
inline constexpr int item_不老丸_ID = 50028;
inline constexpr int item_地契_ID = 60001;
inline constexpr int item_生产令_ID = 60002;
// From here the items stand in threes, for instance instruments from 60006, blades from 60009,
// horses from 60012 and books from 60015.
inline constexpr int item_羽扇_ID = 60003;
inline constexpr int item_玉如意_ID = 60004;
inline constexpr int item_紫金钵_ID = 60005;
inline constexpr int item_琵琶_ID = 60006;
inline constexpr int item_紫金铃_ID = 60007;
inline constexpr int item_伏羲琴_ID = 60008;
inline constexpr int item_七星刀_ID = 60009;
inline constexpr int item_倚天剑_ID = 60010;
inline constexpr int item_青龙偃月刀_ID = 60011;
inline constexpr int item_的卢_ID = 60012;
inline constexpr int item_乌骓_ID = 60013;
inline constexpr int item_赤兔_ID = 60014;
inline constexpr int item_诗经_ID = 60015;
inline constexpr int item_论语_ID = 60016;
inline constexpr int item_史记_ID = 60017;
inline constexpr int item_算盘_ID = 60018;
inline constexpr int item_司南_ID = 60019;
inline constexpr int item_地动仪_ID = 60020;
// Action points, prestige and the six arts have item ids as well, so they share one number space
// with goods and coins. These ids continue from 元宝, 2, although they are listed last.
inline constexpr int item_行动力_ID = 3;
inline constexpr int item_威望_ID = 4;
inline constexpr int item_礼_ID = 5;
inline constexpr int item_乐_ID = 6;
inline constexpr int item_射_ID = 7;
inline constexpr int item_御_ID = 8;
inline constexpr int item_书_ID = 9;
inline constexpr int item_数_ID = 10;
inline constexpr int item_家丁_ID = 11;

// Trade colours
inline constexpr char TRADE_COLOR_RED[] = "CC5B36";
// Unlike the other colours here, the trade colours have no leading "#". Text that needs the
// "#RRGGBB" form must add it.
inline constexpr char TRADE_COLOR_GREEN[] = "367057";

// Building ids
inline constexpr int BUILD_POOR_HOUSE_ID = 1001000;
inline constexpr int BUILD_MARKET_ID = 4003000;
inline constexpr int BUILD_BUILDING_ID = 4001000;
// The ids from here on are 1000 apart, so adding 1 to one does not give the next.
inline constexpr int BUILD_TAJ_MAHAL_ID = 5001000;
inline constexpr int BUILD_ANCIENT_CITY_OF_LOULAN_ID = 5002000;
inline constexpr int BUILD_ANGKOR_WAT_ID = 5003000;
inline constexpr int BUILD_CHANGBAI_MOUNTAINS_ID = 5004000;
inline constexpr int BUILD_YUEYANG_TOWER_ID = 5005000;
inline constexpr int BUILD_MOUNT_WUYI_ID = 5006000;

// History codes, burial kinds and the begging game's ids
inline constexpr int history_出生_ID = 1000;
inline constexpr int history_死亡_ID = 1001;
// Burial kinds start at 1, so a zeroed field matches neither of them.
inline constexpr int 葬入族祠 = 1;
inline constexpr int 风光大葬 = 2;
inline constexpr int 讨讨乐无触发市场单位ID = 0;
inline constexpr int 讨讨乐小游戏配置Id = 1;

// Family tiers
inline constexpr int TIER_布衣 = 1;
// Tiers rise in rank from 1 to 7, so they can be compared with < and >. A new tier in the middle
// would shift the numbers above it.
inline constexpr int TIER_寒门 = 2;
inline constexpr int TIER_庶族 = 3;
inline constexpr int TIER_乡绅 = 4;
inline constexpr int TIER_世族 = 5;
inline constexpr int TIER_望族 = 6;
inline constexpr int TIER_门阀 = 7;

}  // namespace qelmara::GlobalDefines
