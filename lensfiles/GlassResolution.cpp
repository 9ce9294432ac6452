#include "GlassResolution.h"

#include "NumberTexts.h"
#include "entry/GlassCatalog.h"
#include "prescription/Utf8Text.h"

#include <algorithm>

namespace lensfiles {

namespace {

constexpr std::size_t CatalogPrefixLength = 2; // "O_"

std::optional<double> storedNumber(const std::string& text) {
    return ReadNumberToken(text);
}

// The Abbe number's text: none for a missing one and for 0, a constant index.
std::string abbeText(std::optional<double> vd) {
    return vd && *vd > 0 ? ShortNumberText(*vd) : std::string();
}

std::optional<ResolvedGlass> stored(const ZmxGlass& glass, GlassSource source) {
    const auto nd = storedNumber(glass.storedNd);
    if (!nd) {
        return std::nullopt;
    }
    if (*nd < 1) {
        RefuseZmxLine(glass.line,
                      "玻璃 " + QuotedForMessage(glass.name) + " 的 nd " + ShortNumberText(*nd) +
                          " 小於 1, 不是折射介質",
                      "the glass " + QuotedForMessage(glass.name) + " has nd " +
                          ShortNumberText(*nd) + ", below 1: not a refracting medium");
    }
    return ResolvedGlass{ShortNumberText(*nd), abbeText(storedNumber(glass.storedVd)), source};
}

std::optional<ResolvedGlass> ofCode(const std::string& name) {
    if (name.size() != 6 ||
        !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const double nd = 1 + std::stoi(name.substr(0, 3)) / 1000.0;
    const double vd = std::stoi(name.substr(3)) / 10.0;
    return ResolvedGlass{ShortNumberText(nd), abbeText(vd), GlassSource::Code};
}

std::optional<ResolvedGlass> ofCatalog(const std::string& name) {
    if (auto index = LookUpIndexTextInAnyCase(name)) {
        return ResolvedGlass{*index, "", GlassSource::Catalog};
    }
    const std::string wanted = AsciiUpperCase(name);
    for (const GlassEntry& entry : GlassCatalog()) {
        if (entry.name.size() > CatalogPrefixLength && entry.name != "AIR" &&
            AsciiUpperCase(entry.name.substr(CatalogPrefixLength)) == wanted) {
            return ResolvedGlass{std::string(entry.indexText), "", GlassSource::Catalog};
        }
    }
    return std::nullopt;
}

} // namespace

const char* GlassSourceName(GlassSource source) {
    switch (source) {
    case GlassSource::Model:
        return "model";
    case GlassSource::Code:
        return "code";
    case GlassSource::Catalog:
        return "catalog";
    case GlassSource::File:
        return "file";
    case GlassSource::Given:
        return "given";
    }
    return "";
}

std::optional<ResolvedGlass> ResolveGlass(const ZmxGlass& glass, const GlassChoices& choices) {
    if (glass.model) {
        if (auto model = stored(glass, GlassSource::Model)) {
            return model;
        }
        RefuseZmxLine(glass.line, "模型玻璃沒有 nd: " + QuotedForMessage(glass.storedNd),
                      "the model glass has no nd: " + QuotedForMessage(glass.storedNd));
    }
    const std::string name = AsciiUpperCase(glass.name);
    const auto given =
        std::ranges::find_if(choices.given.rbegin(), choices.given.rend(),
                             [&](const GivenGlass& g) { return AsciiUpperCase(g.name) == name; });
    if (given != choices.given.rend()) {
        return ResolvedGlass{given->nd, given->vd, GlassSource::Given};
    }
    if (auto code = ofCode(glass.name)) {
        return code;
    }
    if (auto catalog = ofCatalog(glass.name)) {
        return catalog;
    }
    return choices.fromFile ? stored(glass, GlassSource::File) : std::nullopt;
}

std::optional<GivenGlass> ReadGivenGlass(const std::string& text) {
    const std::size_t equals = text.rfind('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    const std::string numbers = text.substr(equals + 1);
    const std::size_t comma = numbers.find(',');
    const auto nd = ReadNumberToken(std::string_view(numbers).substr(0, comma));
    if (!nd || *nd < 1) {
        return std::nullopt;
    }
    std::optional<double> vd = 0;
    if (comma != std::string::npos) {
        vd = ReadNumberToken(std::string_view(numbers).substr(comma + 1));
        if (!vd || *vd < 0) {
            return std::nullopt;
        }
    }
    return GivenGlass{text.substr(0, equals), ShortNumberText(*nd), abbeText(vd)};
}

bool IsLikelyPlaceholder(const ZmxGlass& glass) {
    return storedNumber(glass.storedNd) == 1.5 && storedNumber(glass.storedVd) == 40.0;
}

std::optional<std::string> CatalogNameOfIndex(const std::string& indexText) {
    for (const GlassEntry& entry : GlassCatalog()) {
        if (entry.name != "AIR" && entry.indexText == indexText) {
            return std::string(entry.name);
        }
    }
    return std::nullopt;
}

} // namespace lensfiles
