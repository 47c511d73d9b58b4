#pragma once
// The base of a round-based mini-game such as a prize wheel: its list of elements (each with a
// probability weight and the events raised when it is won and when the next round starts), the
// set-up of a new game, and the round request.
//
// A round request goes to the game's round controller when one is set (the controller decides
// whether the round may be played and then calls StartRound); without a controller the round
// starts at once. The base itself never plays a round: StartRound belongs to the derived game.
#include <functional>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {

// The controller side of a mini-game: what the game asks of whoever allows its rounds.
class MiniGameRounds : public Behaviour {
public:
    // A round was asked for by the game's own button.
    virtual void RequestRound() = 0;
    // The game finished a round and is ready for the next one.
    virtual void OnReadyForNextRound() = 0;
    // An element marked to end the game was won.
    virtual void StopGame() = 0;
};

class MiniGame : public Behaviour {
public:
    struct Element {
        float probability = 1;          // weight of the element in a random choice
        std::function<void()> onReward; // raised when the element is won
        std::function<void()> onRespin; // raised when the next round starts after it was won
        bool endsGame = false;          // winning it also stops the controller's game
    };

    std::vector<Element> _Elements;
    Ref<MiniGameRounds> _Controller;
    std::function<void()> _OnStartGame; // raised by the set-up of a new game

    // Lays the elements out, then raises the start event.
    void SetupNewGame();
    // Whether another round can be played (always here).
    virtual bool CanPlayAnotherRound() const { return true; }
    // Gives up a requested round (nothing to undo here).
    virtual void CancelRound() {}
    // To the controller, or straight to StartRound without one.
    void RequestRound();
    // Plays one round.
    virtual void StartRound() = 0;

protected:
    // Places the elements for a new game.
    virtual void LayoutElements() {}
    // The element's won event (and the controller's StopGame for an element that ends the game);
    // an index outside the list is logged and skipped.
    void RaiseReward(int index);
    // The element's next-round event; an index outside the list is skipped quietly (no winner yet).
    void RaiseRespin(int index);
    MiniGameRounds* Controller() const { return _Controller.get(); }
};

} // namespace plat
