/*
 * Drives the tutorial overlay as a step machine: idTut holds the step, RenderItem turns it into a
 * text page or a highlight, and Page hands the text to the PlayText routine. Continue raises the
 * step, stores it and renders again, while a pressed highlight forwards to the real button on
 * another screen or to the hub or shop. Update keeps the visible highlights laid over those real
 * buttons. When the overlay has closed, ResumeOnResult and ResumeInShop bring it back, each only
 * at its own steps.
 */
#include "screens/form_tutorial.hpp"

#include "match/enemy.hpp"
#include "match/enemy_spawner.hpp"
#include "match/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/tutorial_content.hpp"
#include "shop/form_shop.hpp"
#include "shop/item_catalogue.hpp"
#include "shop/item_shop.hpp"

namespace {

namespace TC = TutorialContent;
using RoadUi::SetShown;

// Reads the object's own flag, not its parents', and a null reference counts as hidden.
bool Shown(const plat::Ref<plat::GameObject>& o) { return o && o->activeSelf(); }

// Children are addressed by index, so the order in which the builder adds them is part of the
// contract. A null parent or child is skipped.
void SetChildShown(const plat::Ref<plat::GameObject>& parent, size_t child, bool shown) {
    if (plat::GameObject* p = parent.get())
        if (plat::GameObject* c = p->Child(child)) c->SetActive(shown);
}

// The object at `path` below a screen's object ("a/b/c"), null when any part is missing.
plat::GameObject* Below(plat::GameObject* root, const std::string& path) {
    // Walks one name per turn. For "a/b", the first turn finds the slash at 1, steps to child "a"
    // and sets start to 2; the second finds no slash, steps to "b" and stops. A missing child
    // makes root null, which ends the loop.
    size_t start = 0;
    while (root && start <= path.size()) {
        const size_t end = path.find('/', start);
        root = root->ChildByName(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return root;
}

// Null when the screen is not found or the path breaks. It does not ask whether the screen is
// open, so callers that care must check that themselves.
template <class Screen> plat::GameObject* ButtonOf(const plat::Scene& scene, const std::string& path) {
    Screen* screen = Screens::Find<Screen>(scene);
    return screen ? Below(&screen->gameObject(), path) : nullptr;
}

// Accepts null and objects without a Button and does nothing for them, so the Press methods can
// pass a lookup result straight in.
void Press(plat::GameObject* target) {
    if (plat::Button* button = target ? target->GetComponent<plat::Button>() : nullptr) button->Press();
}

bool IsOpen(const FormBase* form) { return form && form->isOpened; }

// The login reward opens by itself once per run when today's reward is due and the menu is open.
void OpenLoginRewardWhenDue(const plat::Scene& scene) {
    GameManager* hub = GameManager::instance;
    FormDailyReward* daily = Screens::Find<FormDailyReward>(scene);
    const FormMenu* menu = Screens::Find<FormMenu>(scene);
    // The flag is set only when the reward really opens. A tutorial skipped away from the menu
    // leaves it false, so a later call can still open the reward.
    if (hub && daily && !daily->hasGifted && IsOpen(menu) && !hub->isOpenedDaily) {
        daily->Open();
        hub->isOpenedDaily = true;
    }
}

void SetMenuMasks(const plat::Scene& scene, bool shown) {
    if (const FormMenu* menu = Screens::Find<FormMenu>(scene)) {
        SetShown(menu->frameBlack, shown);
        SetShown(menu->frameBlockRaycast, shown);
    }
}

} // namespace

void FormTutorial::SaveID() {
    Record("SaveID " + std::to_string(idTut));
    plat::PlayerPrefs::SetInt(keySave, idTut);
}

// The new step is stored before it is rendered, because RenderItem may close the overlay, as it
// does on going from 5 to 6.
void FormTutorial::OnClickContinue() {
    ++idTut;
    SaveID();
    RoadUi::PlayClick();
    RenderItem();
}

// Ends the tutorial without going through RenderItem, so it does the work of step 25 itself. It
// also lifts the menu masks, which step 22 may have left up.
void FormTutorial::SkipTutorial() {
    Record("SkipTutorial");
    idTut = TutorialSteps::kDone;
    RoadUi::PlayClick();
    SaveID();
    SetMenuMasks(scene(), false);
    OpenLoginRewardWhenDue(scene());
    Close();
}

void FormTutorial::Page(size_t page) {
    SetShown(imgFrame, true);
    // An index past the last page gives an empty text instead of reading outside the array.
    strTut = page < lstTut.size() ? lstTut[page] : std::string();
    SetShown(btnClick, false);
    // A routine still waiting from the previous page would write the text and show continue too
    // early for the new page, so it is stopped first.
    if (text_) StopCoroutine(text_);
    text_ = StartCoroutine(PlayText());
}

// Reads strTut and idTut after its waits, not when it starts. Continue appears last, so a page
// cannot be passed before its text has been set.
plat::Routine FormTutorial::PlayText() {
    co_await plat::Wait(TC::kTextWait);
    SetShown(btnClick, false);
    SetShown(btnSkipTutorial, false);
    RoadUi::SetText(txtInfor, strTut);
    co_await plat::Wait(TC::kTextWait);
    SetShown(btnSkipTutorial, idTut < TutorialSteps::kReviveFirst || idTut > TutorialSteps::kReviveGem);
    SetShown(btnClick, true);
}

// With catching false the dimmer's image no longer takes presses, so they can reach the screen
// beneath. Step 22 relies on this and step 23 restores it.
void FormTutorial::SetDimmer(bool catching, float alpha) {
    if (plat::Image* dimmer = imgDimmer.get()) {
        dimmer->color = {0, 0, 0, alpha};
        dimmer->raycastTarget = catching;
    }
}

// Shows the current step but never changes idTut. Most highlights are taken down by the step that
// follows, not by a general reset, so a new step must hide whatever its predecessor left up.
void FormTutorial::RenderItem() {
    Record("RenderItem " + std::to_string(idTut));
    RoadUi::SetText(txtInfor, "");
    switch (idTut) {
    case 0: Page(0); break;
    case 1: Page(1); break;
    case 2:
        SetShown(imgFrame, false);
        SetShown(btnPlayInMenu, true);
        break;
    case 3:
        SetShown(btnPlayInMenu, false);
        Page(2);
        break;
    case 4:
        SetShown(btnPlayInMap, true);
        SetShown(imgFrame, false);
        break;
    case 5:
        SetShown(btnPlayInMap, false);
        Page(3);
        break;
    case 6:
        if (GameController* controller = GameController::instance) {
            SetShown(controller->frameBlack, true);
            if (EnemySpawner* spawner = controller->SpawnerAt(controller->idrdTut))
                if (Enemy* enemy = spawner->objEnemyOpen.get())
                    for (size_t i = 0; i < 2; ++i)
                        if (plat::GameObject* hint = enemy->gameObject().Child(i)) hint->SetActive(true);
        }
        // Closes even when no controller, spawner or enemy was found, so the overlay does not stay
        // over the match. idTut remains 6.
        Close();
        break;
    case 7: Page(4); break;
    case 8: Page(5); break; // Page shows the frame only when hidden, as setting it again changes nothing
    case 9: Page(6); break;
    case 10:
        SetShown(btFreeVideo, false);
        SetShown(btGem, true);
        // Child 1 is the "free" tag and child 2 the pointer, so the gem button shows here without
        // its tag.
        SetChildShown(btGem, 1, false);
        SetChildShown(btGem, 2, true);
        SetShown(imgFrame, false);
        break;
    case 11: Page(7); break;
    case 12:
        SetShown(btCostumeInGameover, true);
        SetShown(imgFrame, false);
        break;
    case 13:
        SetShown(btCostumeInGameover, false);
        Page(8);
        break;
    case 14: Page(9); break;
    case 15:
        SetShown(imgFrame, false);
        // The tab is switched first, so that the row the highlight is laid over belongs to the tab
        // on view.
        ShowShirtTab();
        SetShown(btItemInCostume, true);
        break;
    case 16:
        // Only the pointer goes; the row's highlight stays up behind the text until step 19.
        SetChildShown(btItemInCostume, 1, false);
        Page(10);
        break;
    case 17: Page(11); break;
    case 18:
        SetShown(imgFrame, false);
        ShowShirtTab();
        // The copied row gains its buy button (child 2) and that button's pointer (child 3), and
        // the pointer at the row itself is hidden, leaving one place to press.
        if (plat::GameObject* item = btItemInCostume ? btItemInCostume->Child(0) : nullptr) {
            if (plat::GameObject* buy = item->Child(2)) buy->SetActive(true);
            if (plat::GameObject* pointer = item->Child(3)) pointer->SetActive(true);
        }
        SetChildShown(btItemInCostume, 1, false);
        break;
    case 19:
        SetShown(btItemInCostume, false);
        Page(12);
        break;
    case 20:
        SetShown(imgFrame, false);
        SetShown(btBack, true);
        break;
    case 21: Page(13); break;
    case 22:
        SetShown(imgFrame, false);
        // The menu's own masks take over from the overlay's dimmer for this step. Step 23 swaps
        // them back, so the two changes must stay paired.
        SetDimmer(false, 0);
        SetMenuMasks(scene(), true);
        break;
    case 23:
        SetShown(imgFrame, true);
        SetDimmer(true, TC::kDimmerAlpha);
        SetMenuMasks(scene(), false);
        Page(14);
        break;
    case 24: Page(15); break;
    case 25:
        // The normal end, reached by continue from step 24. The masks need no lifting here, since
        // step 23 already did that.
        OpenLoginRewardWhenDue(scene());
        Close();
        break;
    default: break;
    }
}

void FormTutorial::ResumeOnResult() {
    if (idTut != TutorialSteps::kThirdMissEnds) return;
    // The routine runs on the hub and carries a Ref, so after the delay it can tell whether the
    // overlay still exists.
    if (GameManager* hub = GameManager::instance) hub->StartCoroutine(OpenOnResultLater(ref<FormTutorial>(), TC::kResultDelay));
}

plat::Routine FormTutorial::OpenOnResultLater(plat::Ref<FormTutorial> self, float delay) {
    co_await plat::Wait(delay);
    FormTutorial* tutorial = self.get();
    // Everything is checked again after the wait: in the meantime the step may have moved, or the
    // overlay may have been opened another way.
    if (!tutorial || tutorial->idTut != TutorialSteps::kThirdMissEnds || tutorial->isOpened) co_return;
    if (!IsOpen(Screens::Find<FormGameOver>(tutorial->scene()))) co_return; // left already: the menu shows it
    tutorial->Open();
    tutorial->RenderItem();
}

void FormTutorial::ResumeInShop() {
    // Must come before the range check: step 12 lies just below the range and would return without
    // starting the shop lesson.
    TutorialSteps::Advance(scene(), TutorialSteps::kCostumeInGameOver, TutorialSteps::kCostumeChosen);
    if (idTut < TutorialSteps::kCostumeChosen || idTut > TutorialSteps::kShopBack) return;
    Open();
    RenderItem();
}

// Tests the frame before the highlights, because a highlight can still be active while a page is
// shown.
std::string FormTutorial::NextPress() const {
    if (!isOpened) return {};
    const std::string root = "Canvas/FormTutorial/";
    if (Shown(imgFrame) && Shown(btnClick)) return root + "imgFrame/btnClick";
    // The frame without continue means the page is still in its waits, so nothing can be pressed
    // yet.
    if (Shown(imgFrame)) return {};
    for (const auto* highlight : {&btnPlayInMenu, &btnPlayInMap, &btFreeVideo, &btGem, &btCostumeInGameover, &btBack})
        if (Shown(*highlight)) return root + (*highlight)->name();
    if (!Shown(btItemInCostume)) return {};
    const plat::GameObject* item = btItemInCostume->Child(0);
    const plat::GameObject* buy = item ? item->Child(2) : nullptr;
    // With the buy copy active the result is "Canvas/FormTutorial/btItemInCostume/item/btnBuy";
    // before that it stops at "item".
    return root + btItemInCostume->name() + "/item" + (buy && buy->activeSelf() ? "/btnBuy" : "");
}

// --- Highlights ---

ItemShop* FormTutorial::ShopShirt() const {
    // The lesson always points at one fixed row of the shirt list. The result is null when there
    // is no shop or the list is too short for that row.
    FormShop* shop = Screens::Find<FormShop>(scene());
    if (!shop) return nullptr;
    auto& rows = shop->Rows(ItemCategory::Shirt);
    return TC::kShopShirtRow < rows.size() ? rows[TC::kShopShirtRow].get() : nullptr;
}

void FormTutorial::ShowShirtTab() const {
    if (FormShop* shop = Screens::Find<FormShop>(scene()))
        if (shop->isOpened) shop->SelectShopItem(ItemCatalogue::ShopTab(ItemCategory::Shirt));
}

void FormTutorial::PressMenuPlay() { Press(ButtonOf<FormMenu>(scene(), TC::kMenuPlay)); }
void FormTutorial::PressMapPlay() { Press(ButtonOf<FormSelectMap>(scene(), TC::kMapPlay)); }

void FormTutorial::PressResultShop() {
    GameManager* hub = GameManager::instance;
    // Returns before hiding the highlight, so without a hub it stays up and can be pressed again.
    if (!hub) return;
    SetShown(btCostumeInGameover, false); // pressed: the shop lesson takes over when the shop opens
    // From the result screen the costume way (which starts the shop lesson); from the menu its shop.
    if (IsOpen(Screens::Find<FormGameOver>(scene()))) hub->BackConstumeFromInGame();
    else hub->OpenShop();
}

void FormTutorial::PressShopShirt() {
    if (ItemShop* row = ShopShirt())
        if (plat::GameObject* select = row->gameObject().ChildByName(TC::kRowSelect)) Press(select);
}

void FormTutorial::PressShopBuy() {
    FormShop* shop = Screens::Find<FormShop>(scene());
    ItemShop* row = ShopShirt();
    if (!shop || !row) return;
    // Bought at once: the buy popup would open beneath the overlay.
    RoadUi::PlayClick();
    // Goes straight to the shop's purchase call, where most other highlights press the real
    // button.
    shop->BuySingleItemFollowPopup(row);
}

void FormTutorial::PressShopBack() { Press(ButtonOf<FormShop>(scene(), TC::kShopBack)); }
void FormTutorial::PressReviveVideo() { Press(ButtonOf<FormSaveMe>(scene(), TC::kReviveVideo)); }
void FormTutorial::PressReviveGem() { Press(ButtonOf<FormSaveMe>(scene(), TC::kReviveGem)); }

void FormTutorial::Update() {
    Follow(btnPlayInMenu, ButtonOf<FormMenu>(scene(), TC::kMenuPlay));
    Follow(btnPlayInMap, ButtonOf<FormSelectMap>(scene(), TC::kMapPlay));
    plat::GameObject* resultShop = ButtonOf<FormGameOver>(scene(), TC::kResultShop);
    // One highlight serves two buttons: the result screen's while that is active in the hierarchy,
    // otherwise the menu's.
    if (!resultShop || !resultShop->activeInHierarchy()) resultShop = ButtonOf<FormMenu>(scene(), TC::kMenuShop);
    Follow(btCostumeInGameover, resultShop);
    Follow(btBack, ButtonOf<FormShop>(scene(), TC::kShopBack));
    Follow(btFreeVideo, ButtonOf<FormSaveMe>(scene(), TC::kReviveVideo));
    Follow(btGem, ButtonOf<FormSaveMe>(scene(), TC::kReviveGem));
    if (ItemShop* row = ShopShirt()) {
        // The row's highlight is moved before its buy copy is placed, since moving the parent
        // afterwards would carry the copy away from the real button.
        Follow(btItemInCostume, &row->gameObject());
        if (plat::GameObject* item = btItemInCostume ? btItemInCostume->Child(0) : nullptr)
            if (plat::GameObject* buy = item->Child(2)) {
                plat::GameObject* rowBuy = row->gameObject().ChildByName(TC::kRowBuy);
                auto* from = rowBuy ? rowBuy->GetComponent<plat::RectTransform>() : nullptr;
                auto* to = buy->GetComponent<plat::RectTransform>();
                if (from && to) {
                    to->SetSize(from->CanvasRect().size());
                    to->SetCanvasPivot(from->CanvasCenter());
                }
            }
    }
}

void FormTutorial::Follow(const plat::Ref<plat::GameObject>& highlight, plat::GameObject* target) {
    plat::GameObject* shown = highlight.get();
    // A hidden highlight is left alone, and one whose target is missing keeps its last place and
    // size. Only the highlight's visibility is tested, not the target's.
    if (!shown || !shown->activeInHierarchy() || !target) return;
    auto* from = target->GetComponent<plat::RectTransform>();
    auto* to = shown->GetComponent<plat::RectTransform>();
    if (!from || !to) return;
    // Works in canvas space because the two objects have different parents. A button spanning 100
    // to 300 across and 40 to 120 up gives size 200 by 80 and centre (200, 80).
    const plat::Rect r = from->CanvasRect();
    to->SetSize(r.size());
    to->SetCanvasPivot(r.center());
}
