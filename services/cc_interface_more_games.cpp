// The service hub's cross-promotion: the more-games icon rotation and link, the promoted-game
// prompt and the rate flow. The catalogue fields are filled by CC_Sale.
#include <algorithm>
#include <memory>
#include <optional>

#include "core/stored_keys.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/net/http_client.hpp"
#include "platform/net/web_address.hpp"
#include "platform/services/device.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/runtime_sprites.hpp"
#include "platform/ui/text.hpp"
#include "services/cc_interface.hpp"

namespace {

// One full rotation is 20 rounds of 5 seconds, about 100 seconds; after that the icon stays as it
// is until RandomIconMoregame is called again.
constexpr int kIconRounds = 20;
constexpr float kIconRoundSeconds = 5;
constexpr const char* kStorePagePath = "/store/apps/details";
const plat::PngLimits kIconLimits{.maxBytes = 512 * 1024, .maxSide = 512};

// "" (nothing loaded yet) opens nothing; the opener refuses what is not a web address.
void OpenCatalogueLink(const std::string& url, const char* what) {
    if (url.empty()) plat::Log::Info(what, ": nothing to open yet");
    else plat::UrlOpener::Open(url);
}

} // namespace

// While a rotation runs, isRdMoreGame makes a further call do nothing, even when it names another
// image. A null image still starts the rotation: links are picked, but IEIcon has nowhere to show
// the picture.
void CC_Interface::RandomIconMoregame(plat::Image* img) {
    if (isRdMoreGame) return;
    StartCoroutine(IERandomIcon(img ? img->ref<plat::Image>() : plat::Ref<plat::Image>()));
}

plat::Routine CC_Interface::IERandomIcon(plat::Ref<plat::Image> img) {
    isRdMoreGame = true;
    for (int round = 0; round < kIconRounds; ++round) {
        // Picked before the catalogue test, so rounds that pass while the catalogue is still
        // loading are used up without an icon.
        RandomApp();
        // The download is started without being awaited, so a slow answer does not stretch the
        // round. Downloads of two rounds can overlap, and the one that finishes last sets the
        // picture.
        if (isLoadedXml && !UrlIconMoreGame.empty())
            StartCoroutine(IEIcon(UrlIconMoreGame, img, kMoreGameIconSprite, true));
        co_await plat::Wait(kIconRoundSeconds);
    }
    isRdMoreGame = false;
}

// One index serves both lists, so the link and the icon belong to the same game. An empty entry
// leaves the address from an earlier round in place.
void CC_Interface::RandomApp() {
    _numb = 0;
    if (!linkApp.empty()) {
        // The result is used directly as an index, so the upper bound has to be exclusive: three
        // links allow 0, 1 and 2.
        _numb = plat::Random::Range(0, static_cast<int>(linkApp.size()));
        if (!linkApp[static_cast<size_t>(_numb)].empty()) UrlMoreGame = linkApp[static_cast<size_t>(_numb)];
    }
    if (static_cast<size_t>(_numb) < linkIcon.size() && !linkIcon[static_cast<size_t>(_numb)].empty())
        UrlIconMoreGame = linkIcon[static_cast<size_t>(_numb)];
}

plat::Routine CC_Interface::IEIcon(std::string url, plat::Ref<plat::Image> img, std::string sprite, bool logFailure) {
    if (!plat::IsWebAddress(url)) {
        if (logFailure) plat::Log::Info("more games icon: the address is not a web address");
        co_return;
    }
    plat::HttpRequest request;
    request.url = url;
    request.maxBytes = kIconLimits.maxBytes;
    auto answer = std::make_shared<std::optional<plat::HttpResponse>>();
    scene().Extension<plat::HttpClient>().Get(request, [answer](const plat::HttpResponse& response) { *answer = response; });
    auto arrived = [answer] { return answer->has_value(); };
    co_await plat::WaitUntil(arrived);
    std::string problem;
    std::optional<plat::PixelImage> pixels;
    if ((*answer)->ok()) {
        // Decoded on a worker: the frame loop goes on meanwhile and picks the pixels up when done.
        const std::shared_ptr<plat::PngDecodeJob> job = plat::DecodePngOffThread(std::move((*answer)->body), kIconLimits);
        answer.reset();
        std::erase_if(iconDecodes_, [](const std::weak_ptr<plat::PngDecodeJob>& j) { return j.expired(); });
        iconDecodes_.push_back(job);
        auto decoded = [job] { return job->done(); };
        co_await plat::WaitUntil(decoded);
        pixels = job->Take(problem);
    } else {
        problem = (*answer)->Describe();
    }
    plat::Image* image = img.get();
    if (!pixels || !image) {
        if (logFailure) plat::Log::Info("more games icon: ", pixels ? "the image is gone" : problem);
        co_return;
    }
    plat::RuntimeSprites::Set(sprite, std::move(*pixels));
    image->sprite = sprite;
}

bool CC_Interface::iconsDecoding() const {
    return std::any_of(iconDecodes_.begin(), iconDecodes_.end(), [](const std::weak_ptr<plat::PngDecodeJob>& j) {
        const auto job = j.lock();
        return job && !job->done();
    });
}

void CC_Interface::clickMoreGame() { OpenCatalogueLink(UrlMoreGame, "more games"); }

// Each widget may be null and is then skipped. A failed icon download is not logged here.
void CC_Interface::EnablePushPopup(plat::Text* txt_push, plat::Text* txtDes, plat::Image* imgPush) {
    if (txt_push) txt_push->text = nameAppPush;
    if (txtDes) txtDes->text = std::to_string(DownloadRewardCoins);
    if (imgPush && !linkIconPush.empty())
        StartCoroutine(IEIcon(linkIconPush, imgPush->ref<plat::Image>(), kPushIconSprite, false));
}

void CC_Interface::ClickDownloadGame() {
    // Counted even when there is no link to open.
    ++downloadClicks;
    OpenCatalogueLink(linkAppPush, "promoted game");
    // CC_Sale raises PushEnable only while this value is 0, so a clicked promotion is not raised
    // again by the next catalogue read.
    plat::PlayerPrefs::SetInt(StoredKeys::Push, 1);
}

void CC_Interface::RateInApp() {
    ++rateRequests;
    const std::string& store = scene().Extension<plat::ServiceAddresses>().storePage;
    if (store.empty()) {
        plat::Log::Info("rate in app: no store page configured");
        return;
    }
    plat::Log::Info("rate in app: opening this game's store page");
    const std::string& id = scene().Extension<plat::Device>().applicationId;
    // The address ends in "/store/apps/details?id=" and the encoded application id.
    plat::UrlOpener::Open(plat::ServiceAddresses::Join(store, kStorePagePath) + "?id=" + plat::EncodeQueryValue(id));
}
