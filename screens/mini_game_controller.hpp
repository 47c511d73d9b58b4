#pragma once
// Stand-in for the lucky wheel's round controller: it records the round requests it receives (the
// wheel's spin button and a completed wheel video); no round starts here.
#include "platform/core/behaviour.hpp"

class MiniGame_Controller : public plat::Behaviour {
public:
    int roundRequests = 0;
    void ValidateRound() { ++roundRequests; }
};
