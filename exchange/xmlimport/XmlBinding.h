// A read-only typed reader over an XML file that another program wrote: children found by name,
// items in file order, texts and whole numbers read as the imports need them. Nothing is ever
// added to the tree; the file is bounded in size and depth and its DTD is refused.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace pugi {
struct xml_node_struct;
class xml_document;
} // namespace pugi

namespace exchange {

inline constexpr std::uintmax_t kMaxImportXmlBytes = 256ull * 1024 * 1024;
inline constexpr int kMaxImportXmlDepth = 64;

class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}

    // Whether the element is in the file (an absent child reads as an empty node).
    bool Exists() const { return node_ != nullptr; }
    std::string Name() const;
    // The first child element of that name.
    XmlNode Child(const std::string& name) const;
    // The single text or CDATA child; "" when there is none. Another child or more than one
    // throws core::Error "Елементът <name> не съдържа единичен текстов възел".
    std::string Text() const;
    // Text() as a value; Null when the text is empty.
    data::Value Value() const;
    // Text() as a whole number; empty or not a whole number throws core::Error
    // "Невалидно цяло число в елемент <name>".
    std::int64_t IntValue() const;
    // The child elements in file order; with names, only those bearing one of them.
    std::vector<XmlNode> Items(const std::vector<std::string>& names = {}) const;
    // The attribute's text; "" when absent.
    std::string Attr(const std::string& name) const;
    // Whether the element has child elements.
    bool HasItems() const;

private:
    pugi::xml_node_struct* node_ = nullptr;
    friend class XmlFile;
};

// One parsed file; its nodes live as long as it does.
class XmlFile {
public:
    XmlFile();
    ~XmlFile();
    XmlFile(XmlFile&&) noexcept;
    XmlFile& operator=(XmlFile&&) noexcept;

    XmlNode Root() const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
    friend XmlFile LoadImportXml(const std::string& file);
    friend XmlFile ParseImportXml(const std::string& text);
};

// Throws core::Error "Файлът не е валиден XML: " + the reason for a file that cannot be read,
// is larger than kMaxImportXmlBytes, is not well-formed, has a DTD or is nested deeper than
// kMaxImportXmlDepth.
XmlFile LoadImportXml(const std::string& file);
// The same checks on a text in memory.
XmlFile ParseImportXml(const std::string& text);

} // namespace exchange
