// The mini-game base: the round request goes to the controller when there is one and starts the
// round at once otherwise; the set-up lays the elements out before its start event; an element's
// events, and the controller's stop for an element that ends the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/ui/mini_game.hpp"
#include "tests/support/world.hpp"

namespace {

std::vector<std::string> journal;

class Rounds : public plat::MiniGameRounds {
public:
    void RequestRound() override { journal.push_back("request"); }
    void OnReadyForNextRound() override { journal.push_back("ready"); }
    void StopGame() override { journal.push_back("stop"); }
};

class Game : public plat::MiniGame {
public:
    void StartRound() override { journal.push_back("round"); }
    using MiniGame::RaiseReward;
    using MiniGame::RaiseRespin;

protected:
    void LayoutElements() override { journal.push_back("layout"); }
};

struct MiniGameWorld : ::testing::Test {
    MiniGameWorld() {
        journal.clear();
        game = &world.Create("wheel").AddComponent<Game>();
        game->_OnStartGame = [] { journal.push_back("start"); };
        game->_Elements = {{1, [] { journal.push_back("won 0"); }, [] { journal.push_back("again 0"); }, false},
                           {2, [] { journal.push_back("won 1"); }, {}, true}};
    }
    testing_support::World world;
    Game* game = nullptr;
};

TEST_F(MiniGameWorld, WithoutAControllerARequestStartsTheRoundAtOnce) {
    game->RequestRound();
    EXPECT_EQ(journal, std::vector<std::string>{"round"});
}

TEST_F(MiniGameWorld, WithAControllerTheRequestGoesToIt) {
    Rounds& rounds = world.Create("rounds").AddComponent<Rounds>();
    game->_Controller = rounds.ref<plat::MiniGameRounds>();
    game->RequestRound();
    EXPECT_EQ(journal, std::vector<std::string>{"request"});
    world.scene().Destroy(rounds.gameObject());
    world.Step();
    game->RequestRound();
    EXPECT_EQ(journal, (std::vector<std::string>{"request", "round"})) << "a controller gone: at once again";
}

TEST_F(MiniGameWorld, TheSetUpLaysTheElementsOutThenRaisesItsStartEvent) {
    game->SetupNewGame();
    EXPECT_EQ(journal, (std::vector<std::string>{"layout", "start"}));
    EXPECT_TRUE(game->CanPlayAnotherRound());
}

TEST_F(MiniGameWorld, AnElementsEventsAndTheStopOfOneThatEndsTheGame) {
    Rounds& rounds = world.Create("rounds").AddComponent<Rounds>();
    game->_Controller = rounds.ref<plat::MiniGameRounds>();
    game->RaiseReward(0);
    game->RaiseRespin(0);
    game->RaiseReward(1);
    game->RaiseRespin(1); // no event set
    game->RaiseRespin(-1); // no winner yet: quietly nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"won 0", "again 0", "won 1", "stop"}));
    EXPECT_EQ(world.log().CountErrors(), 0u);
    game->RaiseReward(2);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(world.log().CountErrors(), 1u) << "an element outside the list is logged";
}

} // namespace
