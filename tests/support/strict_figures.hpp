#pragma once
// While one lives, an unknown figure, animation, skin, slot, attachment, bone or sprite state
// fails the running test (as well as logging an error).
#include <gtest/gtest.h>

#include "platform/anim/figure_catalogue.hpp"

namespace testing_support {

class StrictFigures {
public:
    StrictFigures() {
        plat::FigureCatalogue::SetStrict(true);
        plat::FigureCatalogue::SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~StrictFigures() {
        plat::FigureCatalogue::SetStrict(false);
        plat::FigureCatalogue::SetFailureHandler(nullptr);
    }
    StrictFigures(const StrictFigures&) = delete;
    StrictFigures& operator=(const StrictFigures&) = delete;
};

} // namespace testing_support
