#include "LensCells.h"

#include "PrescriptionTable.h"
#include "platform/TextConvert.h"

#include <algorithm>
#include <cmath>
#include <limits>

Extended LensCell::Value() const {
    if (reading_ == Reading::Unread) {
        reading_ = TryStrToFloat(text_, value_) ? Reading::Number : Reading::NotNumber;
    }
    if (reading_ == Reading::NotNumber) {
        return StrToFloat(text_); // raises the conversion error
    }
    return value_;
}

LensCell::LensCell(std::string text, const std::optional<Extended>& read, bool radius)
    : text_(std::move(text)) {
    if (!read) {
        return;
    }
    if (radius && std::isinf(*read)) { // only a plane surface reads as an infinity
        flatness_ = *read > 0 ? Flatness::Positive : Flatness::Negative;
        return;
    }
    if (radius) {
        flatness_ = Flatness::NotFlat;
    }
    reading_ = Reading::Number;
    value_ = *read;
}

LensCell::Flatness LensCell::flatness() const {
    if (flatness_ == Flatness::Unread) {
        const auto flat = ReadFlatRadius(text_);
        flatness_ = !flat            ? Flatness::NotFlat
                    : flat->negative ? Flatness::Negative
                                     : Flatness::Positive;
    }
    return flatness_;
}

Extended LensCell::RadiusValue() const {
    constexpr Extended infinite = std::numeric_limits<Extended>::infinity();
    switch (flatness()) {
    case Flatness::Positive:
        return infinite;
    case Flatness::Negative:
        return -infinite;
    default:
        return Value();
    }
}

std::optional<FlatRadius> LensCell::Flat() const {
    if (flatness() == Flatness::NotFlat) {
        return std::nullopt;
    }
    return ReadFlatRadius(text_);
}

LensCells::LensCells(std::vector<SurfaceTexts> surfaces, const std::vector<SurfaceNumbers>& numbers)
    : rows_(static_cast<int>(std::min<std::size_t>(surfaces.size(), MaxSurfaces))) {
    cells_.reserve(static_cast<std::size_t>(rows_) * 3);
    const SurfaceNumbers unread;
    for (int row = FirstSurfaceRow; row <= rows_; ++row) {
        const auto k = static_cast<std::size_t>(row - FirstSurfaceRow);
        SurfaceTexts& surface = surfaces[k];
        const SurfaceNumbers& read = k < numbers.size() ? numbers[k] : unread;
        cells_.emplace_back(std::move(surface.radius), read.radius, true);
        if (row < rows_) {
            cells_.emplace_back(std::move(surface.distance), read.distance, false);
            cells_.emplace_back(std::move(surface.index), read.index, false);
        } else { // the last surface has no gap behind it
            cells_.resize(cells_.size() + 2);
        }
    }
}

std::vector<SurfaceTexts> LensCells::TakeSurfaces() && {
    std::vector<SurfaceTexts> surfaces;
    surfaces.reserve(static_cast<std::size_t>(rows_));
    for (int row = FirstSurfaceRow; row <= rows_; ++row) {
        surfaces.push_back({std::move(At(RadiusColumn, row)).TakeText(),
                            std::move(At(DistanceColumn, row)).TakeText(),
                            std::move(At(IndexColumn, row)).TakeText()});
    }
    return surfaces;
}
