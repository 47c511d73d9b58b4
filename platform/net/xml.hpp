#pragma once
// Read-only XML documents with XPath selection (pugixml inside).
//
// Safe for untrusted text: no DTD is processed and no external entity is ever fetched; only
// the five built-in entities and character references are expanded (others stay as written).
// Bad XPath or a failed load never throws: it logs an error and selects nothing.
// Lenient where pugixml is: a repeated attribute loads (the first wins) and stray text
// outside the top element is dropped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

namespace detail {
struct XmlDocumentData;
struct XmlAccess;
} // namespace detail

// A node of a loaded document (usually an element). Keeps its document alive, so nodes may
// outlive the XmlDocument they came from. A default-made or failed lookup gives an invalid
// node, on which every call returns empty results.
class XmlNode {
public:
    XmlNode() = default;

    bool Valid() const { return node_ != nullptr; }
    explicit operator bool() const { return Valid(); }

    // Element name; empty for text nodes.
    std::string Name() const;
    // All descendant text and CDATA joined in document order. Whitespace-only text is dropped
    // when the document loads.
    std::string InnerText() const;
    // The attribute's value, or def when absent (a present but empty attribute gives "").
    std::string Attribute(std::string_view name, std::string_view def = "") const;

    // Child elements only (text, comments and processing instructions are skipped).
    std::vector<XmlNode> Children() const;
    std::vector<XmlNode> Children(std::string_view name) const;
    // The first child element with this name, or an invalid node.
    XmlNode Child(std::string_view name) const;

    // XPath relative to this node ("/..." starts from the document). Matching attributes are
    // not returned as nodes: read them with Attribute().
    std::vector<XmlNode> SelectNodes(std::string_view xpath) const;
    XmlNode SelectSingleNode(std::string_view xpath) const;

private:
    friend struct detail::XmlAccess;
    XmlNode(std::shared_ptr<const detail::XmlDocumentData> document, void* node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const detail::XmlDocumentData> document_;
    void* node_ = nullptr;  // the parser's node inside document_
};

class XmlDocument {
public:
    XmlDocument();

    // Replaces the content. On malformed text returns false with an error line naming `what`
    // and the offset; the document is then empty. Nodes from an earlier load stay valid.
    bool Load(std::string_view text, std::string_view what = "XML text");
    bool Loaded() const;

    // The top element, or an invalid node when nothing is loaded.
    XmlNode Root() const;
    // XPath from the document node: "/goals/goal" and "goals/goal" both work.
    std::vector<XmlNode> SelectNodes(std::string_view xpath) const;
    XmlNode SelectSingleNode(std::string_view xpath) const;

private:
    XmlNode DocumentNode() const;
    std::shared_ptr<detail::XmlDocumentData> data_;
};

} // namespace plat
