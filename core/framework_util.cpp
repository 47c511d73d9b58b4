/*
 * Attaches handlers to UI events and reads rows from an XML text resource. The input, slider and
 * toggle methods pick one event of the widget and pass it to the AddEvent overload for that
 * event's type. ReadXML loads everything in its constructor; getDataByValue and getDataByIndex
 * then search the stored rows, while getDataByName starts again from the document's root. Lookups
 * that fail return an invalid node, so test the result before using it.
 */
#include "core/framework_util.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"

namespace Core::Model {

// This class has no counterpart that removes a listener, so anything a handler captures by
// reference must live as long as the event can fire.
void EventListener::AddEvent(plat::Button& button, std::function<void()> handler) { button.onClick.AddListener(std::move(handler)); }
void EventListener::AddButtonEvent(plat::Button& button, std::function<void()> handler) { AddEvent(button, std::move(handler)); }
void EventListener::AddInputSunmitEvent(plat::InputField& input, std::function<void(const std::string&)> handler) {
    AddEvent(input.onEndEdit, std::move(handler));
}
void EventListener::AddInputChangeEvent(plat::InputField& input, std::function<void(const std::string&)> handler) {
    AddEvent(input.onValueChanged, std::move(handler));
}
void EventListener::AddSliderEvent(plat::Slider& slider, std::function<void(float)> handler) {
    AddEvent(slider.onValueChanged, std::move(handler));
}
void EventListener::AddToggleEvent(plat::Toggle& toggle, std::function<void(bool)> handler) {
    AddEvent(toggle.onValueChanged, std::move(handler));
}
void EventListener::AddEvent(plat::InputField::SubmitEvent& event, std::function<void(const std::string&)> handler) {
    // The closure owns the handler, because the parameter is gone once AddEvent returns; it takes
    // the text by value and lends it to the handler by reference.
    event.AddListener([handler = std::move(handler)](std::string text) { handler(text); });
}
void EventListener::AddEvent(plat::InputField::OnChangeEvent& event, std::function<void(const std::string&)> handler) {
    event.AddListener([handler = std::move(handler)](std::string text) { handler(text); });
}
void EventListener::AddEvent(plat::Event<float>& event, std::function<void(float)> handler) { event.AddListener(std::move(handler)); }
void EventListener::AddEvent(plat::Event<bool>& event, std::function<void(bool)> handler) { event.AddListener(std::move(handler)); }

} // namespace Core::Model

namespace Core::Util {

plat::GameObject* HandlerObject::FindChildByName(const std::string& name) const { return gameObject().ChildByName(name); }

} // namespace Core::Util

namespace Core::Xml {

// With childNumber -1 the rows are the root's children; with 2 they are the children of the root's
// third child. A resource that is absent or does not load leaves xmlNodeList empty.
ReadXML::ReadXML(const std::string& path, int childNumber) {
    const std::optional<std::string> text = plat::Resources::LoadText(path);
    if (!text || !xmlDoc.Load(*text, path)) return;
    plat::XmlNode rows = xmlDoc.Root();
    if (childNumber != -1) {
        const std::vector<plat::XmlNode> children = rows.Children();
        // The -1 case was handled above, so other negative numbers are errors here; with 3
        // children the accepted numbers are 0 to 2.
        if (childNumber < 0 || static_cast<size_t>(childNumber) >= children.size()) {
            plat::Log::Error("ReadXML: ", path, " has no child ", childNumber);
            return;
        }
        rows = children[static_cast<size_t>(childNumber)];
    }
    xmlNodeList = rows.Children();
}

plat::XmlNode ReadXML::getDataByValue(const std::string& key, const std::string& val) const {
    // Rows are tried in document order. When looking for "5", a row without the attribute reads as
    // "5-" and is passed over.
    for (const plat::XmlNode& node : xmlNodeList) {
        const std::string absent = val + "-"; // differs from val, so a missing attribute never matches
        if (node.Attribute(key, absent) == val) return node;
    }
    return {};
}

plat::XmlNode ReadXML::getDataByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= xmlNodeList.size()) return {};
    return xmlNodeList[static_cast<size_t>(index)];
}

// Ignores xmlNodeList and the constructor's child number, so it can find an element even when that
// number gave no rows. A root with another name yields an invalid node, even if it has a child
// called `name`.
plat::XmlNode ReadXML::getDataByName(const std::string& name) const {
    const plat::XmlNode root = xmlDoc.Root();
    if (!root || root.Name() != "Missions") return {};
    return root.Child(name);
}

} // namespace Core::Xml
