/*
 * Builds names from lists held as space-separated text: a draw splits one list and picks an entry
 * through GameRng. A full name joins a first name and a last name with a space. Since the draws
 * come from a shared random stream, the order of the calls is part of the result.
 */
#include "core/text/random_name_generator.h"

#include "base/ranges.h"
#include "base/text.h"
#include "core/random/game_rng.h"

namespace qelmara {
namespace {

// A name that stands twice is drawn twice as often.
constexpr char FirstNamesMale[] =
    "詹姆斯 约翰 罗伯特 迈克尔 威廉 大卫 理查德 查尔斯 约瑟夫 托马斯 克里斯托弗 丹尼尔 "
    "保罗 马克 唐纳德 史蒂文 马修 安东尼 约书亚 肯尼思 凯文 布莱恩 乔治 蒂莫西 "
    "罗纳德 杰森 爱德华 杰弗里 瑞安 雅各布 加里 尼古拉斯 埃里克 乔纳森 斯蒂芬 拉里 "
    "贾斯汀 斯科特 布兰登 本杰明 塞缪尔 格雷戈里 亚历山大 帕特里克 弗兰克 雷蒙德 杰克 丹尼斯 "
    "杰瑞 泰勒 亚伦 何塞 亨利 亚当 道格拉斯 内森 彼得 扎卡里 凯尔 沃尔特 "
    "哈罗德 卡尔 亚瑟 杰拉德 罗杰 基思 杰里米 劳伦斯 肖恩 克里斯蒂安 伊桑 奥斯汀";

// The space that ends a line separates its last name from the first one below; without it 丽莎 and
// 贝蒂 would become one name. 萨拉 stands three times here, so it is three times as likely as 艾米.
constexpr char FirstNamesFemale[] =
    "玛丽 帕特里夏 詹妮弗 琳达 伊丽莎白 芭芭拉 苏珊 杰西卡 莎拉 凯伦 南希 丽莎 "
    "贝蒂 海伦 桑德拉 唐娜 卡罗尔 露丝 莎伦 米歇尔 劳拉 萨拉 金伯利 黛博拉 "
    "多萝西 莉萨 南茜 卡伦 贝蒂 海伦 桑德拉 唐娜 卡罗尔 露丝 莎伦 米歇尔 "
    "劳拉 萨拉 金伯利 黛博拉 艾米 安吉拉 阿什利 布伦达 艾玛 奥利维亚 辛西娅 玛丽 "
    "珍妮特 凯瑟琳 弗朗西丝 克里斯汀 萨曼莎 黛布拉 瑞秋 卡罗琳 珍妮特 弗吉尼亚 玛丽亚 希瑟 "
    "黛安 朱莉 乔伊斯 维多利亚 凯莉 克里斯蒂娜 琼 伊芙琳 劳伦 朱迪思 梅根 谢丽尔 "
    "安德莉亚 汉娜 杰奎琳 玛莎 格洛丽亚 特雷莎 萨拉 珍妮丝";

// Some of these are male first names too, such as 托马斯, so a full name can repeat one word.
constexpr char LastNames[] =
    "史密斯 约翰逊 威廉姆斯 布朗 琼斯 加西亚 米勒 戴维斯 罗德里格斯 马丁内斯 埃尔南德斯 洛佩兹 "
    "冈萨雷斯 威尔逊 安德森 托马斯 泰勒 摩尔 杰克逊 马丁 李 佩雷斯 汤普森 怀特 "
    "哈里斯 桑切斯 克拉克 拉米雷斯 路易斯 罗宾逊 沃克 杨 艾伦 金 赖特 斯科特 "
    "托雷斯 阮 希尔 弗洛雷斯 格林 亚当斯 尼尔森 贝克 霍尔 里维拉 坎贝尔 米切尔 "
    "卡特 罗伯茨 戈麦斯 菲利普斯 埃文斯 特纳 迪亚兹 帕克 克鲁兹 爱德华兹 柯林斯 雷耶斯 "
    "斯图尔特 莫里斯 莫拉莱斯 墨菲 库克 罗杰斯 古铁雷斯 奥尔蒂斯 摩根 库珀 彼得森 贝利 "
    "里德 凯利 霍华德 拉莫斯 金 考克斯 沃德 理查森 沃森 布鲁克斯 查韦斯 伍德 "
    "詹姆斯 贝内特 格雷 门多萨 鲁伊斯 休斯 普莱斯 阿尔瓦雷斯 卡斯蒂略 桑德斯 帕特尔 迈尔斯";

constexpr int kMostDrawsForOneName = 100;

}  // namespace

std::string RandomNameGenerator::GenerateRandomFirstName(bool isMale) {
  return GameRng::Pick(Split(isMale ? FirstNamesMale : FirstNamesFemale, " "));
}

std::string RandomNameGenerator::GenerateRandomLastName() { return GameRng::Pick(Split(LastNames, " ")); }

std::string RandomNameGenerator::GenerateRandomName(bool isMale) {
  // The first name is drawn in a statement of its own, because the operands of + have no fixed
  // order of evaluation: in one expression, the same random state could give different names with
  // another compiler.
  const std::string firstName = GenerateRandomFirstName(isMale);
  return firstName + " " + GenerateRandomLastName();
}

// The choice of list is drawn before both names.
std::string RandomNameGenerator::GenerateRandomName() { return GenerateRandomName(GameRng::RangeExclusive(0, 2) == 0); }

}  // namespace qelmara
