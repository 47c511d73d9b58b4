#pragma once
// The first-run tutorial overlay: a dimmer over everything beneath it with either a text page
// (the frame, its continue and skip buttons) or one highlight, a copy of the button the step asks
// for, laid over that button and pressing it. It owns the tutorial step (tutorial_steps.hpp) and
// its stored value; RenderItem shows the current step. Pages come through the text routine: the
// frame empties, the page shows 0.1 s later, skip (never in the revive lesson, steps 7 to 10) and
// continue 0.1 s after that. Continue moves one step on; skip ends the tutorial (step 25).
//
// Where the overlay comes back after the match closed it (step 6 -> 11 at the intro tap), so that
// a player who never skips is led to the end: on the result screen (or the menu) at step 11, and
// in the shop at steps 12 to 20; a shop reached from the menu at step 12 starts the shop lesson
// at 13. Each highlight follows its button every frame (slides, screen shapes).
#include <array>
#include <string>

#include "core/stored_keys.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/form_base.hpp"
#include "screens/tutorial_steps.hpp"

namespace plat {
class Image;
class Text;
} // namespace plat

class ItemShop;

class FormTutorial : public FormBase {
public:
    bool StaysOnTop() const override { return true; }
    int idTut = TutorialSteps::kDone;               // the step; the menu reads the stored one in
    std::string keySave = StoredKeys::TutorialStep; // the step's stored key
    plat::Ref<plat::Text> txtInfor;                 // the page's text box
    std::string strTut;                             // the page being shown
    plat::Ref<plat::GameObject> btnClick;           // continue
    float timeRunText = 0.02f;                      // scene value, never read
    bool isTextRun = false;                         // never read
    plat::Ref<plat::GameObject> imgFrame;           // the text frame
    plat::Ref<plat::GameObject> btnSkipTutorial;
    plat::Ref<plat::GameObject> btnPlayInMenu, btnPlayInMap; // highlights of the two Play buttons
    plat::Ref<plat::GameObject> btFreeVideo, btGem;          // the revive offer's video and gem buttons
    plat::Ref<plat::GameObject> btCostumeInGameover;         // the result screen's way to the shop
    plat::Ref<plat::GameObject> btItemInCostume; // a shop row: child 0 the row (its children 2 and 3 the buy), child 1 the pointer
    plat::Ref<plat::GameObject> btBuyInItem;     // never used
    plat::Ref<plat::GameObject> btBack;          // the shop's back button
    std::array<std::string, 16> lstTut;          // the pages
    plat::Ref<plat::Image> imgDimmer;            // the overlay's own image

    void OnOpen() override { FormBase::OnOpen(); }
    void OnClose() override { FormBase::OnClose(); }
    void Update() override;

    void RenderItem();
    void SaveID();
    void OnClickContinue();
    void SkipTutorial();

    // The result screen opened: at step 11 the lesson comes over it once its results show.
    void ResumeOnResult();
    // The shop opened: at step 12 the shop lesson starts (13); at 13 to 20 it comes over the shop.
    void ResumeInShop();
    // What a player following the lesson presses now: the path of continue or of the highlight
    // shown, empty when neither can be pressed.
    std::string NextPress() const;

    // The highlights' actions.
    void PressMenuPlay();
    void PressMapPlay();
    void PressResultShop();
    void PressShopShirt();
    void PressShopBuy();
    void PressShopBack();
    // The revive lesson's highlights press the revive offer's own video and gem buttons.
    void PressReviveVideo();
    void PressReviveGem();

    static FormTutorial& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void Page(size_t page);
    plat::Routine PlayText();
    static plat::Routine OpenOnResultLater(plat::Ref<FormTutorial> self, float delay);
    // The highlight follows its button when both are shown.
    void Follow(const plat::Ref<plat::GameObject>& highlight, plat::GameObject* target);
    ItemShop* ShopShirt() const;
    void ShowShirtTab() const;
    void SetDimmer(bool catching, float alpha);
    plat::RoutineHandle text_{};
};
