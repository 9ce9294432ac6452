#pragma once

#include <functional>
#include <string>

// Runs one event handler so that no exception leaves it: an Exception goes to the
// application's ShowException, any other exception as an Exception of its own text.
// `command` names the handler's command for the user ("執行(逆向追跡) / reverse trace")
// as where a reported exception came from.
void RunGuarded(const std::function<void()>& handler, const std::string& command = {});
