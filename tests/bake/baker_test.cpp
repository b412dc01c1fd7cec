/*
 * Writes small YAML sources into a temporary data folder, bakes them and checks the faults,
 * packages and media files that come out. Inheritance is tested on the resolver alone, without a
 * bake. The other tests go through the fixture's two helpers, which share one source, output and
 * cache folder, so a second bake in a test meets what the first one left.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>

#include "bake/inheritance.h"
#include "platform/base/files.h"
#include "platform/content/bundle.h"
#include "platform/content/library.h"
#include "platform/model/model_data.h"
#include "support/runtime_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Baker : public RuntimeTest {
protected:
    // Writing the same id again replaces the document, which is how the table tests keep one case
    // from leaking into the next.
    void Author(const std::string& id, const std::string& yaml) { Files::Replace(source + "/" + id + ".yaml", yaml); }
    bake::Faults Bake() { return bake::Bake({source, output, dataFolder.path + "/cache", source}); }

    // Both paths are built from the base fixture's data folder, which exists by now because base
    // classes are constructed first.
    const std::string source = dataFolder.path + "/source";
    const std::string output = dataFolder.path + "/output";
};

TEST_F(Baker, InheritanceMergesAppendsRemovesAndSubstitutes) {
    // `size` and `note` are parameters with defaults. With size 3 the area is 3 * 3 + 1 = 10, with
    // size 4 it is 17. A null note drops the key from the result, and `params` and `bundle` are
    // not inherited.
    Author("bases/root",
           "params: {size: 2, note: ~}\nbundle: B\nlist: [a]\nmap: {kept: 1, gone: 2}\narea: $(size * size + 1)\nnote: "
           "$(note)");
    // `list+` appends to the inherited list where a plain `list` replaces it, so the first case
    // collects a, b and c over three levels. The `./root` is relative to this document's folder.
    Author("bases/middle", "extends: ./root\nwith: {size: 3}\nlist+: [b]");
    // A `$` written in a base stands for the place that extends it: under Panel/Ok, `$/Label`
    // becomes `$/Panel/Ok/Label`. The `$ Close` passed in as an argument is kept as written.
    Author("bases/button", "params: {target: $}\nself: $/Label\ntarget: $(target)");
    const struct {
        const char* written;
        const char* resolved;
    } cases[] = {
        {"{extends: bases/middle, list+: c, map: {gone: ~, new: 3}}",
         "{list: [a, b, c], map: {kept: 1, new: 3}, area: 10}"},
        {"{extends: bases/middle, with: {size: 4, note: [x]}, list: [z], map: ~}", "{list: [z], area: 17, note: [x]}"},
        {"{piece: {extends: 'bases/root:map', kept: 5}}", "{piece: {kept: 5, gone: 2}}"},
        {"children: {Panel: {children: {Ok: {extends: bases/button, with: {target: $ Close}}}}}",
         "children: {Panel: {children: {Ok: {self: $/Panel/Ok/Label, target: $ Close}}}}"},
    };
    for (const auto& c : cases) {
        Author("leaf", c.written);
        bake::Faults faults;
        Reader reader;
        std::string error;
        // Flattened forms are compared, so a key that should have been removed fails the case just
        // as a missing one does.
        EXPECT_EQ(bake::Resolve(bake::Sources(source, faults), "leaf", reader).Flatten(),
                  ParseYaml(c.resolved, "", error)->Flatten());
        EXPECT_THAT(reader.Faults(), IsEmpty()) << c.written;
    }
}

TEST_F(Baker, BadContentFailsWithFileLineAndField) {
    const struct {
        const char* secondLine;
        const char* fault;
    } cases[] = {
        {"AudioSource: {loudness: 1}", "content/bad.yaml:2: loudness: unknown field"},
        {"AudioSource: {volume: high}", "content/bad.yaml:2: volume: expected a number"},
        {"AudioSource: {clip: ./nothing}", "content/bad.yaml:2: clip: there is no asset \"nothing\""},
        {"AudioSource: {clip: bad}", "content/bad.yaml:2: clip: \"bad\" is an asset of another type"},
        {"Gramophone: {}", "content/bad.yaml:2: Gramophone: unknown component"},
        {"layer: Sky", "content/bad.yaml:2: layer: \"Sky\" is none of"},
        {"extends: bad", "content/bad.yaml:2: extends: the inheritance goes round"},
        {"asset: Scene", "content/bad.yaml:2: asset: written twice"},
    };
    for (const auto& c : cases) {
        Author("bad", std::string("asset: Template\n") + c.secondLine);
        // One matcher means exactly one fault: a mistake must not set off follow-up messages.
        EXPECT_THAT(Bake(), ElementsAre(StartsWith(c.fault)));
    }
}

TEST_F(Baker, ABundleHoldsWhatOnlyItNeedsAndLoadsInSteps) {
    Author("clips", "asset: AudioClip\nassets: {own: {}, common: {}}");
    // `clips/own` is used by One alone and travels in its bundle. `clips/common` is also used by
    // Two, so One's bundle must leave it out. The 2 in the second key allows another component of
    // the same type.
    Author("one", "asset: Template\nbundle: One\nAudioSource: {clip: clips/own}\nAudioSource 2: {clip: clips/common}");
    Author("two", "asset: Template\nbundle: Two\nAudioSource: {clip: clips/common}");
    ASSERT_THAT(Bake(), IsEmpty());
    const Node bundle = ReadPackage(output + "/One.orrin3d").value();
    EXPECT_TRUE(bundle["documents"].Find("clips/own"));
    EXPECT_FALSE(bundle["documents"].Find("clips/common"));

    BundleRequest request(output + "/One.orrin3d");
    RunFrames(2);
    // Two frames must bring some progress without finishing, which shows that the reading is
    // spread over frames.
    EXPECT_TRUE(request.ReadProgress() > 0 && !request.IsRead());
    // The request was still unread a line ago, so asking for an asset has to finish the work by
    // itself.
    EXPECT_EQ(request.First<TemplateAsset>()->name, "one");

    std::string bytes = Files::Read(output + "/Two.orrin3d").value();
    // Changing one byte in the middle keeps the length, so damage has to be noticed from the
    // contents. The request then has no assets and reports an error.
    ++bytes[bytes.size() / 2];
    Files::Replace(output + "/Two.orrin3d", bytes);
    BundleRequest damaged(output + "/Two.orrin3d");
    EXPECT_THAT(damaged.Assets(), IsEmpty());
    EXPECT_NE(damaged.Error(), "");
}

TEST_F(Baker, TheCacheNoticesAChangeInABase) {
    Author("beep", "recipe: Sound\nextends: tone");
    std::vector<std::size_t> sizes;
    for (const char* decay : {"0.1", "0.4", "0.1"}) {
        // Doubled braces are literal ones in fmt, so only the decay is filled in. The text of
        // `beep` stays the same in all three rounds; a cache that looked at that document alone
        // would give three equal sizes.
        Author("tone", fmt::format("tracks: {{a: {{layers: {{decay: {}}}}}}}", decay));
        ASSERT_THAT(Bake(), IsEmpty());
        sizes.push_back(Files::Read(output + "/media/beep.wav").value().size());
    }
    EXPECT_LT(sizes[0], sizes[1]);
    // Going back to the first decay must give the first size again, not the sound of the round
    // before.
    EXPECT_EQ(sizes[0], sizes[2]);
}

TEST_F(Baker, AGroupWithItsOwnMaterialIsTexturedFromWhereItIs) {
    Author("stuff", "assets: {solid: {asset: Material}, glow: {asset: Material}, water: {asset: Material}}");
    // Water brings its own material and mapping, while Bank uses the prop's solid material. The
    // text ends inside `groups`, so that the last check can append another group at the same
    // indentation.
    const std::string prop =
        "recipe: Prop\nsolidMaterial: stuff/solid\nglowMaterial: stuff/glow\ngroups:\n"
        "  Water: {pivot: [10, 0, 0], material: stuff/water, mapping: {u: X, v: Z, size: [4, -2]},\n"
        "          parts: {box: [8, 1, 2], finish: Flat}}\n"
        "  Bank: {parts: {box: 1}}\n";
    Author("pond", prop);
    ASSERT_THAT(Bake(), IsEmpty());
    std::string error;
    const std::optional<ModelData> model = ReadGlb(Files::Read(output + "/media/pond.glb").value(), "", error);
    ASSERT_TRUE(model) << error;
    std::vector<std::string> names;
    for (const ModelNode& node : model->nodes) {
        names.push_back(node.name);
        if (node.name != "Surface") continue;
        // The material takes the group's name, with its capital, and not the asset's.
        EXPECT_EQ(node.materials.at(0)->name, "Water");
        for (const MeshVertex& vertex : node.mesh->vertices) {
            // Measured from the pivot, half a repeat from the texture's corner.
            const Vector2 expected(vertex.position.x / 4 + 0.5f, vertex.position.z / -2 + 0.5f);
            // With a size of [4, -2], a vertex at x 4 and z 1 expects u 4 / 4 + 0.5 = 1.5 and v 1
            // / -2 + 0.5 = 0. The negative size turns the texture round along Z.
            EXPECT_LT(Math::Distance(vertex.uv, expected), 1e-4f);
        }
    }
    // This also proves that a Surface node was there, without which the checks in the loop would
    // never have run.
    EXPECT_THAT(names, testing::UnorderedElementsAre("Bank", "Solid1", "Water", "Surface"));

    Author("pond", prop + "  Reed: {material: stuff/water, mapping: {u: Out}, parts: {box: 1}}\n");
    EXPECT_THAT(Bake(), ElementsAre(testing::HasSubstr("Reed: a mapping runs along X, Y or Z")));
}

}  // namespace
