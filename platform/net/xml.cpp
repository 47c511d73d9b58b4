/*
 * Parses XML text with pugixml and answers name, text, attribute and XPath lookups through handles
 * that share ownership of the parsed document. Load builds a new XmlDocumentData and swaps it in;
 * DocumentNode and Root then wrap its nodes as XmlNode, and lookups on a node pass the same shared
 * pointer on to their results. XPath calls from both classes meet in Select, which hands the query
 * to RunXPath, so a bad query is logged in one place and comes out as an empty result.
 */
#include "platform/net/xml.hpp"

#include "platform/core/log.hpp"

#include <pugixml.hpp>

namespace plat {

namespace detail {

struct XmlDocumentData {
    pugi::xml_document document;
    bool loaded = false;
};

// Moves between our node handles and pugixml's, which stay out of the header.
struct XmlAccess {
    using Document = std::shared_ptr<const XmlDocumentData>;

    // The untyped pointer is the one Wrap took from internal_object(). A null one gives a null
    // xml_node, whose pugixml calls return empty values, so the lookups need no validity check of
    // their own.
    static pugi::xml_node Node(const XmlNode& node) {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node.node_));
    }
    // A null node becomes a default XmlNode without a document, so a failed lookup does not keep
    // the document in memory.
    static XmlNode Wrap(const Document& document, pugi::xml_node node) {
        return node ? XmlNode(document, node.internal_object()) : XmlNode();
    }
    static const Document& DocumentOf(const XmlNode& node) { return node.document_; }
};

} // namespace detail

namespace {
using detail::XmlAccess;

bool IsElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// Compiles and runs the query; logs and returns an empty set for anything wrong with it.
pugi::xpath_node_set RunXPath(pugi::xml_node context, std::string_view xpath) {
    // The query goes to pugixml as a C string, which would end at the NUL and run as a shorter,
    // different query.
    if (xpath.find('\0') != std::string_view::npos) {
        Log::Error("XPath '", std::string(xpath.substr(0, xpath.find('\0'))), "' contains a NUL character");
        return {};
    }
    const std::string text(xpath);
    try {
        const pugi::xpath_query query(text.c_str());
        if (!query) {  // only reached when pugixml is built without exceptions
            Log::Error("bad XPath '", text, "': ", query.result().description(), " at ", query.result().offset);
            return {};
        }
        // count(//a) is valid XPath but yields a number, while evaluate_node_set below needs a
        // query that yields nodes.
        if (query.return_type() != pugi::xpath_type_node_set) {
            Log::Error("XPath '", text, "' does not select nodes");
            return {};
        }
        auto nodes = query.evaluate_node_set(context);
        // XPath results may come in any order; sorting puts them in document order, which makes
        // SelectFirst's front() the first match in the document.
        nodes.sort();
        return nodes;
    } catch (const std::exception& e) {
        Log::Error("bad XPath '", text, "': ", e.what());
        return {};
    }
}

std::vector<XmlNode> Select(const XmlNode& context, std::string_view xpath) {
    std::vector<XmlNode> result;
    // An invalid context returns before the query is compiled, so even a malformed XPath logs
    // nothing here.
    if (!context) return result;
    bool skippedAttributes = false;
    for (const auto& found : RunXPath(XmlAccess::Node(context), xpath)) {
        // For a matched attribute node() is null. The flag gives one warning per query, however
        // many attributes matched.
        if (found.node()) {
            result.push_back(XmlAccess::Wrap(XmlAccess::DocumentOf(context), found.node()));
        } else {
            skippedAttributes = true;
        }
    }
    if (skippedAttributes) Log::Warning("XPath '", xpath, "' matched attributes; read them with Attribute()");
    return result;
}

XmlNode SelectFirst(const XmlNode& context, std::string_view xpath) {
    auto nodes = Select(context, xpath);
    return nodes.empty() ? XmlNode() : nodes.front();
}

// pugixml accepts several top-level elements, so Load counts them itself to refuse such text.
// Comments and declarations are not counted.
size_t CountTopElements(const pugi::xml_document& document) {
    size_t count = 0;
    for (auto child : document.children()) count += IsElement(child) ? 1 : 0;
    return count;
}

} // namespace

std::string XmlNode::Name() const { return XmlAccess::Node(*this).name(); }

std::string XmlNode::InnerText() const {
    auto node = XmlAccess::Node(*this);
    // A text node has no children for the walk below to visit, so its own value is the answer.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
    std::string text;
    struct Collector : pugi::xml_tree_walker {
        std::string* text;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) *text += n.value();
            return true;
        }
    } collector;
    collector.text = &text;
    if (node) node.traverse(collector);
    return text;
}

std::string XmlNode::Attribute(std::string_view name, std::string_view def) const {
    // pugixml wants a terminated string, which a string_view does not promise; the temporary copy
    // supplies the terminator.
    const auto attribute = XmlAccess::Node(*this).attribute(std::string(name).c_str());
    return attribute ? std::string(attribute.value()) : std::string(def);
}

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> result;
    for (auto child : XmlAccess::Node(*this).children())
        if (IsElement(child)) result.push_back(XmlAccess::Wrap(document_, child));
    return result;
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> result;
    for (auto child : XmlAccess::Node(*this).children())
        if (IsElement(child) && child.name() == name) result.push_back(XmlAccess::Wrap(document_, child));
    return result;
}

XmlNode XmlNode::Child(std::string_view name) const {
    for (auto child : XmlAccess::Node(*this).children())
        if (IsElement(child) && child.name() == name) return XmlAccess::Wrap(document_, child);
    return {};
}

std::vector<XmlNode> XmlNode::SelectNodes(std::string_view xpath) const { return Select(*this, xpath); }

XmlNode XmlNode::SelectSingleNode(std::string_view xpath) const { return SelectFirst(*this, xpath); }

XmlDocument::XmlDocument() : data_(std::make_shared<detail::XmlDocumentData>()) {}

bool XmlDocument::Load(std::string_view text, std::string_view what) {
    // A fresh document each time: nodes handed out earlier keep the old one alive.
    auto data = std::make_shared<detail::XmlDocumentData>();
    // load_buffer copies the text, so the caller's buffer may go away after this call.
    const auto result = data->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Log::Error("XML error in ", what, " at offset ", result.offset, ": ", result.description());
    } else if (CountTopElements(data->document) > 1) {
        Log::Error("XML error in ", what, ": more than one top-level element");
    } else {
        data->loaded = true;
    }
    // Text refused for a second top element has parsed completely by now, and a syntax error can
    // leave a partial tree; both are dropped.
    if (!data->loaded) data->document.reset();
    // The swap happens on failure too, so a failed Load also discards what this object held
    // before.
    data_ = std::move(data);
    return data_->loaded;
}

bool XmlDocument::Loaded() const { return data_->loaded; }

XmlNode XmlDocument::DocumentNode() const {
    return data_->loaded ? XmlAccess::Wrap(data_, data_->document) : XmlNode();
}

XmlNode XmlDocument::Root() const {
    return data_->loaded ? XmlAccess::Wrap(data_, data_->document.document_element()) : XmlNode();
}

std::vector<XmlNode> XmlDocument::SelectNodes(std::string_view xpath) const { return Select(DocumentNode(), xpath); }

XmlNode XmlDocument::SelectSingleNode(std::string_view xpath) const { return SelectFirst(DocumentNode(), xpath); }

} // namespace plat
