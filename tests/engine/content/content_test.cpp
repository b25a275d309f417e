/*
 * Writes small YAML files into a temporary content folder, loads them as scenes, templates and
 * assets, and checks the objects or the error messages that result. Recipe is an asset that can
 * refer to other recipes and to a template, while Pantry is a component with one field of each
 * kind the tests need. Their Describe functions tie the names used in YAML to the members. Errors
 * are collected while loading, and ExpectError then looks for them by file, line and wording.
 */
#include "engine/content/assets.h"
#include "engine/content/content_check.h"
#include "engine/content/files.h"
#include "engine/scene/layers.h"
#include "support/engine_test.h"
#include "support/tally.h"

using namespace engine;

namespace {

// The gap before 64 lets a test combine values like flags: Cross and Sleepy together make 65,
// which is no enumerator itself.
enum class Mood { Calm, Cross, Sleepy = 64 };

struct Recipe : Asset {
    // Content can set just the fields listed here; any other key is refused as unknown. A new
    // member needs an entry of its own before YAML can reach it.
    static void Describe(Type<Recipe>& type) {
        type.Field("next", &Recipe::next).Field("dish", &Recipe::dish).Field("size", &Recipe::size);
    }
    // Lets the content check report values that parse well but make no sense. The exception's text
    // becomes the message, with file and line put in front.
    void CheckContent() override {
        if (size < 0) throw std::runtime_error("too small");
    }

    Ref<Recipe> next;
    Ref<Node> dish;
    int size = 0;
};
RUVEK_REGISTER(Recipe);

struct Shelf {
    static void Describe(Type<Shelf>& type) { type.Field("height", &Shelf::height).Field("item", &Shelf::item); }

    float height = 0;
    Ref<Node> item;
};

// Covers an enum, a color, a layer mask, a nested struct, a list, references to an asset and to a
// component, and an event, so each has its own path through the reader.
struct Pantry : Component {
    static void Describe(Type<Pantry>& type) {
        type.Field("mood", &Pantry::mood)
            .Field("color", &Pantry::color)
            .Field("mask", &Pantry::mask)
            .Field("top", &Pantry::top)
            .Field("shelves", &Pantry::shelves)
            .Field("recipe", &Pantry::recipe)
            .Field("other", &Pantry::other)
            .Field("onOpen", &Pantry::onOpen);
    }

    Mood mood{};
    Color color;
    LayerMask mask;
    Shelf top;
    List<Shelf> shelves;
    Ref<Recipe> recipe;
    Ref<Pantry> other;
    Event<> onOpen;
};
RUVEK_REGISTER(Pantry);

using Content = EngineTest;

TEST_F(Content, NestedTemplatesAreOverriddenFieldByField) {
    // Both users of this template get rid of its reference to the missing ../Nowhere: First
    // removes the whole Pantry, and outer gives the field another target.
    WriteFile("templates/inner.yaml", R"(
components:
  Pantry: {mood: Cross, top: {height: 2, item: /Jar}, shelves: [{item: $Jar}], other: ../Nowhere, onOpen: {call: Tally.Note, with: a}}
children: [{name: Jar, children: [{name: Lid}, {name: Label}]}]
)");
    // "shelves+" adds to the inherited list instead of replacing it, and "Pantry#2" puts a second
    // Pantry on the same node.
    WriteFile("templates/outer.yaml",
              "{from: inner, components: {Pantry: {color: '#ff0000', shelves+: [{height: 7}]}, Pantry#2: }}");
    Load(R"(
- {from: inner, name: First, components: {Pantry: remove}}
- from: outer
  layer: Water
  components:
    Pantry: {mood: [Cross, Sleepy], mask: {except: Water}, top: {height: 3}, other: ".:Pantry#2", onOpen+: {call: Tally.Note, with: b}}
  children:
    - {name: Jar/Lid, position: [1, 2]}
    - {name: Jar/Label, remove: true}
    - {name: Cup, copies: [[1, 0], {position: [2, 0], name: Mug}]}
)");
    // The scene gives this node no name, so it goes by that of its template.
    Node& node = NodeNamed("outer");
    const auto pantry = node.Get<Pantry>();
    EXPECT_EQ(static_cast<int>(pantry->mood), 65);
    EXPECT_EQ(pantry->color, (Color{1, 0, 0, 1}));
    // Water is layer 4, and "except" selects all the others.
    EXPECT_EQ(pantry->mask, ~LayerMask::Of(4));
    EXPECT_EQ(pantry->top.height, 3);
    // The scene overrides the height alone, so the item set two templates further in survives.
    EXPECT_EQ(pantry->top.item, node.Find("Jar"));
    ASSERT_EQ(pantry->shelves.Count(), 2);
    EXPECT_EQ(pantry->shelves[0].item, node.Find("Jar"));
    EXPECT_EQ(pantry->other, node.GetAll<Pantry>()[1]);
    pantry->onOpen();
    // The added call runs after the inherited one, in the order the two were given.
    EXPECT_EQ(Tally::Take(), "a b");
    EXPECT_EQ(node.Find("Jar/Lid")->Position2D(), Vec2(1, 2));
    // The lid names no layer of its own and takes the one set on the outermost node.
    EXPECT_EQ(node.Find("Jar/Lid")->Layer(), 4);
    EXPECT_FALSE(node.Find("Jar/Label"));
    EXPECT_EQ(node.Find("Mug")->Position().x, 2);
    EXPECT_FALSE(NodeNamed("First").Get<Pantry>());

    const auto twin = Clone(pantry);
    // References inside a copied node lead to the copy's own children, not back to those of the
    // original.
    EXPECT_EQ(twin->shelves[0].item, twin->GetNode().Find("Jar"));
}

TEST_F(Content, ALargeSceneTakesInItsPieces) {
    WriteFile("scenes/big/east.yaml", "{name: East, children: [{name: Gate}]}");
    WriteFile("scenes/big.yaml", "- {name: Level, children: [{from: scenes/big/east, position: [40, 0]}]}");
    Scenes::Load("big");
    // Neither Gate nor East gives a position, so 40 comes from the node that takes East in.
    EXPECT_EQ(NodeNamed("Gate").Position().x, 40);
}

TEST_F(Content, EachFaultNamesItsFileAndLine) {
    WriteFile("templates/loop.yaml", "\nchildren: [{from: loop}]");
    // Each text becomes the second line of a node named x. That is why '.' stands for 'x' in some
    // messages, and why a further name is a duplicate.
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Pantree: }", "unknown component type 'Pantree'"},
        {"components: {Pantry: {moood: Calm}}", "Pantry has no field 'moood'"},
        {"components: {Pantry: {mood: Glad}}", "'Glad' is none of Calm, Cross, Sleepy"},
        {"components: {Pantry: {top: {height: tall}}}", "expected a number for 'height', found 'tall'"},
        {"components: {Pantry: {mask: Lava}}", "layers.yaml has no layer 'Lava'"},
        {"components: {Pantry: {other: ./Gone}}", "there is no node at './Gone'"},
        {"components: {Pantry: {recipe: .}}", "'x' is no Recipe"},
        {"components: {Pantry: {recipe: no/such}}", "there is no asset or template 'no/such'"},
        {"components: {Pantry: {mood+: Calm}}", "'mood' is no list to add to"},
        {"components: {Pantry: {onOpen: {call: Pantry.Burn}}}", "Pantry has no operation 'Burn'"},
        {"components: {Pantry: {onOpen: {call: Node.SetActive}}}", "Node.SetActive needs arguments"},
        {"components: {Pantry: {onOpen: {call: Node.SetActive, with: 3}}}", "expected true or false"},
        {"components: {Pantry: {onOpen: {call: Recipe.size, with: 3}}}", "'x' has no Recipe"},
        {"components: {Pantry: {onOpen: {target: ../Gone, call: Node.SetActive, with: true}}}",
         "there is no node at '../Gone'"},
        {"components: {Pantry: {onOpen: {target: no/such, call: Recipe.size, with: 3}}}",
         "there is no asset or template 'no/such'"},
        {"postion: [1, 2]", "a node has no 'postion'"},
        {"name: y", "'name' is given twice"},
        {"from: nowhere", "there is no template 'nowhere'"},
        {"children: [{name: A/B}]", "the template has no 'A/B'"},
        {"position: [1, ", "end of sequence flow not found"},
    };
    for (const auto& [line, problem] : cases) {
        WriteFile("scenes/bad.yaml", "- name: x\n  " + line);
        Scenes::Load("bad");
        // One mistake must give exactly one error, without others following from it.
        EXPECT_EQ(ExpectError("scenes/bad.yaml:2: " + problem), 1);
    }
    Load("from: loop");
    ExpectError("templates/loop.yaml:2: templates/loop.yaml includes itself");
}

TEST_F(Content, AssetsHaveOneInstanceAndMayReferToEachOtherInCycles) {
    // ".#stock" points to the asset contained in this same file. Following next leads from Soup to
    // stock, to bread and back to Soup.
    WriteFile("Resources/Soup.yaml", "{asset: Recipe, next: .#stock, contains: {stock: {asset: Recipe, next: bread}}}");
    WriteFile("bread.yaml", "{asset: Recipe, next: Resources/Soup}");
    const Request request = Resources::LoadAsync<Recipe>("Soup");
    // An asynchronous load has no result before a frame has run, even for a small file.
    EXPECT_FALSE(request.Result<Recipe>());
    RunFrames();
    const auto soup = request.Result<Recipe>();
    EXPECT_EQ(soup->next->Name(), "stock");
    EXPECT_EQ(soup->next->next->next, soup);
    EXPECT_EQ(Resources::Load<Recipe>("Soup"), soup);
    // A wrong type and a missing asset both give an empty reference.
    EXPECT_FALSE(Resources::Load<Node>("Soup") || Resources::Load<Recipe>("Stew"));
}

TEST_F(Content, OnlyWhatNothingInUseLeadsToIsReleased) {
    WriteFile("a.yaml", "{asset: Recipe, next: b}");
    // Recipes a and b refer to each other, and b also leads to the plate, whose Pantry leads back
    // to a. Counting references would never free such a ring.
    WriteFile("b.yaml", "{asset: Recipe, next: a, dish: plate}");
    WriteFile("templates/plate.yaml",
              "{components: {Pantry: {recipe: a, top: {item: ./Pea}}}, children: [{name: Pea}]}");
    // The size tells whether b was released: a kept instance still has the 5 set below, a freshly
    // loaded one has the default 0.
    const auto sizeAfterRelease = [&] {
        Assets::ReleaseUnused();
        RunFrames();
        return Assets::Load<Recipe>("b")->size;
    };
    Assets::Load<Recipe>("b")->size = 5;
    // Holding one child of the template is enough to keep everything: the pea leads to its plate,
    // the plate to a, and a to b.
    Ref<Node> pea = Assets::Load<Node>("plate")->Find("Pea");
    EXPECT_FALSE(pea->IsActive());
    EXPECT_EQ(sizeAfterRelease(), 5);
    pea = {};
    EXPECT_EQ(sizeAfterRelease(), 0);
}

TEST_F(Content, ABundleAddsScenesAndNoPathLeadsOutside) {
    WriteFile("packed/scenes/extra.yaml", "name: Extra");
    const auto archive = folder / "extra.tar";
    ASSERT_EQ(
        std::system(
            fmt::format("tar -cf '{}' -C '{}' .", archive.string(), (folder / "content/packed").string()).c_str()),
        0);
    ASSERT_TRUE(Files::Mount(archive));
    Scenes::Load("extra");
    EXPECT_TRUE(Scenes::FindByName("Extra"));
    // The archive lies beside the content folder, so both paths name a file that exists and must
    // still be refused.
    EXPECT_FALSE(Files::Read("../extra.tar") || Files::Read(archive.string()));

    // Tar files consist of blocks of 512 bytes, so 700 ends in the middle of the second.
    std::filesystem::resize_file(archive, 700);
    EXPECT_FALSE(Files::Mount(archive));
}

TEST_F(Content, TheCheckFindsFaultsWithoutRunningAnything) {
    WriteFile("layers.yaml", "Default: 0");
    WriteFile("scenes/quiet.yaml", "components: {Probe: {notes: wake}}");
    WriteFile("templates/unused.yaml", "components: {Pantree: }");
    WriteFile("small.yaml", "\n{asset: Recipe, size: -1}");
    // Leaves the written folder as the sole source, so that other content cannot add types or
    // errors to the result.
    Files::UnmountAll();
    Files::Mount(folder / "content");
    // The result names the types that the content uses; the misspelt Pantree is reported as an
    // error instead.
    EXPECT_THAT(ContentCheck::Run(), testing::ElementsAre("Probe", "Recipe"));
    ExpectError("templates/unused.yaml:1: unknown component type");
    ExpectError("small.yaml:2: too small");
    EXPECT_EQ(Tally::Take(), "");
}

}  // namespace
