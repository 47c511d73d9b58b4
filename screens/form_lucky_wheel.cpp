#include "screens/form_lucky_wheel.hpp"

#include "platform/core/scene.hpp"

void FormLuckyWheel::CloseLuckyWheel() {
    if (!isPlaying) Close();
}

FormLuckyWheel& FormLuckyWheel::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormLuckyWheel>(scene, parent, "FormLuckyWheel", "Close", [](FormLuckyWheel& s) {
        s.CloseLuckyWheel();
    });
}
