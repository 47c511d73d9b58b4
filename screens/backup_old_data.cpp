#include "screens/backup_old_data.hpp"

#include "platform/core/scene.hpp"

BackupOldData& BackupOldData::Build(plat::Scene& scene, plat::GameObject* parent) {
    return StandIn::BuildScreen<BackupOldData>(scene, parent, "BackupOldData", "Claim", [](BackupOldData& s) {
        s.Close();
    });
}
