/*
 * Each command appends one line to a shared call list, with its argument after a space, so a test
 * can check wording and order together. The readiness queries answer from public fields that the
 * test sets and leave no trace in the list.
 */
#pragma once
// An advertising network that records what it is asked and raises nothing by itself: a test
// calls the subscribed handlers as the network's delivery on the frame loop would.
#include <string>
#include <vector>

#include "platform/services/ad_network.hpp"

namespace ads_test {

class FakeAdNetwork : public plat::AdNetwork {
public:
    std::vector<std::string> calls;
    plat::AdEvents handlers;
    bool interstitialReady = false;
    bool videoAvailable = true;
    bool paused = false;

    void ValidateIntegration() override { calls.push_back("ValidateIntegration"); }
    void SetClientSideRewards(bool clientSide) override {
        calls.push_back(std::string("SetClientSideRewards ") + (clientSide ? "true" : "false"));
    }
    void SetUserId(const std::string& userId) override { calls.push_back("SetUserId " + userId); }
    void Init(const std::string& appKey) override { calls.push_back("Init " + appKey); }
    void Subscribe(plat::AdEvents h) override {
        calls.push_back("Subscribe");
        // Replaces the earlier handlers, so after a second Subscribe a test can call only the
        // latest set.
        handlers = std::move(h);
    }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
    bool IsShowing() const override { return false; }
    void SetPaused(bool p) override {
        paused = p;
        calls.push_back(std::string("SetPaused ") + (p ? "true" : "false"));
    }
    // Compares whole strings, so the argument is part of the match: after SetPaused(true),
    // "SetPaused true" counts 1 and "SetPaused" counts 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

} // namespace ads_test
