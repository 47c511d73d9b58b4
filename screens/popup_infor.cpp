#include "screens/popup_infor.hpp"

#include "screens/game_manager.hpp"

void PopupInfor::OnClickOk() {
    if (id == 1)
        if (GameManager* hub = GameManager::instance) hub->OpenGame();
    Close();
}

void PopupInfor::Close() {
    id = 0;
    PopupBase::Close();
}

void PopupInfor::Open() { PopupBase::Open(); }
