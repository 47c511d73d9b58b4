/*
 * Runs the shared steps of a mini-game: layout and start event, round requests and element events.
 * Callbacks are optional and tested first, since calling an empty std::function throws.
 */
#include "platform/ui/mini_game.hpp"

#include "platform/core/log.hpp"

namespace plat {

void MiniGame::SetupNewGame() {
    LayoutElements();
    if (_OnStartGame) _OnStartGame();
}

void MiniGame::RequestRound() {
    if (MiniGameRounds* controller = Controller()) controller->RequestRound();
    else StartRound();
}

void MiniGame::RaiseReward(int index) {
    if (index < 0 || index >= static_cast<int>(_Elements.size())) {
        Log::Error("mini-game element ", index, " is outside its ", _Elements.size(), " elements");
        return;
    }
    const Element element = _Elements[static_cast<size_t>(index)]; // a copy: an event may change the list
    if (element.onReward) element.onReward();
    // StopGame follows the reward event, and the flag is read from the copy, so a callback that
    // empties the list cannot affect it.
    if (element.endsGame)
        if (MiniGameRounds* controller = Controller()) controller->StopGame();
}

void MiniGame::RaiseRespin(int index) {
    if (index < 0 || index >= static_cast<int>(_Elements.size())) return;
    const Element element = _Elements[static_cast<size_t>(index)]; // a copy: an event may change the list
    if (element.onRespin) element.onRespin();
}

} // namespace plat
