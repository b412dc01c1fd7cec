/*
 * Builds a tree of objects from a document in two passes. Build walks the nodes, creates objects,
 * sets their properties and attaches components, but only notes each component's node in a list.
 * ReadComponents then goes through that list and fills the fields, when every path such as
 * "$/Panel" can be followed. The noted nodes are pointers into the document, so it must stay in
 * place and unchanged until the second pass ends.
 */
#include "platform/content/template_reader.h"

#include "platform/content/type_table.h"
#include "platform/scene/world.h"

namespace {

class TemplateReader {
public:
    explicit TemplateReader(Reader& reader) : reader(reader) {}

    void Build(SceneObject& object, const Node& node) {
        if (!node.IsMap() && !node.IsNull()) return reader.Fail(node, "expected an object");
        // A model's parts take the object's layer, wherever that is written.
        if (const Node* layer = node.Find("layer")) Read(object.layer, *layer, reader);
        if (const Node* model = node.Find("model")) BuildModel(object, *model);
        for (const Node& member : node.items) {
            if (member.key == "children") {
                BuildChildren(object, member);
            } else if (!member.key.empty() && member.key[0] >= 'A' && member.key[0] <= 'Z') {
                AddComponent(object, member);
            } else if (member.key != "model" && member.key != "name" && member.key != "layer") {
                ReadProperty(object, member);
            }
        }
    }

    void ReadComponents() {
        for (const Unread& unread : components) {
            // Paths that start with "$" or "." are followed from this object, so it must be set
            // before the fields are read.
            reader.owner = &unread.component->Object();
            // Works on a copy because Take removes "enabled", which ReadFields would otherwise
            // report as an unknown field.
            Node fields = *unread.node;
            if (const Node enabledNode = fields.Take("enabled"); !enabledNode.IsNull()) {
                unread.component->SetEnabled(Changed(true, enabledNode));
            }
            ReadFields(unread.type->fieldsOf(*unread.component), fields, reader);
        }
        reader.owner = nullptr;
    }

private:
    struct Unread {
        Component* component;
        const TypeTable::ComponentType* type;
        const Node* node;
    };

    // Gives what the node says, or the value passed in when the node cannot be read. It serves
    // properties that are set through a method and so have no field to read into.
    template <class T>
    T Changed(T value, const Node& node) {
        Read(value, node, reader);
        return value;
    }

    void ReadProperty(SceneObject& object, const Node& member) {
        if (member.key == "active") return object.SetActive(Changed(true, member));
        if (member.key == "tag") return Read(object.tag, member, reader);
        if (member.key == "position") return object.SetLocalPosition(Changed(object.LocalPosition(), member));
        if (member.key == "rotation") return object.SetLocalRotation(Changed(object.LocalRotation(), member));
        if (member.key == "scale") return object.SetLocalScale(Changed(object.LocalScale(), member));
        reader.Fail(member, "unknown field");
    }

    void BuildModel(SceneObject& object, const Node& value) {
        const TypeTable::ModelBuilder builder = TypeTable::Instance().modelBuilder;
        if (!builder) return reader.Fail(value, "this program has no models");
        builder(object, value, reader);
    }

    /// A child that the model made is added to, not made again.
    void BuildChildren(SceneObject& object, const Node& children) {
        if (!children.IsMap()) return reader.Fail(children, "expected objects by name");
        for (const Node& childNode : children.items) {
            SceneObject* child = object.FindChild(childNode.key);
            Build(child ? *child : *SceneObject::Create(childNode.key, &object), childNode);
        }
    }

    /// Likewise a component that the model made only gets its fields, unless the key is numbered.
    void AddComponent(SceneObject& object, const Node& node) {
        const TypeTable& types = TypeTable::Instance();
        // The type is named by the key up to the first space, so "Light 2" looks up "Light". The
        // whole key then differs from the type's name, the loop below finds no match, and a
        // further component is attached.
        const TypeTable::ComponentType* type = types.FindComponent(node.key.substr(0, node.key.find(' ')));
        if (!type) return reader.Fail(node, "unknown component");
        Component* component = nullptr;
        for (const auto& existing : object.Components()) {
            if (node.key == type->name && types.FindComponent(*existing) == type) component = existing.get();
        }
        components.push_back({component ? component : object.Attach(type->make()), type, &node});
    }

    Reader& reader;
    std::vector<Unread> components;
};

}  // namespace

void ReadTemplate(TemplateAsset& asset, const Node& document, Reader& reader) {
    asset.root = World::MakeLoose(asset.name, true);
    TemplateReader templateReader(reader);
    templateReader.Build(*asset.root, document);
    templateReader.ReadComponents();
}
