#pragma once
// Stand-in for the costume and gun shop until the real shop screen is built: it keeps the shop's
// selection fields that other screens read (the preview takes its idle from them), records the
// Open and Close calls it receives, shows its name and has one close button that returns to the
// main menu. The real FormShop replaces this file.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builders.hpp"
#include "screens/form_menu.hpp"

class CharacterItem;
class ItemShop;

class FormShop : public plat::Behaviour {
public:
    bool isOpened = false;
    int idShirt = 0;        // selected shirt
    int idShirtCurrent = 0; // shirt remembered while a full costume is previewed
    plat::Ref<CharacterItem> charItem;

    // "Open" and "Close", in call order.
    std::vector<std::string> calls;

    void Awake() override {
        if (!GetComponent<plat::RectTransform>()) return; // a bare object in a test: no face
        using plat::ui::RectSpec;
        plat::ui::MakeText(scene(), &gameObject(), "Title", RectSpec::Centered(0, 300, 600, 60), "FormShop");
        auto& close = plat::ui::MakeButton(scene(), &gameObject(), "btnClose", RectSpec::Centered(560, 300, 120, 60),
                                           "Close", "btn_close");
        close.onClick.AddListener([this] { CloseToMenu(); });
    }

    void Open() {
        calls.push_back("Open");
        gameObject().SetActive(true);
        isOpened = true;
    }
    void Close() {
        calls.push_back("Close");
        isOpened = false;
        gameObject().SetActive(false);
    }
    // The match's return from a try-a-gun match: recorded as "SelectGun <id>" and "BuySingleItem".
    void SelectGun(int id) { calls.push_back("SelectGun " + std::to_string(id)); }
    void BuySingleItem(ItemShop* itemShop) { calls.push_back(itemShop ? "BuySingleItem" : "BuySingleItem none"); }

private:
    void CloseToMenu() {
        Close();
        if (auto* menu = scene().find<FormMenu>()) menu->Open();
    }
};
