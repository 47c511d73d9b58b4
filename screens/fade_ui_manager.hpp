#pragma once
// The end of a UI fade-out: the fade's animation calls EndFadeOut, which hides the component's
// own object. Nothing else happens on its first frame or after.
#include "platform/core/behaviour.hpp"

class FadeUIManager : public plat::Behaviour {
public:
    void EndFadeOut();
};
