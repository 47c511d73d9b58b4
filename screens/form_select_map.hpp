#pragma once
// Stand-in for map selection: it holds the selected map (the enemies read it for their shirt)
// and the playfield's map background. Its button plays: background shown, intro started.
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

class FormSelectMap : public FormBase {
public:
    int idMap = 0;                      // 0..7 a map, 8 the random choice
    plat::Ref<plat::GameObject> bgMap;  // the match background

    void Open() override { FormBase::Open(); }
    void Close() override;
    void Play();

    static FormSelectMap& Build(plat::Scene& scene, plat::GameObject* parent);
};
