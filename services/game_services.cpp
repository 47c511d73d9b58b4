#include "services/game_services.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"

void GameServices::Awake() { BindStatic(current); }

void GameServices::RankManager() {
    ++rankRequests;
    if (plat::GameObject* button = SignInBtn.get()) button->SetActive(true);
    if (plat::Text* text = worldRank.get()) text->text = "";
}
