#pragma once
// Content of the first-run tutorial: its sixteen pages, the buttons its highlights copy on each
// screen, the shop row it teaches with, its timings and its looks. The steps themselves are in
// tutorial_steps.hpp.
#include <array>
#include <string>

namespace TutorialContent {

// Pages 0 to 15 belong to the steps 0, 1, 3, 5, 7, 8, 9, 11, 13, 14, 16, 17, 19, 21, 23 and 24.
inline const std::array<std::string, 16> kPages = {
    "Welcome, shooter! Stick figures will walk in and try to shoot you.",             // 0: the menu
    "Tap them before they shoot. Let's start with a first match.",                     // 1
    "Here you pick the map you fight on. Any map is fine for now.",                    // 3: map selection
    "Enemies stand at six spots. Wait for this one to come into view...",              // 5: the intro enemy
    "You were shot! You can get back into the fight.",                                 // 7: the revive offer
    "Coming back costs a few gems, or a short video.",                                 // 8
    "This time it is on us: use your gems to come back.",                              // 9
    "Well played! Coins from your matches buy new looks in the shop.",                 // 11: the result
    "This is the shop: shirts, pants, hats, guns and more.",                           // 13: the shop
    "Every item changes how your fighter looks.",                                      // 14
    "Looks good! Tap BUY to make that shirt yours.",                                   // 16
    "Your coins pay for it; if they fall short, this first one is free.",             // 17
    "It is yours now. Everything you buy stays in your wardrobe.",                     // 19
    "Watch out, a boss walks across the menu now and then.",                           // 21: the menu
    "Shoot the boss for coins! Some bosses carry gold.",                               // 23
    "That's all! Have fun and keep your aim sharp.",                                   // 24
};

// What each highlight copies: a button of a screen, by its path below the screen's object.
inline const std::string kMenuPlay = "btnPlay";           // FormMenu
inline const std::string kMenuShop = "ColumnRight/btnShop"; // FormMenu, the costume lesson from the menu
inline const std::string kMapPlay = "btnPlay";            // FormSelectMap
inline const std::string kResultShop = "obj_Data/btnShop"; // FormGameOver
inline const std::string kShopBack = "btnBack";           // FormShop
inline const std::string kReviveVideo = "btnVideo";       // FormSaveMe
inline const std::string kReviveGem = "btnGem";           // FormSaveMe
// The shirt the shop lesson selects and buys: the second row of the shirt tab, for sale in coins.
inline constexpr int kShopShirtRow = 1;
inline const std::string kRowSelect = "btnSelect", kRowBuy = "btnBuy";

// The result screen shows its results before the lesson comes over it.
inline constexpr float kResultDelay = 1.3f;
// The text routine: the frame empties, the page shows after kTextWait, continue after another.
inline constexpr float kTextWait = 0.1f;

inline const std::string kContinue = "CONTINUE";
inline const std::string kSkip = "SKIP";
inline constexpr float kDimmerAlpha = 0.792f; // the overlay's own dimmer, over everything beneath

} // namespace TutorialContent
