/*
 * Puts process-wide state back to fixed starting values, then runs the resets that test programs
 * have registered. The screen size is the exception: it comes from the held size, which HeldScreen
 * changes and restores.
 */
#include "tests/support/process_state.hpp"

#include <vector>

#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/runtime_sprites.hpp"
#include "platform/ui/screen.hpp"

namespace testing_support {
namespace {
// A local static, so it exists even when another file registers a reset during static
// initialization.
std::vector<void (*)()>& Extra() {
    static std::vector<void (*)()> resets;
    return resets;
}

int heldWidth = kScreenWidth, heldHeight = kScreenHeight;
} // namespace

// Remembers the size held before, so holders nest; they must end in reverse order of creation.
HeldScreen::HeldScreen(int width, int height) : previousWidth_(heldWidth), previousHeight_(heldHeight) {
    heldWidth = width;
    heldHeight = height;
    plat::Screen::SetSize(width, height);
}

HeldScreen::~HeldScreen() {
    heldWidth = previousWidth_;
    heldHeight = previousHeight_;
    plat::Screen::SetSize(heldWidth, heldHeight);
}

void ResetProcessState() {
    plat::Time::Reset();
    plat::Random::ClearScript();
    plat::Random::InitState(kRandomSeed);
    plat::GameRandom::Shared().ClearScript();
    plat::GameRandom::Seed(kGameRandomSeed);
    plat::Screen::SetSize(heldWidth, heldHeight);
    plat::Clocks::Reset();
    // Detach the store first: DeleteAll must empty the in-memory one, not a store still in use.
    plat::PlayerPrefs::Use(nullptr);
    plat::PlayerPrefs::Current().DeleteAll();
    plat::UrlOpener::Reset();
    plat::RuntimeSprites::Clear();
    for (auto* reset : Extra()) reset();
}

bool AlsoReset(void (*reset)()) {
    Extra().push_back(reset);
    return true;
}

} // namespace testing_support
