/*
 * Turns item indices into attachment names and writes them to figure slots. A dressing step first
 * empties its slot, or gives it the default glasses, and then looks the stem up in Data(), so
 * index 0 and a failed lookup end alike. SetSlot belongs to the deriving class, which thereby
 * decides where the writes go.
 */
#include "match/costume_dressing.hpp"

#include "match/figure_data.hpp"

// A substring test, so it holds for variants such as "Gun_sniper5" and "Gun_sniper7"; the minigun
// is not covered, and callers test for it themselves.
bool CostumeDressing::HasOwnLeftPart(const std::string& gunStem) {
    return gunStem.find("Gun_paint") != std::string::npos || gunStem.find("Gun_sniper") != std::string::npos;
}

// The left part is the "5" variant whichever variant the stem names: "Gun_sniper7_" cut to
// "Gun_sniper" gives "Gun_sniper5_L".
std::string CostumeDressing::LeftPartOf(const std::string& gunStem) { return FigureData::DropLastTwo(gunStem) + "5_L"; }

void CostumeDressing::DressPart(const std::string& slot, const char* prefix, const std::vector<std::string>& stems,
                                const char* list, int id) {
    ClearSlot(slot);
    if (id == 0) return;
    if (const auto* stem = FigureData::Stem(stems, id, list)) SetSlot(slot, prefix + *stem);
}

void CostumeDressing::DressShirt(int id) { DressPart(slotShirt, "Shirt", Data().lst_NameShirt, "lst_NameShirt", id); }
void CostumeDressing::DressTrous(int id) { DressPart(slotTrous, "Trouser", Data().lst_NameTrous, "lst_NameTrous", id); }
void CostumeDressing::DressFace(int id) { DressPart(slotFace, "Face", Data().lst_NameFace, "lst_NameFace", id); }
void CostumeDressing::DressAcc(int id) { DressPart(slotAcc, "Acc", Data().lst_NameAcc, "lst_NameAcc", id); }
void CostumeDressing::DressHat(int id) { DressPart(slotHat, "Hat", Data().lst_NameHat, "lst_NameHat", id); }

void CostumeDressing::DressShoes(int id) {
    ClearSlot(slotShoesL);
    ClearSlot(slowShoesR);
    if (id == 0) return;
    if (const auto* stem = FigureData::Stem(Data().lst_NameShoes, id, "lst_NameShoes")) {
        SetSlot(slotShoesL, "Shoes" + *stem + "_L");
        SetSlot(slowShoesR, "Shoes" + *stem + "_R");
    }
}

void CostumeDressing::DressHair(int id) {
    ClearSlot(slotHair);
    if (id == 0) return;
    if (const auto* stem = FigureData::Stem(Data().lst_NameHair, id, "lst_NameHair")) {
        SetSlot(slotHair, "Hair" + *stem);
        // No other index touches the second slot, so a caller that wants "Hair35" gone must clear
        // it before this call.
        if (id == 36) SetSlot(slotHair_2, "Hair35");
    }
}

void CostumeDressing::DressGlass(int id) {
    SetSlot(slotGlass, "GlassDefault");
    if (id == 0) return;
    if (const auto* stem = FigureData::Stem(Data().lst_NameGlass, id, "lst_NameGlass")) SetSlot(slotGlass, "Glass" + *stem);
}

void CostumeDressing::ClearOneHandGrip() {
    ClearSlot(tayL_OneHand);
    ClearSlot(tayR_OneHand);
}

void CostumeDressing::ClearTwoHandGrip() {
    ClearSlot(tayR_TwoHand);
    ClearSlot(tayL_TwoHand);
}

void CostumeDressing::HoldOneHand(const std::string& gunStem) {
    SetSlot(tayL_OneHand, gunStem + "L");
    SetSlot(tayR_OneHand, gunStem + "R");
}
