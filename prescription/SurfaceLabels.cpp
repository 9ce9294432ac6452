#include "SurfaceLabels.h"

#include <algorithm>

const std::array<std::string, MaxSurfaces>& SurfaceLabels() {
    static const std::array<std::string, MaxSurfaces> labels{
        "第一面",   "第二面",   "第三面",   "第四面",   "第五面",   "第六面",   "第七面",
        "第八面",   "第九面",   "第十面",   "第十一面", "第十二面", "第十三面", "第十四面",
        "第十五面", "第十六面", "第十七面", "第十八面", "第十九面", "第二十面",
    };
    return labels;
}

std::optional<int> SurfaceNumberOfLabel(const std::string& text) {
    const auto& labels = SurfaceLabels();
    const auto found = std::find(labels.begin(), labels.end(), text);
    if (found == labels.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - labels.begin()) + 1;
}
