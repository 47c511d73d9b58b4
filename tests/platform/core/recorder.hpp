#pragma once
// A behaviour that writes each callback it receives into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.hpp"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public plat::Behaviour {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}
    std::function<void()> onUpdate; // extra work done inside Update
    std::function<void()> onEnable;

    void Awake() override { Note("Awake"); }
    void OnEnable() override {
        Note("OnEnable");
        if (auto work = onEnable) work();
    }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (auto work = onUpdate) work(); // a copy: the work may replace itself
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_.push_back(name() + "." + what); }
    Journal& journal_;
};

} // namespace testing_support
