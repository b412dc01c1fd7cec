/// A parsed content document: texts, lists and ordered maps that remember where they were written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Node {
public:
    enum class Kind : unsigned char { Null, Scalar, List, Map };

    Node() = default;
    static Node Scalar(std::string text);
    static Node List();
    static Node Map();

    Kind kind = Kind::Null;
    /// A scalar's text.
    std::string text;
    /// Its key, for a member of a map.
    std::string key;
    /// A list's items or a map's members, in written order.
    std::vector<Node> items;
    /// Where it was written; empty for a node made by code or read from a bundle.
    std::string_view file;
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const Node* Find(std::string_view memberKey) const;
    Node* Find(std::string_view memberKey);
    /// The member, or a null node.
    const Node& operator[](std::string_view memberKey) const;
    /// Replaces or appends a member, making this a map.
    Node& Set(std::string_view memberKey, Node value);
    Node& Set(std::string_view memberKey, std::string value) { return Set(memberKey, Scalar(std::move(value))); }
    /// Removes a member and gives it; a null node when there is none.
    Node Take(std::string_view memberKey);
    /// Appends an item, making this a list.
    Node& Append(Node value);

    /// One "path: value" line for each scalar, in order.
    std::string Flatten() const;
    /// The compact binary form that bundles hold.
    std::string Encode() const;
    /// Nothing for damaged bytes.
    static std::optional<Node> Decode(std::string_view bytes);
};

/// Parses YAML. On a syntax error it gives nothing and sets `error` to "file:line: what".
std::optional<Node> ParseYaml(const std::string& text, std::string_view fileName, std::string& error);
