#pragma once
// Stand-in for the costume and gun shop until the real shop screen is built: it keeps the shop's
// selection fields that other screens read (the preview takes its idle from them), records the
// Open and Close calls it receives, shows its name and has one close button, the hub's back
// button of the shop (form id 2: the menu follows). The real FormShop replaces this file.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/form_base.hpp"
#include "screens/game_manager.hpp"

class CharacterItem;
class ItemShop;

class FormShop : public FormBase {
public:
    int idShirt = 0;        // selected shirt
    int idShirtCurrent = 0; // shirt remembered while a full costume is previewed
    plat::Ref<CharacterItem> charItem;

    void Awake() override {
        if (!GetComponent<plat::RectTransform>()) return; // a bare object in a test: no face
        using plat::ui::RectSpec;
        plat::ui::MakeText(scene(), &gameObject(), "Title", RectSpec::Centered(0, 300, 600, 60), "FormShop");
        auto& close = plat::ui::MakeButton(scene(), &gameObject(), "btnClose", RectSpec::Centered(560, 300, 120, 60),
                                           "Close", "btn_close");
        close.onClick.AddListener([this] { CloseToMenu(); });
    }

    void Open() override { FormBase::Open(); }
    void Close() override { FormBase::Close(); }
    // The match's return from a try-a-gun match: recorded as "SelectGun <id>" and "BuySingleItem".
    void SelectGun(int id) { Record("SelectGun " + std::to_string(id)); }
    void BuySingleItem(ItemShop* itemShop) { Record(itemShop ? "BuySingleItem" : "BuySingleItem none"); }

private:
    void CloseToMenu() {
        if (GameManager* hub = GameManager::instance) hub->BackButton(2);
        else Close();
    }
};
