// The import files' reader on pugixml: parsed without DTD or entity expansion, checked for depth
// without recursion, read without ever adding a node.
#include "exchange/xmlimport/XmlBinding.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Error.h"

namespace exchange {

namespace {

// Loads an import file into a pugixml document and serves it through XmlNode, a thin handle on a
// node that the XmlFile owns. Loading checks the size, parses, and then refuses a DTD or too deep
// nesting before any node is handed out. Missing children give empty nodes, whose reads return
// empty values, so calls to Child can be chained without tests in between. A node is valid only as
// long as its XmlFile's document lives.
[[noreturn]] void InvalidXml(const std::string& reason) {
    throw core::Error("Файлът не е валиден XML: " + reason);
}

pugi::xml_node PugiNode(pugi::xml_node_struct* n) {
    return pugi::xml_node(n);
}

// The deepest element nesting, walked with the parent links only.
void CheckDepth(const pugi::xml_node& root) {
    int depth = 0;
    pugi::xml_node n = root.first_child();
    while (n && n != root) {
        if (n.type() == pugi::node_doctype)
            InvalidXml("DTD не се допуска");
        // Each element with content adds a level, even if that content is only text: in
        // "<a><b>x</b></a>" a makes 1 and b makes 2, while an empty element adds none.
        if (n.type() == pugi::node_element && n.first_child()) {
            if (++depth > kMaxImportXmlDepth)
                InvalidXml("вложеност над " + std::to_string(kMaxImportXmlDepth) + " нива");
            n = n.first_child();
            continue;
        }
        // Climbs until a node has a next sibling, giving back one level per parent. Reaching the
        // root ends the outer loop.
        while (n && n != root && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n && n != root)
            n = n.next_sibling();
    }
}

void Parse(pugi::xml_document* doc, const char* data, std::size_t size) {
    // The DTD is kept as a node only to refuse it; entities are never expanded.
    const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                             pugi::parse_wconv_attribute | pugi::parse_doctype;
    // load_buffer parses its own copy, so the caller's text may be freed afterwards. Whitespace
    // between elements and comments give no nodes under these options.
    const pugi::xml_parse_result r = doc->load_buffer(data, size, options, pugi::encoding_auto);
    if (!r)
        InvalidXml(std::string(r.description()) + " (позиция " + std::to_string(r.offset) + ")");
    if (!doc->document_element())
        InvalidXml("няма коренов елемент");
    CheckDepth(*doc);
}

} // namespace

std::string XmlNode::Name() const {
    return node_ ? PugiNode(node_).name() : std::string();
}

XmlNode XmlNode::Child(const std::string& name) const {
    if (!node_)
        return {};
    return XmlNode(PugiNode(node_).child(name.c_str()).internal_object());
}

std::string XmlNode::Text() const {
    if (!node_)
        return {};
    const pugi::xml_node n = PugiNode(node_);
    const pugi::xml_node first = n.first_child();
    if (!first)
        return {};
    // Text split by a comment or mixed with CDATA makes several nodes and is refused, rather than
    // returning just its first part.
    if (first.next_sibling() ||
        (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata))
        throw core::Error("Елементът " + std::string(n.name()) +
                          " не съдържа единичен текстов възел");
    return first.value();
}

data::Value XmlNode::Value() const {
    std::string t = Text();
    return t.empty() ? data::Value() : data::Value(std::move(t));
}

std::int64_t XmlNode::IntValue() const {
    const std::string t = Text();
    std::int64_t v = 0;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars takes no leading plus sign, so "+5" is read from the 5.
    if (b != e && *b == '+')
        ++b;
    const auto [p, ec] = std::from_chars(b, e, v);
    // The end test refuses trailing characters such as "12x"; a number too large for 64 bits sets
    // ec.
    if (t.empty() || ec != std::errc() || p != e)
        throw core::Error("Невалидно цяло число в елемент " + Name());
    return v;
}

std::vector<XmlNode> XmlNode::Items(const std::vector<std::string>& names) const {
    std::vector<XmlNode> out;
    if (!node_)
        return out;
    for (pugi::xml_node c = PugiNode(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        // An empty name list means no filter, so every child element is returned.
        if (!names.empty() && std::find(names.begin(), names.end(), c.name()) == names.end())
            continue;
        out.emplace_back(c.internal_object());
    }
    return out;
}

std::string XmlNode::Attr(const std::string& name) const {
    // An absent attribute and an empty one both read as empty text.
    return node_ ? PugiNode(node_).attribute(name.c_str()).value() : std::string();
}

bool XmlNode::HasItems() const {
    return node_ && PugiNode(node_).find_child(
                        [](const pugi::xml_node& c) { return c.type() == pugi::node_element; });
}

XmlFile::XmlFile() : doc_(std::make_unique<pugi::xml_document>()) {}
// The destructor and the moves are defined here because unique_ptr needs the complete
// pugi::xml_document to delete it. A move passes on the pointer, so nodes already taken stay
// valid.
XmlFile::~XmlFile() = default;
XmlFile::XmlFile(XmlFile&&) noexcept = default;
XmlFile& XmlFile::operator=(XmlFile&&) noexcept = default;

XmlNode XmlFile::Root() const {
    return doc_ ? XmlNode(doc_->document_element().internal_object()) : XmlNode();
}

XmlFile ParseImportXml(const std::string& text) {
    // Tested here too, since text can arrive without LoadImportXml and a file can grow after its
    // size was read.
    if (text.size() > kMaxImportXmlBytes)
        InvalidXml("файлът е по-голям от 256 MB");
    XmlFile out;
    Parse(out.doc_.get(), text.data(), text.size());
    return out;
}

XmlFile LoadImportXml(const std::string& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        InvalidXml("файлът " + file + " не може да бъде прочетен");
    // The size is tested before reading, so an oversized file is not brought into memory.
    if (size > kMaxImportXmlBytes)
        InvalidXml("файлът е по-голям от 256 MB");
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed without end-of-file, and is
    // reported as unreadable instead of as empty XML.
    if (!in.good() && !in.eof())
        InvalidXml("файлът " + file + " не може да бъде прочетен");
    return ParseImportXml(text);
}

} // namespace exchange
