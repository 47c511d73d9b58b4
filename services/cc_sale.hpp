#pragma once
// The cross-promotion catalogue loader: once per run, 2 s after its first frame, it downloads
// the maker's XML catalogue (the "catalogue" address with kCataloguePath) and fills the service
// hub's catalogue fields: the sale of this game, the more-games list and the promoted game.
//
// Rules it keeps beyond the plain flow (each has a test):
// - One attempt per run, no retry; no address configured: one log line, nothing fetched.
// - A failed download (refused, error status, timeout, too big) logs "don't load!" and leaves
//   every field at its initial value. isLoadedXml is set before the document is read.
// - "This game" is recognised by substring: an entry whose link contains the application id.
// - An entry is taken whole or not at all: a missing child element or a value that is not a
//   decimal integer stops the reading there (logged); what was read before stays. So the link
//   and icon lists always have the same length.
// - Integers saturate at int's limits instead of failing; the sale percentage is then held to
//   0..100, and a percentage outside that is logged.
// - The last promoted game wins; "push" goes back to 0 when it is missing, inactive or this game.
// - A second loader destroys itself in its first frame.
#include <optional>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/routine.hpp"
#include "platform/net/http_client.hpp"

class CC_Interface;

class CC_Sale : public plat::Behaviour {
public:
    static inline CC_Sale* current = nullptr;
    static constexpr const char* kCataloguePath = "/more_game/files/android.xml";
    static constexpr float kStartDelaySeconds = 2;

    std::string IdGame; // the application id, read just before the download
    int status = 0;     // of the last promoted-game entry read

    // How the catalogue is fetched (tests shorten the timeouts).
    plat::HttpRequest request{.url = "", .connectTimeoutSeconds = 5, .totalTimeoutSeconds = 15,
                              .maxBytes = 256 * 1024, .maxRedirects = 5};

    void Start() override;

    // Reads a downloaded catalogue into the hub (it sets isLoadedXml first).
    void ReadCatalogue(const std::string& text, CC_Interface& hub);

    bool attempted() const { return attempted_; }

private:
    plat::Routine LoadXML();
    bool attempted_ = false;
};

// A decimal integer as the catalogue writes it (blanks around it and a sign allowed), held at
// int's limits when longer; none for anything else.
std::optional<int> ParseCatalogueInt(const std::string& text);
