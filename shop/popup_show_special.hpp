#pragma once
// The special-costume popup: shows one of the four special costumes (full costumes 3 to 6) with
// its name and figure, as a preview from the missions screen or for a claimed special mission.
// A claim owns the costume at once (its four parts, its full-costume flag and, for the last two,
// its gun), so closing early or quitting loses nothing; the claim shows a title, the equip button
// after 1 s and the close button 1 s later. The equip button only dresses the player.
#include <array>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/popup_base.hpp"

namespace plat {
class Button;
class GameObject;
class Scene;
class Text;
} // namespace plat

class ConfigManager;
class DataScriptable;

namespace SpecialCostumes {
struct Costume {
    const char* name;
    int glass, shirt, trous, shoes;
    int gun; // equipped with the costume; owned by the claim when not 0
};
constexpr int kCount = 4;
constexpr int kFirstFullCostume = 3;
constexpr std::array<Costume, kCount> kTable{{
    {"Shadow  Dorlak", 28, 35, 30, 33, 0},
    {"Jungle  Dorlak", 29, 36, 31, 34, 0},
    {"Star  Dorlak", 30, 37, 32, 35, 16},
    {"Storm God", 31, 38, 33, 36, 17},
}};
constexpr const char* kEquip = "Equipp Now";
constexpr const char* kEquipped = "Equipped";
constexpr float kEquipDelay = 1.0f, kCloseDelay = 1.0f;
} // namespace SpecialCostumes

class PopupShowSpecial : public PopupBase {
public:
    int id = 0;                 // the special costume 0..3
    bool isOpenSuccess = false; // opened by a claim (not a preview); cleared on close
    std::vector<plat::Ref<plat::GameObject>> lstChar;
    plat::Ref<plat::Text> txtName, txtTitle, txtEquip;
    plat::Ref<plat::Button> btnEquip, btnX;
    int idGlass = 0, idShirt = 0, idTrous = 0, idShoes = 0;

    void Open() override;
    void Close() override;
    // Wears the costume's parts and its gun (hat, face, hair and accessory off).
    void EquipItem();
    // Owns costume `id`'s parts, full-costume flag and gun, and saves the item table.
    static void OwnCostume(DataScriptable& data, int id);

    static PopupShowSpecial& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    plat::Routine ClaimSequence();
};
