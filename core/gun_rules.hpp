#pragma once
// One row per gun id: what the player's figure, the character preview, the enemies, the shot
// sounds and the shop derive from it. Ids 0..15 are the shop guns, 16 and 17 the special
// costumes' guns (never sold). An id outside 0..17 reads as a plain one-hand gun without sounds.
#include <array>

namespace GunRules {

constexpr int kGunCount = 18;

constexpr bool IsGunId(int gun) { return gun >= 0 && gun < kGunCount; }

// Long guns and the minigun are the hand-switch guns: the figure holds them in both hands,
// switches hands toward the tapped side and idles in their own pose.
enum class GunClass { OneHand, LongGun, MiniGun };

// The enemies' weapon kind for walking, aiming and jeering; an enemy wears a hand-switch gun in
// its long-gun slot and every other gun in its short-gun slot.
enum class EnemyWeapon { Normal = 0, MiniGun = 1, LongGun = 2, Shield = 3, Hammer = 4 };

// The muzzle flash of a one-hand gun's shot: "Default", "Blaze", or both flashes cleared.
enum class Flash { Default, Blaze, Cleared };

// Where a shot sound comes from in the clip bank. GunsBySide: `lstAudioGun1` on the right half,
// `lstAudioGun` on the left; Guns: `lstAudioGun`; PaintBall: entry 0 or 1 at random; IceGun:
// the ice gun's two-clip shot (enemies only).
enum class Clips { None, GunsBySide, Guns, PaintBall, EnemyPistol, IceGun };
// The player's shot plays on the audio source of the tapped half, or always on the left one.
enum class Source { BySide, Left };

struct PlayerShot {
    Source source;
    Clips clips;
    int entry;
};
struct EnemyShot { // on the special sound source
    Clips clips;
    int entry;
};

// A death animation: one name, or either of two at even chance.
struct Death {
    const char* first;
    const char* second; // null: always `first`
};

struct Gun {
    // The enemy figure's attachment of the gun (the match scene's `lstNameSlotGunEnemy` entry).
    const char* enemyAttachment;
    GunClass gunClass;
    // Hand-switch guns: the attachment stem before the "7" (left half) or "5" (right half).
    const char* handSwitchStem;
    Flash flash;
    // Appended to the figure's shot animation; the special costumes' guns show no two-hand flash.
    const char* shotSuffix;
    PlayerShot playerShot;
    EnemyShot enemyShot;
    EnemyWeapon enemyWeapon;
    Death playerDeath;
    bool forSale;
};

namespace detail {
using G = GunClass;
using S = Source;
using C = Clips;
using E = EnemyWeapon;
using F = Flash;
constexpr Death kTwoHand{"Deadtwohand1", "Deadtwohand2"};
constexpr Death kOneHand{"Deadonehand1", "Deadonehand2"};
constexpr Death kShield{"Dead_three_shield_1", "Dead_three_shield_2"};
constexpr Death kHammer{"Dead_four_bua_1", "Dead_four_bua_2"};

// Each row: enemy attachment, class, hand-switch stem, flash, shot suffix;
//           player shot, enemy shot, enemy weapon, player death, sold.
constexpr std::array<Gun, kGunCount> kGuns{{
    /*  0 */ {"gun_desert_eagle", G::OneHand, nullptr, F::Default, "",
             {S::BySide, C::GunsBySide, 0}, {C::EnemyPistol, 0}, E::Normal, kTwoHand, true},
    /*  1 */ {"gun_paintball", G::LongGun, "Gun_paint", F::Default, "",
             {S::Left, C::PaintBall, 0}, {C::PaintBall, 0}, E::LongGun, {"Deadone_paint_1", "Deadone_paint_2"}, true},
    /*  2 */ {"gun_bubeam", G::OneHand, nullptr, F::Default, "",
             {S::BySide, C::GunsBySide, 5}, {C::Guns, 5}, E::Normal, kTwoHand, true},
    /*  3 */ {"gun_m4a1", G::LongGun, "43", F::Default, "",
             {S::BySide, C::GunsBySide, 6}, {C::Guns, 6}, E::LongGun, kOneHand, true},
    /*  4 */ {"gun_minigun", G::MiniGun, "mini_gun", F::Default, "",
             {S::BySide, C::GunsBySide, 10}, {C::Guns, 10}, E::MiniGun, {"Deadonehand_mini_gun", nullptr}, true},
    /*  5 */ {"gun_ak47", G::LongGun, "Ak", F::Default, "",
             {S::BySide, C::GunsBySide, 1}, {C::Guns, 1}, E::LongGun, kOneHand, true},
    /*  6 */ {"gun_crossbow", G::OneHand, nullptr, F::Cleared, "",
             {S::BySide, C::GunsBySide, 12}, {C::Guns, 12}, E::Normal, kTwoHand, true},
    /*  7 */ {"gun_sniper", G::LongGun, "Gun_sniper", F::Default, "",
             {S::BySide, C::GunsBySide, 9}, {C::Guns, 9}, E::LongGun, kOneHand, true},
    /*  8 */ {"gun_silverlight", G::OneHand, nullptr, F::Blaze, "",
             {S::BySide, C::GunsBySide, 5}, {C::Guns, 5}, E::Normal, kTwoHand, true},
    /*  9 */ {"gun_laser", G::OneHand, nullptr, F::Default, "",
             {S::Left, C::Guns, 5}, {C::Guns, 5}, E::Normal, kTwoHand, true},
    /* 10 */ {"gun_colt", G::OneHand, nullptr, F::Default, "",
             {S::Left, C::Guns, 3}, {C::Guns, 3}, E::Normal, kTwoHand, true},
    /* 11 */ {"gun_icegun", G::OneHand, nullptr, F::Blaze, "",
             {S::BySide, C::Guns, 0}, {C::IceGun, 0}, E::Normal, {"Deadtwohand_freeze", nullptr}, true},
    /* 12 */ {"gun_dual_shotgun", G::OneHand, nullptr, F::Default, "",
             {S::BySide, C::Guns, 7}, {C::Guns, 7}, E::Normal, kTwoHand, true},
    /* 13 */ {"gun_uzi", G::OneHand, nullptr, F::Default, "",
             {S::BySide, C::Guns, 2}, {C::Guns, 2}, E::Normal, kTwoHand, true},
    /* 14 */ {"gun_energy_blast", G::OneHand, nullptr, F::Blaze, "",
             {S::BySide, C::Guns, 11}, {C::Guns, 11}, E::Normal, kTwoHand, true},
    /* 15 */ {"gun_m60", G::LongGun, "51", F::Default, "",
             {S::BySide, C::Guns, 4}, {C::Guns, 4}, E::LongGun, kOneHand, true},
    /* 16 */ {"gun_shield", G::OneHand, nullptr, F::Default, "_1",
             {S::BySide, C::GunsBySide, 12}, {C::Guns, 12}, E::Shield, kShield, false},
    /* 17 */ {"gun_hammer", G::OneHand, nullptr, F::Default, "_2",
             {S::BySide, C::Guns, 14}, {C::Guns, 14}, E::Hammer, kHammer, false},
}};

constexpr Gun kNotAGun{"", G::OneHand, nullptr, F::Default, "", {S::BySide, C::None, 0}, {C::None, 0}, E::Normal, kTwoHand,
                       true};
} // namespace detail

// The row of a gun id (the plain row outside 0..17).
constexpr const Gun& Of(int gun) { return IsGunId(gun) ? detail::kGuns[static_cast<size_t>(gun)] : detail::kNotAGun; }

constexpr bool IsHandSwitchGun(int gun) { return Of(gun).gunClass != GunClass::OneHand; }
constexpr bool IsLongGun(int gun) { return Of(gun).gunClass == GunClass::LongGun; }
constexpr bool IsMiniGun(int gun) { return Of(gun).gunClass == GunClass::MiniGun; }
// The idle kind of the figure: 2 long guns, 3 the minigun, 1 every other gun.
constexpr int IdleKind(int gun) { return IsLongGun(gun) ? 2 : IsMiniGun(gun) ? 3 : 1; }
constexpr int EnemyWeaponKind(int gun) { return static_cast<int>(Of(gun).enemyWeapon); }
// The special costumes' guns show no two-hand flash.
constexpr bool ShowsTwoHandFlash(int gun) { return Of(gun).shotSuffix[0] == '\0'; }
constexpr bool IsForSale(int gun) { return Of(gun).forSale; }

} // namespace GunRules
