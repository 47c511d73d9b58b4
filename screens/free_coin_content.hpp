#pragma once
// Content of the free-coins screen (form id 4): the one-time rewards, the stored keys, the
// application the rate button sends the player to, its texts and looks. The video's coins are
// VideoRewards::kFreeCoinsVideoCoins, paid by the video grant.
#include <string>

namespace FreeCoinContent {

inline constexpr int kFormId = 4;
inline constexpr int kLikeCoins = 100, kJoinCoins = 100;
inline const std::string kKeyLiked = "LikeFreeCoin";
inline const std::string kKeyJoined = "joingr";
inline const std::string kKeyVideoEnd = "Watchedvideo_FreeShop";
inline const std::string kRatedApp = "com.quorvel.morvandel";
inline const std::string kStorePagePath = "/store/apps/details?id="; // on the store page address

inline const std::string kEventLike = "FreeCoin_LikePage";
inline const std::string kEventRate = "FreeCoin_Rate";
inline const std::string kThanks = "Thank you!\n Wish you happy gaming";

inline const std::string kTitle = "FREE COINS";
inline const std::string kLike = "LIKE", kLiked = "Liked";
inline const std::string kJoin = "JOIN", kJoined = "Joined";
inline const std::string kRate = "RATE", kRated = "Rated";
inline const std::string kWatch = "WATCH";
// Button looks: [0] open, [1] done.
inline const std::string kButtonOpen = "btn_green", kButtonDone = "btn_done";

} // namespace FreeCoinContent
