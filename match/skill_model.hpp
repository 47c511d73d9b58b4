#pragma once
// The skill records the game carries but does not use: one skill of a character or of an enemy,
// read anew from the text resource "datagame" at "character"[id]."skill"[idSkill] or
// "levelEnemy"[id]."skill"[idSkill]. Values may be written as numbers or as text and are read
// leniently (a missing one reads 0). A missing resource, text that is not JSON or an index outside
// its list is logged and creates nothing.
#include <optional>
#include <string>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace plat {
class GameObject;
} // namespace plat

struct CoreSkill {
    plat::Vec3 posStart, posEnd;
    plat::GameObject* objSkilll = nullptr;
    plat::GameObject* objPlayer = nullptr;
    plat::GameObject* objEnemy = nullptr;
    int dameUltimate = 0;
    float multimana = 0;
    float timeDelay = 0, timeDir = 0; // seconds
    int indexSkill = 0;
    int idGroup = 0;
    int countAction = 0;
    float dame = 0, health = 0, armor = 0, bonusDame = 0;
    int indexObj = 0;
    bool isStuned = false;
    int canMove = 0, posSkill = 0, percent = 0;
};

struct Skill {
    CoreSkill coreSkill;
    int idSkill = 0;       // never set by the loader
    std::string nameSkill; // never set by the loader
};

class TypeSkill {
public:
    static inline const std::string resourceName = "datagame";

    // Whole-number delays, mana multiplier and skill position.
    static std::optional<Skill> CreateSkill(int idCharacter, int idSkill);
    // Decimal delays, hit chance, skill index and group.
    static std::optional<Skill> SkillEnemy(int idEnemy, int idSkill);
};
