#pragma once
// The scene object that holds one goal table: the first holder in a scene becomes
// `Self::instance` and a second one destroys itself; in its first frame the holder loads the
// table from the text resource `Self::resourceName` with `Load`.
#include <string>

#include "core/goal_json.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

template <class Self, class List, List (*Load)(const std::string&)>
class GoalTableHolder : public plat::Behaviour {
public:
    std::string jsonString;
    List lst;

    void Awake() override {
        if (Self::instance != nullptr) {
            duplicate_ = true;
            scene().Destroy(gameObject());
            return;
        }
        BindStatic(Self::instance);
    }

    void Start() override {
        if (duplicate_) return;
        jsonString = GoalJson::LoadResource(Self::resourceName);
        lst = Load(jsonString);
    }

private:
    bool duplicate_ = false;
};
