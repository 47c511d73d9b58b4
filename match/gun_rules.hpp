#pragma once
// What the match derives from a gun id (0..15 the shop guns, 16 and 17 the special costumes' guns).
namespace GunRules {

constexpr int kGunCount = 18;

constexpr bool IsGunId(int gun) { return gun >= 0 && gun < kGunCount; }

// Long guns and the minigun: the player's figure switches hands, and enemies wear the gun in
// their long-gun slot.
constexpr bool IsHandSwitchGun(int gun) {
    return gun == 1 || gun == 3 || gun == 4 || gun == 5 || gun == 7 || gun == 15;
}

// The enemies' weapon kind for walking and aiming: 0 normal, 1 minigun, 2 long gun, 3 shield,
// 4 hammer. Ids outside 1..17 are normal.
constexpr int EnemyWeaponKind(int gun) {
    switch (gun) {
    case 4: return 1;
    case 1: case 3: case 5: case 7: case 15: return 2;
    case 16: return 3;
    case 17: return 4;
    default: return 0;
    }
}

} // namespace GunRules
