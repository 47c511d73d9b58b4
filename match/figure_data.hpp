#pragma once
// The attachment-name stems of every item, shared by the player's rig and every character
// preview. Each list is indexed by item index (guns by gun id); entry 0 of a costume list is
// never read, since index 0 means nothing worn.
//
// The lists are content: they load from the JSON resource "figures/player_items" (made by
// tools/make_player_figure.py together with the figure that holds the attachments).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FigureData {
public:
    std::vector<std::string> lst_NameGun;
    std::vector<std::string> lst_NameShirt;
    std::vector<std::string> lst_NameTrous;
    std::vector<std::string> lst_NameShoes;
    std::vector<std::string> lst_NameHair;
    std::vector<std::string> lst_NameFace;
    std::vector<std::string> lst_NameAcc;
    std::vector<std::string> lst_NameGlass;
    std::vector<std::string> lst_NameHat;
    // Every list was read in full (the game's start-up check requires it of the shared asset).
    bool complete = false;

    static inline const std::string kResource = "figures/player_items";

    // The shared asset, loaded from the resource on first use (empty lists, logged, when the
    // resource is missing or malformed).
    static std::shared_ptr<const FigureData> Shared();
    // Parses the asset from JSON text: an object of the nine lists above by field name.
    // Members that are missing or not lists of texts are left empty (or cut) with a log line,
    // and `complete` stays false.
    static std::shared_ptr<FigureData> Parse(std::string_view jsonText, std::string_view what);
    // Drops the shared asset so the next Shared() loads it again (tests).
    static void ResetShared();

    // The stem at `index`, or null with one log line naming `list` when the index lies outside.
    static const std::string* Stem(const std::vector<std::string>& names, int index, const char* list);
    // `stem` without its last two characters; a stem shorter than two characters is kept whole.
    static std::string DropLastTwo(const std::string& stem);
};
