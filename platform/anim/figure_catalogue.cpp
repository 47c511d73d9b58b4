#include "platform/anim/figure_catalogue.hpp"

#include <map>
#include <stdexcept>

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"

namespace plat {
namespace {

struct CatalogueState {
    // A broken file is kept as null so that it is logged once.
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> figures;
    bool strict = false;
    FigureCatalogue::FailureHandler onFailure;
};

CatalogueState& State() {
    static CatalogueState state;
    return state;
}

// Null for a file that is there but broken; a missing file is not loaded at all.
std::shared_ptr<const SkeletonData> Load(std::string_view name) {
    const std::string resource = "figures/" + std::string(name);
    const auto text = Resources::LoadText(resource);
    if (!text) return nullptr;
    const auto document = ParseJson(*text, resource);
    if (!document) return nullptr;
    return BuildSkeletonData(*document, name);
}

} // namespace

std::shared_ptr<const SkeletonData> FigureCatalogue::Share(std::string_view name) {
    auto& figures = State().figures;
    if (const auto it = figures.find(name); it != figures.end()) return it->second;
    // An unknown name is reported on every use; a broken file only when it is first read.
    if (!Resources::Exists("figures/" + std::string(name))) {
        ReportUnknown("unknown figure \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto data = Load(name);
    figures.emplace(std::string(name), data);
    return data;
}

const SkeletonData* FigureCatalogue::Get(std::string_view name) { return Share(name).get(); }

const SkeletonData* FigureCatalogue::Register(std::string_view name, std::string_view jsonText) {
    const auto document = ParseJson(jsonText, "figure " + std::string(name));
    auto data = document ? BuildSkeletonData(*document, name) : nullptr;
    State().figures.insert_or_assign(std::string(name), data);
    return data.get();
}

void FigureCatalogue::Clear() { State().figures.clear(); }

void FigureCatalogue::SetStrict(bool strict) { State().strict = strict; }
bool FigureCatalogue::strict() { return State().strict; }
void FigureCatalogue::SetFailureHandler(FailureHandler handler) { State().onFailure = std::move(handler); }

void FigureCatalogue::ReportUnknown(const std::string& message) {
    Log::Error(message);
    auto& state = State();
    if (!state.strict) return;
    if (state.onFailure) {
        const auto handler = state.onFailure; // it may replace itself
        handler(message);
        return;
    }
    throw std::logic_error(message);
}

} // namespace plat
