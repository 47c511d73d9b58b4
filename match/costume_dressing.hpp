#pragma once
// The costume naming rules shared by the player's rig and every character preview: the slot names
// of the costume parts and the gun grips, and how an item index becomes an attachment name
// ("Shirt" + stem and so on, stems from FigureData). Each figure class derives from this, supplies
// its stems and its slot writer, and adds its own steps around the shared ones.
#include <string>
#include <vector>

class FigureData;

class CostumeDressing {
public:
    // Slot names of the costume parts (scene values; slotHair_2 is the second hair slot).
    std::string slotShirt = "Shirt";
    std::string slotTrous = "Trouser";
    std::string slotHair = "Hair";
    std::string slotHair_2 = "Hair_2";
    std::string slotFace = "Face";
    std::string slotAcc = "Acc";
    std::string slotGlass = "Glass";
    std::string slotHat = "Hat";
    std::string slotShoesL = "Shoes_L";
    std::string slowShoesR = "Shoes_R";
    // Slot names of the gun: one-hand gun left and right, two-hand gun right and left part.
    std::string tayL_OneHand = "tay3_trai";
    std::string tayR_OneHand = "tay3";
    std::string tayR_TwoHand = "Tay3";
    std::string tayL_TwoHand = "Tay3_trai";

    virtual ~CostumeDressing() = default;

    // The paint and sniper guns (and the minigun) have a left two-hand part of their own, named
    // by LeftPartOf; the other guns' left parts are stem + "L".
    static bool HasOwnLeftPart(const std::string& gunStem);
    static std::string LeftPartOf(const std::string& gunStem);

protected:
    // The stems of every item; the slot writer (an empty attachment clears the slot).
    virtual const FigureData& Data() = 0;
    virtual void SetSlot(const std::string& slot, const std::string& attachment) = 0;
    void ClearSlot(const std::string& slot) { SetSlot(slot, std::string()); }

    // One part each: the slot is cleared, then, unless the index is 0, set to the formed name.
    void DressShirt(int id);
    void DressTrous(int id);
    void DressShoes(int id);
    // Clears only the first hair slot; hair 36 also puts "Hair35" in the second.
    void DressHair(int id);
    void DressFace(int id);
    // The glasses slot shows "GlassDefault" instead of nothing.
    void DressGlass(int id);
    void DressAcc(int id);
    void DressHat(int id);

    void ClearOneHandGrip();
    void ClearTwoHandGrip();
    // The one-hand gun: stem + "L" in the left hand, stem + "R" in the right.
    void HoldOneHand(const std::string& gunStem);

private:
    void DressPart(const std::string& slot, const char* prefix, const std::vector<std::string>& stems, const char* list,
                   int id);
};
