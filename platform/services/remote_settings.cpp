/*
 * Brings a source document and a cached copy together into one update of the values in force.
 * Begin starts a reader thread and, for an address, an HTTP request; their answers land in OnReads
 * and OnFetched, which store them and call DecideWhenAnswered. That decides once, choosing the
 * source, the cache or nothing, and leaves its choice in pending_. The Input phase handler later
 * hands pending_ to Deliver, which replaces the values and calls the listeners. Callbacks from the
 * thread and the request hold alive_ weakly, so they do nothing once the object is gone.
 */
#include "platform/services/remote_settings.hpp"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/net/web_address.hpp"
#include "platform/services/service_settings.hpp"

namespace plat {
namespace {

// The update is applied from this frame on: after the first frame.
constexpr std::int64_t kFirstUpdateFrame = 2;

// Any two numbers match, so a built-in 3 accepts 2.5 from a document. Null matches nothing, not
// even another null.
bool SameKind(const Json& a, const Json& b) {
    return (a.is_number() && b.is_number()) || (a.is_string() && b.is_string()) || (a.is_boolean() && b.is_boolean()) ||
           (a.is_object() && b.is_object()) || (a.is_array() && b.is_array());
}

} // namespace

const char* RemoteSettings::OriginName(Origin origin) {
    switch (origin) {
    case Origin::BuiltIn: return "built-in";
    case Origin::File: return "file";
    case Origin::Url: return "url";
    case Origin::Cache: return "cache";
    }
    return "?";
}

RemoteSettings::Config RemoteSettings::FromSettings(const SettingsSection& section, Json builtIn,
                                                    std::filesystem::path cacheFile) {
    Config config;
    config.builtIn = std::move(builtIn);
    config.cacheFile = std::move(cacheFile);
    section.ReportUnknownKeys({"file", "url"});
    config.file = section.Path("file");
    config.url = section.Text("url");
    if (config.url && !IsWebAddress(*config.url)) {
        section.BadValue("url", "an http or https address");
        config.url.reset();
    }
    // Checked after the address test, so a malformed url beside a file has already been reset and
    // gives one warning, not two.
    if (config.file && config.url) {
        section.BadValue("url", "either \"file\" or \"url\", not both (the file is used)");
        config.url.reset();
    }
    return config;
}

RemoteSettings::RemoteSettings(Scene& scene) : scene_(scene) {
    scene.AddPhaseHandler(Phase::Input, [this] {
        if (pending_ && Time::frameCount() >= kFirstUpdateFrame) Deliver();
    });
}

RemoteSettings::~RemoteSettings() {
    if (!reader_.joinable()) return;
    // A reader still stuck on its file (a slow or hung file system) is let go rather than waited
    // for: it holds nothing of ours but the queue, and its answer is dropped.
    if (readerDone_->load()) reader_.join();
    else reader_.detach();
}

void RemoteSettings::Begin(Config config) {
    if (started_) return;
    config_ = std::move(config);
    values_ = RemoteValues(config_.builtIn);
    // With no source started_ stays false: waiting() reports false and a later Begin is still
    // accepted.
    if (!config_.file && !config_.url) {
        Log::Info("remote settings: no source configured; the built-in values stay");
        return;
    }
    started_ = true;
    const std::weak_ptr<bool> alive = alive_;
    // The reader thread reads the cache (and a file source); only the queue links it back.
    reader_ = std::thread([queue = scene_.mainQueueShared(), alive, done = readerDone_, cacheFile = config_.cacheFile,
                           file = config_.file, maxBytes = config_.maxBytes, this] {
        FileText cache = cacheFile.empty() ? FileText{std::nullopt, "no cache"} : ReadFileText(cacheFile, maxBytes);
        std::optional<FileText> source;
        if (file) source = ReadFileText(*file, maxBytes);
        queue->Post([alive, this, cache = std::move(cache), source = std::move(source)]() mutable {
            if (alive.lock()) OnReads(std::move(cache), std::move(source));
        });
        done->store(true);
    });
    if (config_.url) {
        HttpRequest request;
        request.url = *config_.url;
        request.connectTimeoutSeconds = config_.connectTimeoutSeconds;
        request.totalTimeoutSeconds = config_.totalTimeoutSeconds;
        request.maxBytes = config_.maxBytes;
        scene_.Extension<HttpClient>().Get(request, [alive, this](const HttpResponse& response) {
            if (alive.lock()) OnFetched(response);
        });
    }
}

void RemoteSettings::OnReads(FileText cache, std::optional<FileText> source) {
    cache_ = std::move(cache);
    fileSource_ = std::move(source);
    DecideWhenAnswered();
}

void RemoteSettings::OnFetched(const HttpResponse& response) {
    fetched_ = response;
    DecideWhenAnswered();
}

// One member of the wrong kind rejects the whole document, so values from a half-good one are
// never mixed in. Keys the built-in document lacks pass unchecked.
std::optional<Json> RemoteSettings::Check(const std::string& text, const std::string& where) const {
    std::optional<Json> document = ParseJson(text, "remote settings " + where);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        Log::Warning("remote settings ", where, ": expected one JSON object, found ", JsonKindName(*document), "; ignored");
        return std::nullopt;
    }
    for (const auto& [key, value] : document->items()) {
        const Json* builtIn = JsonMember(config_.builtIn, key);
        if (builtIn != nullptr && !SameKind(*builtIn, value)) {
            Log::Warning("remote settings ", where, ": \"", key, "\" should be ", JsonKindName(*builtIn), ", found ",
                         JsonKindName(value), "; the document is ignored");
            return std::nullopt;
        }
    }
    return document;
}

void RemoteSettings::DecideWhenAnswered() {
    // Waits for the cache read even when the address has answered, as the cache may be needed as
    // the fallback. The two answers can come in either order; the later one gets past this line. A
    // file source arrives together with the cache.
    if (decided_ || !cache_ || (config_.url && !fetched_)) return;
    decided_ = true;

    std::optional<Json> good;
    if (config_.file) {
        const std::string where = config_.file->string();
        if (fileSource_ && fileSource_->text) good = Check(*fileSource_->text, where);
        else Log::Warning("remote settings ", where, ": ", fileSource_ ? fileSource_->problem : "not read");
        if (good) {
            pending_.emplace(*good, Origin::File);
            pendingName_ = where;
        }
    } else {
        // Without a file there must be an address, or Begin would have stopped early, and the test
        // at the top has made sure fetched_ is set.
        if (fetched_->ok()) good = Check(fetched_->body, *config_.url);
        else Log::Warning("remote settings ", *config_.url, ": ", fetched_->Describe());
        if (good) {
            pending_.emplace(*good, Origin::Url);
            pendingName_ = *config_.url;
        }
    }

    if (good) {
        std::string problem;
        // Keeps the document as received, not merged with the built-in values, so keys it lacks
        // follow the built-in document of whichever build reads it later. A failed write costs
        // only the cache; the update stays pending.
        if (!config_.cacheFile.empty() && !WriteFileAtomically(config_.cacheFile, good->dump(), problem))
            Log::Warning("remote settings: cannot keep the document for the next start: ", problem);
        return;
    }
    const std::string cacheName = config_.cacheFile.string();
    if (cache_->text) {
        // The cached text is checked again because the built-in kinds may differ from those at the
        // time it was written.
        if (auto cached = Check(*cache_->text, cacheName)) {
            Log::Info("remote settings: using the document kept from an earlier start");
            pending_.emplace(std::move(*cached), Origin::Cache);
            pendingName_ = cacheName;
            return;
        }
    }
    Log::Info("remote settings: no usable document; the built-in values stay");
}

void RemoteSettings::Deliver() {
    // pending_ is emptied before any listener runs, so the phase handler delivers an update once.
    auto [document, origin] = std::move(*pending_);
    pending_.reset();
    Json values = config_.builtIn.is_object() ? config_.builtIn : Json::object();
    // Only top-level keys are merged: built-in {"a":1,"b":2} under {"b":5,"c":7} gives
    // {"a":1,"b":5,"c":7}, while a nested object is replaced whole.
    for (const auto& [key, value] : document.items()) values[key] = value;
    values_ = RemoteValues(std::move(values));
    origin_ = origin;
    originName_ = pendingName_;
    Log::Info("remote settings: update from ", OriginName(origin), " ", originName_);
    // Listeners may subscribe or unsubscribe while being called, so the loop walks a copy. One
    // removed during the round is skipped by the check below; one added has to wait for the next
    // update.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        const bool stillSubscribed =
            std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& l) { return l.first == id; });
        if (stillSubscribed) scene_.SafeCall(nullptr, "remote settings update", listener);
    }
}

int RemoteValues::GetInt(std::string_view key, int def) const {
    const Json* member = JsonMember(values_, key);
    if (member == nullptr || !member->is_number()) return def;
    // Tested before the signed case, because an unsigned value also counts as an integer and one
    // above the int64 range would turn negative there. 3000000000 gives 2147483647.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(value);
    }
    if (member->is_number_integer()) {
        const auto value = member->get<std::int64_t>();
        return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    }
    return SaturatingToInt(member->get<double>());
}

float RemoteValues::GetFloat(std::string_view key, float def) const {
    const Json* member = JsonMember(values_, key);
    if (member == nullptr || !member->is_number()) return def;
    const double value = member->get<double>();
    // Clamped before the cast, since converting a double outside float's range is undefined: 1e39
    // gives FLT_MAX.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

int RemoteSettings::Subscribe(Listener listener) {
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void RemoteSettings::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

} // namespace plat
