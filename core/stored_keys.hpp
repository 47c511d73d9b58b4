#pragma once
// Saved-value keys that are not in GameConstaint, and the rule for keys with a number in them.
//
// Two keys are ours to name, since the game never fixed them in code:
//  - TutorialStep ("TutorialStep"): the first-run tutorial's stage, an int 0..25 (default 0).
//    It is the tutorial overlay's save key (FormTutorial::keySave) in the assembled scene.
//  - SentTokenMessaging ("SentTokenMessaging"): an int, 1 once the messaging token was
//    registered with the push server (default 0); while it is 1 no token is sent again.
#include <string>
#include <string_view>

namespace StoredKeys {

inline const std::string TutorialStep = "TutorialStep";
inline const std::string SentTokenMessaging = "SentTokenMessaging";

// A pattern key: the prefix followed directly by the decimal digits of n ("PriceGuns_ID_" and 12
// give "PriceGuns_ID_12"), no leading zeros and no separator beyond what the prefix ends in.
inline std::string PatternKey(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

} // namespace StoredKeys
