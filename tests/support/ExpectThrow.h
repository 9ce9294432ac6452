#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

// Runs `action` and checks that it raises an `ExpectedException` (or one derived from it)
// whose message is `message`.
template <typename ExpectedException, typename Action>
void expectThrowWithMessage(Action&& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const ExpectedException& exception) {
        EXPECT_EQ(exception.Message(), message);
    } catch (const std::exception& other) {
        ADD_FAILURE() << "wrong exception type, message: " << other.what()
                      << "; expected: " << message;
    }
}
