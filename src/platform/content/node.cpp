/*
 * Implements a tree of null, scalar, list and map nodes and its binary form. Encode writes the
 * tree through Put and appends a digest; Decode checks the digest and rebuilds the tree through
 * TakeNode. The Take helpers cut what they read off the front of one shared view, so they must run
 * in the order in which the Put helpers wrote. They return false on malformed bytes, which makes
 * Decode return nothing.
 */
#include "platform/content/node.h"

#include <algorithm>
#include <utility>

#include "platform/base/strings.h"

namespace {

// Limits the recursion of TakeNode, so that deeply nested input cannot exhaust the stack.
constexpr int MaxDepth = 200;

void FlattenInto(const Node& node, const std::string& path, std::string& out) {
    if (node.items.empty()) {
        out.append(path).append(": ").append(node.IsScalar() ? node.text : node.IsNull() ? "~" : "[]") += '\n';
    }
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        const Node& item = node.items[i];
        // A list 1, 2 under b in a map under a gives the lines "a.b[0]: 1" and "a.b[1]: 2".
        const std::string step = node.IsList() ? "[" + std::to_string(i) + "]" : (path.empty() ? "" : ".") + item.key;
        FlattenInto(item, path + step, out);
    }
}

void PutSize(std::size_t size, std::string& out) {
    // Seven bits per byte, lowest first, with the top bit set while more follow. 300 becomes 0xAC
    // 0x02, and TakeSize adds 44 and 2 * 128 to get it back.
    for (; size >= 0x80; size >>= 7) out += static_cast<char>(size | 0x80);
    out += static_cast<char>(size);
}

void PutText(const std::string& text, std::string& out) {
    PutSize(text.size(), out);
    out += text;
}

// A null is its kind byte alone. Only members of a map have their key written, so TakeNode must
// make the same distinction.
void Put(const Node& node, std::string& out) {
    out += static_cast<char>(node.kind);
    if (node.IsScalar()) PutText(node.text, out);
    if (!node.IsList() && !node.IsMap()) return;
    PutSize(node.items.size(), out);
    for (const Node& item : node.items) {
        if (node.IsMap()) PutText(item.key, out);
        Put(item, out);
    }
}

/// A size counts things of at least one byte each, so it is never more than what is left.
bool TakeSize(std::string_view& bytes, std::size_t& size) {
    size = 0;
    // Takes at most five bytes; a size that still continues after them is refused.
    for (int shift = 0; shift < 35 && !bytes.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        size |= std::size_t{byte & 0x7fu} << shift;
        if (byte < 0x80) return size <= bytes.size();
    }
    return false;
}

bool TakeText(std::string_view& bytes, std::string& text) {
    std::size_t size = 0;
    if (!TakeSize(bytes, size)) return false;
    text = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return true;
}

bool TakeNode(std::string_view& bytes, Node& node, int depth) {
    if (bytes.empty() || depth > MaxDepth) return false;
    node.kind = static_cast<Node::Kind>(bytes.front());
    bytes.remove_prefix(1);
    if (node.IsScalar()) return TakeText(bytes, node.text);
    // A kind byte that matches no known kind ends here and is refused.
    if (!node.IsList() && !node.IsMap()) return node.IsNull();

    std::size_t count = 0;
    if (!TakeSize(bytes, count)) return false;
    // TakeSize has bounded `count` by the bytes left, so a false count cannot ask for an
    // arbitrarily large list.
    node.items.resize(count);
    return std::all_of(node.items.begin(), node.items.end(), [&](Node& item) {
        return (node.IsList() || TakeText(bytes, item.key)) && TakeNode(bytes, item, depth + 1);
    });
}

std::string Seal(std::string_view body) {
    const std::uint64_t digest = HashBytes(body);
    std::string seal;
    // Writes the lowest byte first on any machine, so the files do not depend on byte order.
    for (int shift = 0; shift < 64; shift += 8) seal += static_cast<char>(digest >> shift);
    return seal;
}

Node OfKind(Node::Kind kind) {
    Node node;
    node.kind = kind;
    return node;
}

}  // namespace

Node Node::Scalar(std::string text) {
    Node node = OfKind(Kind::Scalar);
    node.text = std::move(text);
    return node;
}

Node Node::List() { return OfKind(Kind::List); }

Node Node::Map() { return OfKind(Kind::Map); }

const Node* Node::Find(std::string_view memberKey) const {
    if (!IsMap()) return nullptr;
    for (const Node& member : items) {
        if (member.key == memberKey) return &member;
    }
    return nullptr;
}

Node* Node::Find(std::string_view memberKey) { return const_cast<Node*>(std::as_const(*this).Find(memberKey)); }

const Node& Node::operator[](std::string_view memberKey) const {
    // A shared empty node stands in for a missing member, so callers can go on to `items` or
    // `text` without a test.
    static const Node none;
    const Node* member = Find(memberKey);
    return member ? *member : none;
}

Node& Node::Set(std::string_view memberKey, Node value) {
    kind = Kind::Map;
    // The key goes into the value first, because the assignment below overwrites the old member
    // together with its key. A replaced member keeps its place; a new one goes last.
    value.key = memberKey;
    Node* member = Find(memberKey);
    return member ? *member = std::move(value) : items.emplace_back(std::move(value));
}

Node Node::Take(std::string_view memberKey) {
    Node* member = Find(memberKey);
    if (!member) return {};
    // Moved out before the erase destroys it. The erase shifts later members, so pointers from
    // Find and references from Set no longer hold.
    Node taken = std::move(*member);
    items.erase(items.begin() + (member - items.data()));
    return taken;
}

Node& Node::Append(Node value) {
    kind = Kind::List;
    return items.emplace_back(std::move(value));
}

std::string Node::Flatten() const {
    std::string lines;
    FlattenInto(*this, "", lines);
    return lines;
}

std::string Node::Encode() const {
    std::string body;
    Put(*this, body);
    return body + Seal(body);
}

std::optional<Node> Node::Decode(std::string_view bytes) {
    if (bytes.size() < sizeof(std::uint64_t)) return std::nullopt;
    std::string_view body = bytes.substr(0, bytes.size() - sizeof(std::uint64_t));
    Node node;
    // The digest is compared before anything is parsed. Bytes left over after the root node also
    // count as damage.
    if (bytes.substr(body.size()) != Seal(body) || !TakeNode(body, node, 0) || !body.empty()) return std::nullopt;
    return node;
}
