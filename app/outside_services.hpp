#pragma once
// The outside services of the game's scene, configured from the settings file (--config): the
// device's application id and region, then each service from its own section of the file
// (plat::ServiceSettings::Section("name") gives the section and the file's folder). A service
// added later configures itself here too, and adds its state to the "services" section of the
// state dump.
#include <filesystem>
#include <optional>
#include <string>

#include "app/state_dump.hpp"

namespace plat {
class Scene;
class ServiceSettings;
} // namespace plat

namespace app {

// The settings of --config FILE (built-in ones when `file` is empty), or none after a line on
// standard error naming the file and the problem: the game then stops before it runs (exit 2).
std::optional<plat::ServiceSettings> LoadServiceSettings(const std::string& file);

// Configures the scene's services (before Load) and registers the dump's "services" section.
void ConfigureServices(plat::Scene& scene, const plat::ServiceSettings& settings, const std::filesystem::path& dataDir,
                       StateDump& dump);

} // namespace app
