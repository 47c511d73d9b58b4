#include "screens/form_lucky_wheel.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "screens/mini_game_controller.hpp"

void FormLuckyWheel::CloseLuckyWheel() {
    if (!isPlaying) Close();
}

FormLuckyWheel& FormLuckyWheel::Build(plat::Scene& scene, plat::GameObject* parent) {
    FormLuckyWheel& wheel = StandIn::BuildScreen<FormLuckyWheel>(scene, parent, "FormLuckyWheel", "Close",
                                                                 [](FormLuckyWheel& s) { s.CloseLuckyWheel(); });
    wheel.miniController = wheel.gameObject().AddComponent<MiniGame_Controller>().ref<MiniGame_Controller>();
    return wheel;
}
