// The game's entry point: options, then the run (see run_loop.hpp).
#include <cstdio>
#include <string>

#include "app/options.hpp"
#include "app/run_loop.hpp"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    return app::RunGame(*options);
}
