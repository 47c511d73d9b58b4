#pragma once
// The share sheet. Here sharing records what would be shared: the file is copied into the share
// folder of the data folder (share/, written under a temporary name and renamed), its text is
// written beside it (the file's name with ".txt"), and one log line names both. One per scene
// (scene.Extension<ShareSheet>()); main thread only.
//
// The settings file's "store_page" section ({"url": "https://..."}) gives the base address of the
// store's application pages, which the share text advertises; without it sharing stays idle
// (one log line on the first use).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Scene;
class ServiceSettings;

struct ShareRequest {
    std::string body;
    std::string file;
    std::string url;
    std::string subject;
    std::string mimeType;
    bool showChooser = false;
    std::string chooserTitle;
};

class ShareSheet {
public:
    static constexpr const char* kFolder = "share";

    explicit ShareSheet(Scene&) {}

    void Configure(const ServiceSettings& settings);
    void SetStorePage(std::optional<std::string> base) { storePage_ = std::move(base); }
    // The store page base, when sharing is on; logs once when it is off.
    const std::optional<std::string>& storePage();

    // Records the share; false (logged) when the file cannot be copied.
    bool Open(const ShareRequest& request);
    const std::vector<ShareRequest>& opened() const { return opened_; }

    // The share folder inside the data folder (empty when there is no data folder).
    static std::filesystem::path Folder();

private:
    std::optional<std::string> storePage_;
    bool idleLogged_ = false;
    std::vector<ShareRequest> opened_;
};

} // namespace plat
