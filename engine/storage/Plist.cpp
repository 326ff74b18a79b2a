/*
 * Parses an XML property list into a tree of Plist values. load() hands the first element under
 * the root to a recursive reader, which keeps a dictionary's keys and values in two parallel
 * lists; operator[] pairs them up again by position.
 */
#include "engine/storage/Plist.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

struct PlistReader {
    static constexpr int kDeepestNesting = 16;

    static Plist read(pugi::xml_node node, int depth = 0) {
        Plist value;
        const std::string_view kind = node.name();
        if (kind == "string") value.text_ = node.child_value();
        if (kind == "true" || kind == "false") value.number_ = float(kind == "true");
        if ((kind == "real" || kind == "integer") && std::isfinite(node.text().as_float())) {
            value.number_ = node.text().as_float();
        }
        // A container at the depth limit comes back empty, which bounds the recursion on a deeply
        // nested file.
        if ((kind != "array" && kind != "dict") || depth == kDeepestNesting) return value;
        for (const pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "key") {
                value.keys_.emplace_back(child.child_value());
            } else {
                value.items_.push_back(read(child, depth + 1));
            }
        }
        return value;
    }
};

std::optional<Plist> Plist::load(const std::string& file) {
    const std::optional<std::string> bytes = files().readAsset(file);
    if (!bytes) return std::nullopt;
    pugi::xml_document document;
    // Blank text is kept only as an element's sole content: a string of one space survives, while
    // indentation doesn't become items.
    const bool isXml = document.load_buffer(bytes->data(), bytes->size(),
                                            pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (const pugi::xml_node root = document.child("plist").first_child(); isXml && root)
        return PlistReader::read(root);
    reportMissing(file, "not a usable property list");
    return std::nullopt;
}

const Plist& Plist::operator[](const std::string& key) const {
    static const Plist none;
    // A missing key gives keys_.size(), which fails the check below, as does a last key without a
    // value.
    const size_t index = std::ranges::find(keys_, key) - keys_.begin();
    return index < keys_.size() && index < items_.size() ? items_[index] : none;
}

}  // namespace engine
