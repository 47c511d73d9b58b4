#pragma once
// Stand-in for the old-save refund screen: nothing opens it (the hub opens the game directly);
// its claim button closes it.
#include "screens/form_base.hpp"

class BackupOldData : public FormBase {
public:
    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }

    static BackupOldData& Build(plat::Scene& scene, plat::GameObject* parent);
};
