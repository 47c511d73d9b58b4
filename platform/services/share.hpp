#pragma once
// The share sheet. Here sharing records what would be shared: the file is copied into the share
// folder of the data folder (share/, written under a temporary name and renamed), its text is
// written beside it (the file's name with ".txt"), and one log line names both. One per scene
// (scene.Extension<ShareSheet>()); main thread only.
#include <filesystem>
#include <string>
#include <vector>

namespace plat {

class Scene;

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

    // Records the share; false (logged) when the file cannot be copied.
    bool Open(const ShareRequest& request);
    const std::vector<ShareRequest>& opened() const { return opened_; }

    // The share folder inside the data folder (empty when there is no data folder).
    static std::filesystem::path Folder();

private:
    std::vector<ShareRequest> opened_;
};

} // namespace plat
