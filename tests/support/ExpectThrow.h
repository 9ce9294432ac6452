#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

// Runs `action` and gives a copy of the `ExpectedException` (or one derived from it) that
// it raises, so that a test can check more than the message; records a failure and gives
// nothing when it raises none or another kind.
template <typename ExpectedException, typename Action>
std::optional<ExpectedException> caughtException(Action&& action) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const ExpectedException& exception) {
        return exception;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "wrong exception type, message: " << other.what();
    }
    return std::nullopt;
}

// Runs `action` and checks that it raises an `ExpectedException` (or one derived from it)
// whose message is `message`.
template <typename ExpectedException, typename Action>
void expectThrowWithMessage(Action&& action, const std::string& message) {
    SCOPED_TRACE("expected: " + message);
    if (const auto exception = caughtException<ExpectedException>(action)) {
        EXPECT_EQ(exception->Message(), message);
    }
}
