/*
 * Turns a document that inherits into a complete one. Instantiate fetches a document, moves its
 * root paths and fills in its parameters; Expand then walks its nodes, and MergeBases instantiates
 * each base through the same steps before the node's own members are laid over it. Mistakes go to
 * the shared reader, and the names of the parameters that were taken travel back up through
 * `used`. Marks for appending and removing survive each merge and are cleared once, at the very
 * end.
 */
#include "bake/inheritance.h"

#include <fmt/core.h>

#include <set>

#include "bake/parameters.h"
#include "platform/base/strings.h"
#include "platform/content/reflection.h"

namespace bake {
namespace {

// Counts depth and not the number of bases: Place is passed by value, so neighbours don't add to
// each other's count.
constexpr int MaxAncestors = 40;

/// Lays `over` on `base`. Appending and removing keys that find nothing to act on stay, for a later merge.
void Merge(Node& base, Node over) {
    // Anything but two maps is replaced whole, under the key it had in the base. A null replaces
    // too, and stays as the mark that DropMergeMarks removes later.
    if (!base.IsMap() || !over.IsMap()) {
        over.key = base.key;
        base = std::move(over);
        return;
    }
    base.file = over.file;
    base.line = over.line;
    for (Node& member : over.items) {
        const bool appends = member.key.ends_with('+');
        Node* inherited = appends ? base.Find(member.key.substr(0, member.key.size() - 1)) : nullptr;
        // Two appends with nothing to act on yet join under the marked key: "items+" [a] and
        // "items+" [b] become "items+" [a, b], which a later merge can still add to "items".
        if (!inherited) inherited = base.Find(member.key);
        if (!inherited) {
            // A plain member replaces the list, so an append still waiting in the base must go, or
            // it would come back under the same name at the end.
            if (!appends) base.Take(member.key + "+");
            base.items.push_back(std::move(member));
        } else if (appends) {
            Node list = Node::List();
            for (const Node* piece : {inherited, &member}) {
                for (const Node& item : reflection::ItemsOf(*piece)) list.Append(item);
            }
            Merge(*inherited, std::move(list));
        } else {
            Merge(*inherited, std::move(member));
        }
    }
}

void DropMergeMarks(Node& node) {
    // Only members of maps are removed. A null in a list stays, so the other items keep their
    // positions.
    if (node.IsMap()) std::erase_if(node.items, [](const Node& member) { return member.IsNull(); });
    for (Node& item : node.items) {
        if (item.key.size() > 1 && item.key.ends_with('+')) item.key.pop_back();
        DropMergeMarks(item);
    }
}

/// Makes the paths that start at a document's root start at the object where that document is put.
void MoveRoot(Node& node, const std::string& objectPath) {
    // With the object path "/Panel", "$/Title" becomes "$/Panel/Title". Text such as "$x" is left
    // alone.
    if (node.text == "$" || node.text.starts_with("$/") || node.text.starts_with("$ ")) node.text.insert(1, objectPath);
    for (Node& item : node.items) MoveRoot(item, objectPath);
}

class Resolver {
public:
    Resolver(const Sources& sources, Reader& reader) : sources(sources), reader(reader) {}

    /// Where a node is being put.
    struct Place {
        /// The document that it is written in.
        std::string documentId;
        /// From the root of the finished template: "" or "/Panel/Title".
        std::string objectPath;
        int ancestors = 0;
    };
    /// The values of a `with`. They reach the base and, in turn, its bases.
    struct Arguments {
        Node values = Node::Map();
        // Collects the names that some document declared. It may be null only while `values` is
        // empty, since it is used without a check for each value.
        std::set<std::string>* used = nullptr;
    };

    Node Instantiate(const std::string& reference, const Arguments& arguments, Place place) {
        place.documentId = reference.substr(0, reference.find(':'));
        Node document = Lookup(reference);
        if (document.IsNull()) return document;
        // Must come before parameters and bases bring in their nodes: those were moved with the
        // document they were written in, and would get the path twice.
        MoveRoot(document, place.objectPath);
        const Node values = ParameterValues(document.Take("params"), arguments);
        SubstituteParameters(document, values, reader);
        Expand(document, arguments, place);
        return document;
    }

private:
    /// A piece keeps its document's parameters, unless it has its own.
    Node Lookup(const std::string& reference) const {
        const std::size_t colon = reference.find(':');
        const auto found = sources.Documents().find(reference.substr(0, colon));
        if (found == sources.Documents().end()) return {};
        // An empty document counts as an empty map, because a null node means that there is none.
        if (colon == std::string::npos) return found->second.IsNull() ? Node::Map() : found->second;

        const Node* piece = &found->second;
        for (const std::string& key : Split(reference.substr(colon + 1), '/')) piece = &(*piece)[key];
        Node copy = *piece;
        if (copy.IsMap() && !copy.Find("params")) copy.Set("params", found->second["params"]);
        return copy;
    }

    /// A default may use the parameters before it.
    Node ParameterValues(const Node& declared, const Arguments& arguments) {
        Node values = Node::Map();
        for (Node parameter : declared.items) {
            const std::string name = parameter.key;
            // A given value is used as it is. Its own parameters were filled in with the document
            // whose `with` it stands in.
            if (const Node* given = arguments.values.Find(name)) {
                arguments.used->insert(name);
                parameter = *given;
            } else {
                SubstituteParameters(parameter, values, reader);
            }
            values.Set(name, std::move(parameter));
        }
        return values;
    }

    // With `holdsChildren` the node's keys are the names of objects, so a child called "extends"
    // is not taken for inheritance, and each key lengthens the object path.
    void Expand(Node& node, const Arguments& outer, const Place& place, bool holdsChildren = false) {
        const Node bases = holdsChildren ? Node() : node.Take("extends");
        // Taken out before the loop, so that an `extends` inside an argument is not expanded here
        // but where the base puts the value.
        const Node with = bases.IsNull() ? Node() : node.Take("with");
        for (Node& item : node.items) {
            Place inner = place;
            if (holdsChildren) inner.objectPath += "/" + item.key;
            // Has to be asked first, as Expand takes `extends` out of the item.
            const bool inherits = item.Find("extends") != nullptr;
            Expand(item, {}, inner, !holdsChildren && node.IsMap() && item.key == "children");
            if (inherits) item.Take("asset");
        }
        if (bases.IsNull()) return;

        Node merged = MergeBases(bases, with, outer, place);
        merged.key = node.key;
        // A base may be a list or a plain value. It then stands as it is if the node has no
        // members of its own; otherwise the node replaces it.
        if (merged.IsMap() || !node.items.empty()) Merge(merged, std::move(node));
        node = std::move(merged);
    }

    Node MergeBases(const Node& bases, const Node& with, const Arguments& outer, Place place) {
        Node merged = Node::Map();
        if (++place.ancestors > MaxAncestors) {
            reader.Fail(bases, "the inheritance goes round in a circle");
            return merged;
        }
        std::set<std::string> used;
        Arguments arguments{with.IsMap() ? with : Node::Map(), &used};
        // A value from outside is held back only if the document both took that name and lists it
        // in `with`. In all other cases it goes down, in place of a `with` value of the same name.
        for (const Node& value : outer.values.items) {
            // What the document took as its own parameter reaches its bases only through its own `with`.
            if (!outer.used->contains(value.key) || !with.Find(value.key)) arguments.values.Set(value.key, value);
        }

        // Later bases are laid over earlier ones.
        for (const Node& reference : reflection::ItemsOf(bases)) {
            Node base = Instantiate(Reader(place.documentId).ResolveId(reference.text), arguments, place);
            if (base.IsNull()) {
                reader.Fail(reference, fmt::format("there is no document \"{}\"", reference.text));
                return merged;
            }
            for (const char* notInherited : {"abstract", "bundle", "resource"}) base.Take(notInherited);
            Merge(merged, std::move(base));
        }

        // Waits until all bases are done, since a value may be meant for any of them or for their
        // own bases.
        for (const Node& value : with.items) {
            if (!used.contains(value.key)) reader.Fail(value, "the base has no such parameter");
        }
        // Tells the caller which names were taken further down, so that it doesn't report them. It
        // empties `used` of what it moves, so it must follow the check.
        if (outer.used) outer.used->merge(used);
        return merged;
    }

    const Sources& sources;
    Reader& reader;
};

}  // namespace

Node Resolve(const Sources& sources, const std::string& id, Reader& reader) {
    Node document = Resolver(sources, reader).Instantiate(id, {}, {});
    DropMergeMarks(document);
    return document;
}

}  // namespace bake
