#include "screens/form_setting.hpp"

#include "platform/core/scene.hpp"

FormSetting& FormSetting::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<FormSetting>(scene, parent, "FormSetting", "Close", [](FormSetting& s) {
        s.OnClickClose();
    });
}
