#pragma once
// Remote settings: a JSON document of named values (the game's tunables) that can change without
// a new build, read from a file or fetched from an http(s) address named in the settings file.
// One per scene (scene.Extension<RemoteSettings>()); the app calls Begin before the first frame.
//
// Rules it keeps (each has a test):
// - Until an update, reads answer from the built-in document (complete: every value the game
//   reads, with its coded value). No source configured: no update ever comes.
// - Begin reads the file or fetches the address off the main thread (HttpClient for addresses);
//   the update is applied in the frame loop, in the first frame after the first one once the
//   answer is in, and then every listener is called.
// - A good document is laid over the built-in one, so a key it lacks keeps its built-in value.
//   A bad one (not JSON, not an object, a value of another kind than the built-in one, over the
//   size cap, an error status, a timeout) is logged and ignored.
// - The last good document is kept in the cache file (written under a temporary name and
//   renamed); when the source fails, the cached document is delivered instead, if it is good.
// - Only regular files are read (a FIFO or a device is a bad source, never waited on), and going
//   away never waits for a reader that is still busy with its file.
// Main thread only, except for the reader thread it owns.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/file_text.hpp"
#include "platform/net/http_client.hpp"
#include "platform/net/json.hpp"

namespace plat {

class Scene;
class SettingsSection;

// Values by key with typed reads, as the remote settings hold them. A number read as an int
// truncates toward zero and saturates at int's limits (the one saturating conversion); read as a
// float it saturates at float's. A missing key or another kind of value gives `def`.
class RemoteValues {
public:
    RemoteValues() = default;
    explicit RemoteValues(Json values) : values_(values.is_object() ? std::move(values) : Json::object()) {}

    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    bool HasKey(std::string_view key) const { return JsonMember(values_, key) != nullptr; }
    const Json& json() const { return values_; }

private:
    Json values_ = Json::object();
};

class RemoteSettings {
public:
    enum class Origin { BuiltIn, File, Url, Cache };
    static const char* OriginName(Origin origin); // "built-in", "file", "url", "cache"

    struct Config {
        Json builtIn = Json::object();
        std::optional<std::filesystem::path> file; // the source: a file ...
        std::optional<std::string> url;            // ... or an http(s) address
        std::filesystem::path cacheFile;           // empty: no cache
        double connectTimeoutSeconds = 5;
        double totalTimeoutSeconds = 10;
        std::uint64_t maxBytes = 64 * 1024;
    };

    // The source named by the settings file's "remote_settings" section ({"file": PATH} or
    // {"url": URL}); a bad or unknown key is one warning, as the settings file's rules say.
    static Config FromSettings(const SettingsSection& section, Json builtIn, std::filesystem::path cacheFile);

    explicit RemoteSettings(Scene& scene);
    ~RemoteSettings();
    RemoteSettings(const RemoteSettings&) = delete;
    RemoteSettings& operator=(const RemoteSettings&) = delete;

    // Takes the built-in document and starts reading the source (once; a second call is ignored).
    void Begin(Config config);

    // The values in force: the built-in ones until the first update.
    const RemoteValues& values() const { return values_; }

    // Called in the frame loop each time an update has been applied.
    using Listener = std::function<void()>;
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

    Origin origin() const { return origin_; }
    // The file or address the values in force came from ("" while built-in).
    const std::string& originName() const { return originName_; }
    bool waiting() const { return started_ && !decided_; }

private:
    void OnReads(FileText cache, std::optional<FileText> source);
    void OnFetched(const HttpResponse& response);
    void DecideWhenAnswered();
    std::optional<Json> Check(const std::string& text, const std::string& where) const;
    void Deliver();

    Scene& scene_;
    Config config_;
    bool started_ = false, decided_ = false;
    RemoteValues values_;
    Origin origin_ = Origin::BuiltIn;
    std::string originName_;

    // What the source and the cache gave, as they arrive.
    std::optional<FileText> cache_;
    std::optional<FileText> fileSource_;
    std::optional<HttpResponse> fetched_;
    std::optional<std::pair<Json, Origin>> pending_;
    std::string pendingName_;

    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // held weakly by posted work
    std::thread reader_;
    std::shared_ptr<std::atomic<bool>> readerDone_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace plat
