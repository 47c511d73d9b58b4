/*
 * Falls back from the given store to the scene's, then to the static table, and does nothing
 * without a table.
 */
#include "core/achievement_reveal.hpp"

#include "core/achievement.hpp"
#include "core/config_manager.hpp"

void RevealAchievement(int id, const ConfigManager* store) {
    if (!store) store = ConfigManager::instance;
    AchievementData* table = store && store->achieData ? store->achieData.get() : AchievementData::instance;
    if (table) AchievementFactory::SaveReveal(id, table->lst);
}
