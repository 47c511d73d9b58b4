#include "screens/game_manager.hpp"

#include "core/config_manager.hpp"
#include "core/utils.hpp"
#include "platform/store/preference_store.hpp"

namespace {
std::string MoneyText(int amount) { return Core::Util::Utils::ConvertToMoneyString(std::to_string(amount)); }
} // namespace

void GameManager::Awake() { BindStatic(instance); }

void GameManager::SetCoinAllText() {
    coinTexts.push_back(ConfigManager::instance ? MoneyText(ConfigManager::instance->Coin()) : "");
}

void GameManager::SetGemAllText() {
    gemTexts.push_back(ConfigManager::instance ? MoneyText(ConfigManager::instance->Gem()) : "");
}

void GameManager::ShowAds() {
    if (plat::PlayerPrefs::GetInt(GameConstaint::KeyDataGame::keyRemoveads, 0) == 1) return;
    ++adsRequested;
}
