#pragma once
// The figure catalogue: every figure the game animates, loaded once from resources/figures/.
//
// Unknown names (a figure, animation, skin, slot, attachment or bone the data does not have)
// are logged as errors and the call that used them is ignored. Tests switch on the strict
// mode, in which each such name is also a failure: the failure handler is called with the
// message (tests point it at ADD_FAILURE, see tests/support/strict_figures.hpp); with no
// handler set, strict mode throws std::logic_error, which a scene callback's guard logs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/skeleton_data.hpp"

namespace plat {

class FigureCatalogue {
public:
    // The figure "figures/<name>" from the resource folder, loaded on first use; null when the
    // file is broken (logged once) or missing (an unknown name, reported on every call).
    static const SkeletonData* Get(std::string_view name);
    static std::shared_ptr<const SkeletonData> Share(std::string_view name);
    // Puts a figure built from JSON text under `name` (tests and tools); null when the text
    // does not parse. Replaces an earlier figure of that name for later lookups.
    static const SkeletonData* Register(std::string_view name, std::string_view jsonText);
    // Forgets every loaded figure (figures already in use keep their data).
    static void Clear();

    static void SetStrict(bool strict);
    static bool strict();
    using FailureHandler = std::function<void(const std::string& message)>;
    static void SetFailureHandler(FailureHandler handler);

    // Logs the unknown name as an error and, in strict mode, fails (see above).
    static void ReportUnknown(const std::string& message);
};

} // namespace plat
