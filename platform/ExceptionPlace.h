#pragma once

#include "Exceptions.h"

#include <string>
#include <string_view>
#include <utility>

// Runs `step`; an Exception it raises leaves with the place that `describe()` names,
// unless code inside the step named one first. `describe` runs only on failure, so a
// step that succeeds costs nothing more.
template <class Describe, class Step>
decltype(auto) AtDescribedPlace(Describe&& describe, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (Exception& exception) {
        exception.SetPlaceOnce(describe());
        throw;
    }
}

// The same for a place whose name is fixed.
template <class Step> decltype(auto) AtPlace(std::string_view place, Step&& step) {
    return AtDescribedPlace([place] { return std::string(place); }, std::forward<Step>(step));
}
