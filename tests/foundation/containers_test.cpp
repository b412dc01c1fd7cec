/*
 * Checks the containers that keep a dictionary in step with plain lists, and the singleton
 * component that makes itself when first asked for. The dictionaries are tested on their own,
 * while the singleton needs the running scene, since objects are added and destroyed there between
 * frames.
 */
#include <gmock/gmock.h>

#include "foundation/serializable_dictionary.h"
#include "foundation/singleton.h"
#include "support/runtime_fixture.h"

namespace {

using Sorted = Tessel::Util::Collections::SerializableDictionary<int, std::string>;

TEST(SortedDictionary, KeepsKeysAndValuesInStep) {
    Sorted dictionary;
    for (const int key : {5, 1, 3}) dictionary.Add(key, std::to_string(key));
    dictionary.Set(3, "three");
    dictionary.Set(2, "two");
    // Remove goes by the key alone: the value given here is not the one stored. Contains, further
    // down, compares the value too.
    EXPECT_TRUE(dictionary.Remove({1, "another value"}));

    EXPECT_THAT(dictionary.Keys(), testing::ElementsAre(2, 3, 5));
    EXPECT_THAT(dictionary.Values(), testing::ElementsAre("two", "three", "5"));
    EXPECT_FALSE(dictionary.Contains({5, "five"}));
    EXPECT_THROW(dictionary.Add(5, "again"), std::invalid_argument);
    EXPECT_THROW(dictionary[4], std::out_of_range);
    std::vector<Sorted::Pair> copies(4);
    // Three entries from index 2 would need five places and there are four. From index 1 they end
    // exactly at the last.
    EXPECT_THROW(dictionary.CopyTo(copies, 2), std::invalid_argument);
    dictionary.CopyTo(copies, 1);
    EXPECT_EQ(copies.back(), Sorted::Pair(5, "5"));

    // Replacing the value of a key that exists is allowed during a loop, but removing one is not,
    // and must throw.
    for (const Sorted::Pair& pair : dictionary) dictionary.Set(pair.first, "replaced");
    EXPECT_THROW(for (const Sorted::Pair& pair : dictionary) dictionary.Remove(pair.first), std::logic_error);
}

TEST(ListDictionaries, BuildTheirTablesFromTheLists) {
    SerializableDictionary<std::string, int> listed;
    listed.m_List = {{"a", 1}};
    EXPECT_EQ(listed.GetTable().at("a"), 1);
    listed.m_List.push_back({"late", 2});
    // The table is built at the first GetTable and kept, so an entry added to the list later does
    // not appear.
    EXPECT_EQ(listed.GetTable().size(), 1u);

    Serialization<int, int> carried({{1, 10}, {2, 20}});
    carried.FillLists();
    // Leaves two keys but one value. The key without a partner is dropped.
    carried.values.pop_back();
    carried.FillDictionary();
    EXPECT_THAT(carried.ToDictionary(), testing::ElementsAre(testing::Pair(1, 10)));
}

class Only : public Singleton<Only> {
public:
    static constexpr const char* TypeName = "Only";
};

using SingleComponent = RuntimeTest;

TEST_F(SingleComponent, IsMadeOnDemandAndToleratesNoSecond) {
    const Handle<Only> first = &Only::Instance();
    const Handle<Only> second = SceneObject::Create("Second")->Add<Only>();
    // The second component is gone only after a frame has run, and the same holds for the object
    // destroyed below.
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Only::Instance(), first.Get());

    first->Object().Destroy();
    RunFrames(1);
    // The new instance gets an object of its own, named after TypeName.
    EXPECT_EQ(Only::Instance().Object().name, "Only");
}

}  // namespace
