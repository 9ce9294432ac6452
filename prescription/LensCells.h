#pragma once

#include "FlatRadius.h"
#include "PrescriptionTable.h"
#include "SurfaceTexts.h"
#include "platform/Extended.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the cells of one surface row read as, where a reader of the same texts has already
// converted them: r by TryRadiusValue (a plane surface as an infinity), d and nd by
// TryStrToFloat; none where a text was not read or did not convert.
struct SurfaceNumbers {
    std::optional<Extended> radius;
    std::optional<Extended> distance;
    std::optional<Extended> index;
};

// The text of one cell with what it reads as, read the first time a command asks and kept
// until the text changes, so that a text read at many steps is converted once.
class LensCell {
  public:
    LensCell() = default;
    explicit LensCell(std::string text) : text_(std::move(text)) {}

    // A cell whose text a command wrote from a number (FloatToStr): a number, never the
    // word of a plane surface, so that its radius is read without looking for one.
    static LensCell WrittenNumber(std::string text) {
        LensCell cell(std::move(text));
        cell.flatness_ = Flatness::NotFlat;
        return cell;
    }

    // A cell whose text TryStrToFloat already read as `read`, or, with `radius`,
    // TryRadiusValue (an infinity: a plane surface); a text not read when there is none.
    LensCell(std::string text, const std::optional<Extended>& read, bool radius);

    // The same for a text FloatToStr wrote for a single-precision value.
    static LensCell WrittenFromSingle(std::string text) {
        LensCell cell = WrittenNumber(std::move(text));
        cell.fromSingle_ = true;
        return cell;
    }
    [[nodiscard]] bool IsWrittenFromSingle() const { return fromSingle_; }

    [[nodiscard]] const std::string& Text() const { return text_; }
    [[nodiscard]] std::string TakeText() && { return std::move(text_); }

    // StrToFloat of the text; raises its EConvertError when the text does not convert.
    [[nodiscard]] Extended Value() const;

    // RadiusValue of the text: an infinity for a plane surface, otherwise Value().
    [[nodiscard]] Extended RadiusValue() const;

    // The flat radius the text spells, or none.
    [[nodiscard]] std::optional<FlatRadius> Flat() const;

  private:
    enum class Reading : unsigned char { Unread, Number, NotNumber };
    enum class Flatness : unsigned char { Unread, NotFlat, Positive, Negative };

    [[nodiscard]] Flatness flatness() const;

    std::string text_;
    mutable Extended value_ = 0;
    mutable Reading reading_ = Reading::Unread;
    mutable Flatness flatness_ = Flatness::Unread;
    bool fromSingle_ = false;
};

// The surface rows in use of the prescription table, rows 1 to N of the columns r, d and
// nd, as ApplyPrescription leaves them for N surfaces: row N has no distance or index.
// What the command line's two trace commands work on in place of the whole table.
class LensCells {
  public:
    // The table of `surfaces`, their texts moved in; a lens of more than 20 surfaces keeps
    // the first 20, as the table does. `numbers`, row by row, are what these same texts
    // already read as, so that none of them is converted again.
    explicit LensCells(std::vector<SurfaceTexts> surfaces,
                       const std::vector<SurfaceNumbers>& numbers = {});

    [[nodiscard]] int Rows() const { return rows_; }

    // Cell (col, row), col one of RadiusColumn, DistanceColumn, IndexColumn and row 1 to
    // Rows().
    [[nodiscard]] const LensCell& At(int col, int row) const { return cells_[slotOf(col, row)]; }
    [[nodiscard]] LensCell& At(int col, int row) { return cells_[slotOf(col, row)]; }

    // Rows 1 to N as SurfacesOfTable gives them from the table, their texts moved out.
    [[nodiscard]] std::vector<SurfaceTexts> TakeSurfaces() &&;

  private:
    [[nodiscard]] std::size_t slotOf(int col, int row) const {
        return static_cast<std::size_t>(row - FirstSurfaceRow) * 3 +
               static_cast<std::size_t>(col - RadiusColumn);
    }

    int rows_;
    std::vector<LensCell> cells_; // row by row, three a row
};
