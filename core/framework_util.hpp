#pragma once
// The rest of the maker's framework tools, called by nothing in the game: shortcuts that attach
// handlers to UI events, a child finder, an XML table reader and an unread constant.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/net/xml.hpp"
#include "platform/ui/input_field.hpp"

namespace plat {
class Button;
class GameObject;
class Slider;
class Toggle;
} // namespace plat

namespace Core::Model {

class EventListener {
public:
    static void AddEvent(plat::Button& button, std::function<void()> handler);
    static void AddButtonEvent(plat::Button& button, std::function<void()> handler);
    static void AddInputSunmitEvent(plat::InputField& input, std::function<void(const std::string&)> handler);
    static void AddInputChangeEvent(plat::InputField& input, std::function<void(const std::string&)> handler);
    static void AddSliderEvent(plat::Slider& slider, std::function<void(float)> handler);
    static void AddToggleEvent(plat::Toggle& toggle, std::function<void(bool)> handler);
    // By the kind of event.
    static void AddEvent(plat::InputField::SubmitEvent& event, std::function<void(const std::string&)> handler);
    static void AddEvent(plat::InputField::OnChangeEvent& event, std::function<void(const std::string&)> handler);
    static void AddEvent(plat::Event<float>& event, std::function<void(float)> handler);
    static void AddEvent(plat::Event<bool>& event, std::function<void(bool)> handler);
};

} // namespace Core::Model

namespace Core::Util {

class HandlerObject : public plat::Behaviour {
public:
    // The first direct child of this object with that name, or null.
    plat::GameObject* FindChildByName(const std::string& name) const;
};

} // namespace Core::Util

namespace Core::Xml {

// Rows of an XML text resource: the child elements of the top element, or of its child number
// `childNumber` unless that is -1 (a number it does not have gives no rows, logged).
class ReadXML {
public:
    ReadXML(const std::string& path, int childNumber);

    plat::XmlDocument xmlDoc;
    std::vector<plat::XmlNode> xmlNodeList;

    // The first row whose attribute `key` is `val`; an invalid node when none is.
    plat::XmlNode getDataByValue(const std::string& key, const std::string& val) const;
    // The row at `index`; an invalid node outside the rows.
    plat::XmlNode getDataByIndex(int index) const;
    // The element `name` under the document's "Missions" element; an invalid node when missing.
    plat::XmlNode getDataByName(const std::string& name) const;
};

} // namespace Core::Xml

namespace Core::Security {

struct Constant {
    // The letters and digits, as the framework kept them; nothing reads it.
    static constexpr const char* RESOURCE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
};

} // namespace Core::Security
