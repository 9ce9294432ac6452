#pragma once

#include <functional>

// Runs one event handler so that no exception leaves it: an Exception goes to the
// application's ShowException, any other exception as an Exception of its own text.
void RunGuarded(const std::function<void()>& handler);
