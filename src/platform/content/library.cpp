/*
 * Keeps one entry per id and moves it from a bundle name, to a document, to a loaded asset. Load
 * does these steps on demand: it reads the bundle if `home` is set, has ReadAsset use up the
 * document, and returns the asset. Reading may load further assets through Follow, so these
 * methods must stand being entered again midway.
 */
#include "platform/content/library.h"

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/content/package.h"
#include "platform/content/template_reader.h"
#include "platform/content/type_table.h"

Library& Library::Instance() {
    // Never destroyed: assets stay for the process.
    static auto* const library = new Library;
    return *library;
}

std::optional<Node> ReadPackage(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes ? Node::Decode(*bytes) : std::nullopt;
}

void Library::AddPackage(Node& package) {
    for (Node& document : package.Take("documents").items) {
        Entry& entry = entries[std::exchange(document.key, {})];
        entry.home.clear();
        // A loaded asset is already shared, so a second copy of its document is dropped, not read
        // again.
        if (!entry.asset) entry.document = std::move(document);
    }
}

Ref<Asset> Library::Load(std::string_view id) {
    const auto found = entries.find(id);
    if (found == entries.end()) return nullptr;
    // The reference survives AddPackage below, since inserting into a std::map does not move its
    // entries.
    Entry& entry = found->second;
    if (!entry.home.empty()) {
        const std::string path =
            fmt::format("{}/{}{}", Application::contentFolder, entry.home, Package::BundleExtension);
        // AddPackage clears `home` and fills in the document. If the bundle cannot be read, `home`
        // stays and the next Load tries again.
        if (std::optional<Node> bundle = ReadPackage(path)) AddPackage(*bundle);
    }
    if (!entry.document.IsNull()) ReadAsset(found->first, entry);
    return entry.asset;
}

Ref<Asset> Library::Follow(const std::string& fromId, const std::string& toId) {
    // Told before the load, so a reference to a missing asset is reported too.
    if (observer.onReference) observer.onReference(fromId, toId);
    return Content::LoadAsset(toId);
}

void Library::ReadAsset(const std::string& id, Entry& entry) {
    // Taken out first: if reading a loads b and b loads a, the inner Load finds no document and
    // returns the asset of a, still partly filled, instead of recursing forever.
    Node document = std::exchange(entry.document, {});
    const Node typeName = document.Take("asset");
    const Node name = document.Take("name");
    const TypeTable::AssetType* type = TypeTable::Instance().FindAsset(typeName.text);
    const bool isTemplate = typeName.text == "Template" || typeName.text == "Scene";

    Reader reader(id);
    if (type || isTemplate) {
        // Entered before it is read, since what it refers to may refer back to it.
        entry.asset = type ? type->make() : std::make_shared<TemplateAsset>();
        entry.asset->assetId = id;
        // "units/knight" gives "knight". Without a slash, npos + 1 wraps to 0 and the whole id is
        // used.
        entry.asset->name = name.IsNull() ? id.substr(id.rfind('/') + 1) : name.text;
        if (type) {
            type->read(*entry.asset, document, reader);
        } else {
            ReadTemplate(static_cast<TemplateAsset&>(*entry.asset), document, reader);
        }
        entry.asset->OnLoaded();
    } else {
        // The document is already used up, so later loads return null without repeating this
        // fault.
        reader.Fail(typeName, fmt::format("unknown type \"{}\"", typeName.text));
    }

    // Faults do not undo the load: the asset stays in its entry with what could be read.
    for (const std::string& fault : reader.Faults()) {
        if (observer.onFault) {
            observer.onFault(fault);
        } else {
            Log::Error("{}", fault);
        }
    }
}
