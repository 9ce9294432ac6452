#pragma once

// The checking tools of the forms target: stopping the run on a broken invariant with
// the actions that led to it, running a command on copies to learn what it must do,
// and comparing tables, result texts and bitmap rows.

#include "platform/Canvas.h"
#include "prescription/PrescriptionTable.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TCellGrid;
class TMemoryCellGrid;
struct TLayoutData;

namespace forms_fuzz {

// The actions of the current input so far, each a readable line, printed with a
// broken invariant.
std::vector<std::string>& ActionLog();

// Prints the action log and `what`, then aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);
void Require(bool condition, const std::string& what);

// What a command did or must do: succeed, or fail with one reported message.
struct Outcome {
    bool succeeded = true;
    std::string message;
};

// Runs `command` and catches what it raises; anything outside the Exception family is
// itself a broken invariant.
Outcome OutcomeOf(const std::function<void()>& command);

// Whether `message` is one the commands raise on purpose: conversion, arithmetic and
// variant errors and the count refusals. A grid index out of range, or a library
// exception passed on as an Exception, is not.
bool IsCommandMessage(const std::string& message);

// "cell (col, row)".
std::string CellName(int col, int row);

// Every cell of the two 4 x 21 tables equal, or Fail naming the first that differs.
void RequireSameTable(const TMemoryCellGrid& actual, const TMemoryCellGrid& expected,
                      const std::string& what);

// A result text as the traces write it: a number that re-reads to a single-precision
// value whose text it is.
void RequireResultText(const std::string& text, const char* box);

// The reversal run straight on `table` step by step, as the table's own history would
// have it without the all-or-nothing rule: exchanges from the outside in (the lower
// row's value up through single precision, the upper row's text down as it stands),
// then every radius negated, then the distance and index columns. Raises what the first
// failing step raises, leaving `table` partly reversed; a count above 20 is refused
// first, a count below 1 changes nothing.
void ReverseStepByStep(TCellGrid& table, const std::string& countText);

// The record the layout command fills from the table its reversal left, worked out on
// its own terms: indices rounded to single precision, radii truncated toward zero,
// distances truncated and tripled, all within 32 bits; elements beyond the count kept
// from `previous`. None when a value does not convert or does not fit.
std::optional<TLayoutData> RecordOfReversedTable(const TLayoutData& previous,
                                                 const TCellGrid& reversed, std::int32_t count);

// Bitmap rows compared whole: a loop over pixels would cost more than the command it
// checks, under the fuzzer's instrumentation.
QImage UniformRow(const QImage& image, TColor color); // one row of image's width
bool SameRow(const QImage& image, int y, const QImage& other, int otherY);

} // namespace forms_fuzz
