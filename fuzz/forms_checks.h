#pragma once

// The checking tools of the forms target: stopping the run on a broken invariant with
// the actions that led to it, running a command on copies to learn what it must do,
// and comparing tables, result texts and bitmap rows.

#include "platform/Canvas.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

class TMemoryCellGrid;

namespace forms_fuzz {

// The prescription table: the number column and three data columns, the header row and
// 20 surface rows.
constexpr int TableColumns = 4;
constexpr int TableRows = 21;

// The actions of the current input so far, each a readable line, printed with a
// broken invariant.
std::vector<std::string>& ActionLog();

// Prints `what` and the action log, then aborts, so that libFuzzer keeps the input.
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

// Bitmap rows compared whole: a loop over pixels would cost more than the command it
// checks, under the fuzzer's instrumentation.
QImage UniformRow(const QImage& image, TColor color); // one row of image's width
bool SameRow(const QImage& image, int y, const QImage& other, int otherY);

} // namespace forms_fuzz
