#pragma once
// Stand-in for the login reward's video offer popup: shows its name; its button closes it.
#include "screens/popup_base.hpp"

namespace plat {
class Text;
}

class PopupMoreGiftDay : public PopupBase {
public:
    plat::Ref<plat::Text> txtTitle;

    void Open() override { PopupBase::Open(); }
    void Close() override { PopupBase::Close(); }

    static PopupMoreGiftDay& Build(plat::Scene& scene, plat::GameObject* parent);
};
