#pragma once
// One box object of the box screen: switched on for an opening, it draws the rewards by weight,
// grants them, plays the box figure and shows the rewards, then switches itself off.
//
// Rules kept beyond the plain flow (each has a test):
//  - every reward of the opening (one, or ten) is drawn and granted the moment the object is
//    switched on, with the same draws in the same order as the timeline would make them; the
//    timeline only shows the granted rewards. Coins and gems are stored at once, won items are
//    saved with the owned-item table after each reward, so quitting, a screen switch or a kill
//    during the animation loses nothing;
//  - box coins go to the balance only: they are no coin grant and count as no coins earned;
//  - the music gets back the volume the box screen kept however the opening ends: at its end,
//    when the object is switched off early (at once), and at quit;
//  - an item drawn that is owned already pays coins instead, drawn as a coin reward is.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "shop/box_content.hpp"

namespace plat {
class GameObject;
class SkeletonGraphic;
class Text;
} // namespace plat

class DataScriptable;
class FormOpenBox;
class PopupGiftBox;
class RandomByWeight;

// One reward as drawn and granted: what the display shows.
struct BoxReward {
    int rewardClass = 0;   // the class drawn
    int coins = 0;         // coins granted (class 0, or in place of an owned item or costume)
    int gems = 0;          // gems granted (class 1)
    int boxItemKind = -1;  // a won item: its box item kind and index
    int itemIndex = 0;
    bool costume = false;  // the full costume and its parts were granted
    int sprite = 0;        // tenfold rows: the coin or gem sprite 0..2
};

class OpenBoxControl : public plat::Behaviour {
public:
    // Scene values (BoxContent::kBoxObjects).
    int idBox = 1;
    bool isX10Box = false;
    float timeToOpen = 0;
    int minCoin = 0, maxCoin = 0, minGem = 0, maxGem = 0;
    int costUse = 0; // nothing raises it; 0 again once the costume is drawn
    std::array<float, 3> gemsToIncProb{};
    float rareProb1 = BoxContent::kRareProbs[0], rareProb2 = BoxContent::kRareProbs[1], rareProb3 = BoxContent::kRareProbs[2],
          rareProb4 = BoxContent::kRareProbs[3], rareProb5 = BoxContent::kRareProbs[4];
    float epicProb1 = BoxContent::kEpicProbs[0], epicProb2 = BoxContent::kEpicProbs[1], epicProb3 = BoxContent::kEpicProbs[2],
          epicProb4 = BoxContent::kEpicProbs[3], epicProb5 = BoxContent::kEpicProbs[4];
    std::string str_Idle = BoxContent::kAnimIdle, str_Open = BoxContent::kAnimOpen, str_Start = BoxContent::kAnimStart;

    // Drawing state.
    float prob1 = 0, prob2 = 0, prob3 = 0, prob4 = 0, prob5 = 0; // this object's base weights
    std::vector<float> probItemArray;                            // the weights of the next draw
    int idReward = 0;                                            // the class drawn last

    // Scene references.
    plat::Ref<RandomByWeight> rdScripts;
    std::shared_ptr<DataScriptable> dataItem; // the hub's owned-item table when unset
    plat::Ref<PopupGiftBox> popupGiftBox;
    std::vector<plat::Ref<plat::GameObject>> lstGift; // single displays: 0 coins, 1 gems, 2 item
    plat::Ref<plat::SkeletonGraphic> skeletonData;
    plat::Ref<plat::GameObject> pnBox;
    plat::Ref<plat::Text> txt_Count;
    plat::Ref<FormOpenBox> formOpenBox; // keeps the music volume to go back to

    // The rewards of the opening running now, in draw order.
    std::vector<BoxReward> rewards;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    // The opening is between its start and its end.
    bool opening() const { return opening_; }

    int Choose(const std::vector<float>& probs) const;
    void ResetProb();
    void ChangeProbAfterOpen(int reward);
    // Draws the details of a reward of class `id` and grants it (the group weights of a single
    // or a tenfold opening by isX10Box); saves the owned-item table.
    BoxReward GrantReward(int id);
    // An item index of member `id` of group A or B, drawn; 0 when owned already or no member.
    int CheckRandomGift1(int id);
    int CheckRandomGift2(int id);

    // The displays: a single reward flying up from the box; row `k` of the reward popup.
    void ShowReward(const BoxReward& reward);
    void ShowRewardX10(const BoxReward& reward, int k);

private:
    plat::Routine SingleOpening();
    plat::Routine TenfoldOpening();
    DataScriptable* Data() const;
    int DrawItem(const BoxContent::GroupMember* member);
    // The group member drawn by its single or tenfold weights.
    template <size_t N> size_t DrawMember(const std::array<BoxContent::GroupMember, N>& group);
    void RestoreMusic(float seconds); // once per opening
    // Coins from this box's range onto the balance (in place of an owned item too).
    void GrantCoins(BoxReward& reward);
    // The end of every opening: displays, panel and counter hidden, the figure running again,
    // the music back (over `musicSeconds`, at once for 0).
    void Finish(float musicSeconds);

    bool opening_ = false;
    bool musicRestored_ = false;
};
