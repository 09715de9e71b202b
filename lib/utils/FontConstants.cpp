/*
 * Fills the font name map from a fixed table and searches it backwards. initFontMap has to run
 * before getFontChineseName can find these names; running it again only overwrites the same keys.
 */
#include "lib/utils/FontConstants.h"

#include <utility>

namespace vexa::lib {

void FontConstants::initFontMap() {
    static const std::pair<const char*, const char*> rows[] = {
        {"华文黑体", "STHeiti"},
        {"华文楷体", "STKaiti"},
        {"华文宋体", "STSong"},
        {"华文仿宋", "STFangsong"},
        {"丽黑 Pro", "LiHei Pro Medium"},
        {"丽宋 Pro", "LiSong Pro Light"},
        {"标楷体", "DFKai-SB"},
        {"苹果丽中黑", "Apple LiGothic Medium"},
        {"苹果丽细宋", "Apple LiSung Light"},
        {"新细明体", "PMingLiU"},
        {"细明体", "MingLiU"},
        {"黑体", "SimHei"},
        {"宋体", "SimSun"},
        {"新宋体", "NSimSun"},
        {"仿宋", "FangSong"},
        {"楷体", "KaiTi"},
        {"仿宋_GB2312", "FangSong_GB2312"},
        {"楷体_GB2312", "KaiTi_GB2312"},
        {"微软正黑体", "Microsoft JhengHei"},
        {"微软雅黑", "Microsoft YaHei"},
        {"隶书", "LiSu"},
        {"幼圆", "YouYuan"},
        {"华文细黑", "STXihei"},
        {"华文中宋", "STZhongsong"},
        {"方正舒体", "FZShuTi"},
        {"方正姚体", "FZYaoti"},
        {"华文彩云", "STCaiyun"},
        {"华文琥珀", "STHupo"},
        {"华文隶书", "STLiti"},
        {"华文行楷", "STXingkai"},
        {"华文新魏", "STXinwei"},
    };
    for (const auto& [chinese, english] : rows)
        fontMap.insert(QString::fromUtf8(chinese), QString::fromUtf8(english));
}

// The map is keyed by Chinese name, so this scans the values: "SimHei" gives "黑体", while "simhei"
// gives nothing because the comparison is case-sensitive. The English names in the table must stay
// unique, since QHash has no fixed order and a duplicate would make the answer arbitrary.
QString FontConstants::getFontChineseName(const QString& englishName) {
    for (auto it = fontMap.cbegin(); it != fontMap.cend(); ++it)
        if (it.value() == englishName) return it.key();
    return {};
}

} // namespace vexa::lib
