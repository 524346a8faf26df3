/*
 * Tests how YAML becomes objects, assets and scenes, from single fields and references up to files
 * that build on each other. The types at the top exist for these tests and bring together the
 * kinds of field the loader handles, such as enums, maps, polymorphic pointers, shared assets and
 * events. The fixture registers them, and its Mount writes files into a temporary folder and adds
 * that to the resources. Gates note their waking and starting in one shared string, by which the
 * tests tell what came alive and when.
 */
#include "engine/content/module.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/world.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Metal { Iron, Brass };
KORVAN_ENUM(Metal, Iron, Brass)

struct Charm : Reflected {
  int power = 1;
  KORVAN_FIELDS(power)
};

// A Gate holds it through a pointer to Charm, so loading has to pick the class by its name, and
// copying must keep both the class and its reference.
struct Curse : Charm {
  Ref<Object> victim;
  KORVAN_FIELDS_AFTER(Charm, victim)
};

struct Recipe : Asset {
  // Depends on the fields being filled first: an amount of 2 gives 4, while a call made too early
  // would leave 0.
  void AfterLoad() override { doubled = amount * 2; }
  void Add(int more) { amount += more; }
  static void Describe(Type<Recipe>& type) {
    type.Field("amount", &Recipe::amount).Field("needs", &Recipe::needs).Operation("Add", &Recipe::Add);
  }

  int amount = 0, doubled = 0;
  Shared<Recipe> needs;
};

// Comes first among the bases, so that a Gate's Component doesn't lie at its start.
struct Lockable {
  virtual ~Lockable() = default;
  void Lock(const std::string& key) { keys.push_back(key); }
  std::vector<std::string> keys;
};

struct Gate : Lockable, Component {
  static void Describe(Type<Gate>& type) {
    type.Field("leaf", &Gate::leaf).Field("twin", &Gate::twin).Field("seconds", &Gate::seconds);
    type.Field("label", &Gate::label).Field("metal", &Gate::metal).Field("prices", &Gate::prices);
    type.Field("charm", &Gate::charm).Field("recipe", &Gate::recipe).Field("onOpen", &Gate::onOpen);
    // In C++, &Gate::Lock is a pointer to a member of Lockable, so registration has to accept
    // operations inherited from a base that is no Component.
    type.Operation("Lock", &Gate::Lock).Operation("Follow", &Gate::Follow);
  }
  void Follow(Ref<Object> target) { leaf = target; }
  void Wake() override { order += "wake "; }
  void Start() override { order += "start "; }

  // Shared by all gates, hence cleared by the fixture's constructor before each test.
  static inline std::string order;
  Ref<Object> leaf;
  Ref<Gate> twin;
  float seconds = 3;
  std::string label;
  Metal metal = Metal::Iron;
  OrderedMap<std::string, int> prices;
  std::unique_ptr<Charm> charm;
  Shared<Recipe> recipe;
  Event<std::string> onOpen;
};

// Each test writes names of its own, since a mounted folder stays in the index.
class Content : public WorldTest {
 protected:
  Content() {
    Register<Gate, Recipe, Curse>();
    Gate::order.clear();
  }

  void Mount(std::initializer_list<std::pair<std::string, std::string_view>> files) {
    // All files are written before the folder is mounted, so that they are there when it is
    // indexed.
    for (const auto& [name, text] : files) folder.Write(name, text);
    Resources::Mount(folder.Path());
  }

  static std::vector<std::string> ChildNames(const Ref<Object>& object) {
    std::vector<std::string> names;
    for (const Ref<Object>& child : object->Children()) names.push_back(child->name);
    return names;
  }

  TemporaryFolder folder;
};

TEST_F(Content, ACopyKeepsItsFieldsAndRemapsOnlyTheReferencesInsideIt) {
  const Ref<Object> original = Build(R"(
    - name: Gate
      Gate:
        leaf: ./Leaf
        twin: /Other
        label: 1.10
        metal: Brass
        prices: {zinc: 2, iron: 1}
        charm: {type: Curse, power: 7, victim: Leaf}
        onOpen: [{call: .Follow, with: Hinge}]
      children: [{name: Leaf, children: [{name: Hinge}]}]
    - {name: Other, Gate: })");
  // Leaf and Hinge lie inside the copied tree, so the copy must refer to its own; Other lies
  // outside, and both gates go on sharing it.
  const Ref<Object> copy = Instantiate(original);
  Gate& gate = *copy->Get<Gate>();

  EXPECT_EQ(copy->name, "Gate(Clone)");
  EXPECT_EQ(gate.leaf, copy->Child(0));
  EXPECT_EQ(gate.twin, FindObject("Other")->Get<Gate>());
  // The file doesn't mention seconds, so the default from the class stays.
  EXPECT_EQ(gate.seconds, 3);
  // Read as a number, this would come out as 1.1 and lose its zero.
  EXPECT_EQ(gate.label, "1.10");
  EXPECT_EQ(gate.metal, Metal::Brass);
  // Keeps the order of the file, where sorting would put iron first.
  EXPECT_EQ(ToJson(gate.prices).Dump(), R"({"zinc":2,"iron":1})");
  EXPECT_EQ(gate.charm->power, 7);
  EXPECT_EQ(dynamic_cast<Curse&>(*gate.charm).victim, copy->Child(0));
  // The wired call was copied too, so it has to act on the copy's gate and pass the copy's Hinge.
  // The last check makes sure the original's leaf didn't move.
  gate.onOpen("");
  EXPECT_EQ(gate.leaf, copy->FindChild("Leaf/Hinge"));
  EXPECT_EQ(original->Get<Gate>()->leaf, original->Child(0));
}

TEST_F(Content, WiredCallsRunFirstAndSurviveRemoveAll) {
  Mount({{"resources/Tally.yaml", "asset: Recipe"}});
  // A call without "with" passes on the event's own argument, and one with it replaces that
  // argument. In "Leaf v1.2.SetActive" only the last dot separates the object from the operation,
  // since the name has a dot of its own.
  const Ref<Object> object = Build(R"(
    name: Gate
    children: [{name: Leaf v1.2}]
    Gate:
      onOpen:
        - {call: .Lock}
        - {call: "/Gate:Gate.Lock", with: constant}
        - {call: Leaf v1.2.SetActive, with: false}
        - {set: .seconds, to: 9}
        - {set: .label}
        - {set: ".:Gate.enabled", to: false}
        - {call: Add, asset: Tally, with: 2})");
  Gate& gate = *object->Get<Gate>();
  gate.onOpen.Add(&gate, &Gate::Lock);
  gate.onOpen("first");
  gate.onOpen.RemoveAll();
  gate.onOpen("second");

  // The first firing runs the two wired locks and then the one added in code. RemoveAll takes away
  // only the latter, so the second firing adds two keys instead of three.
  EXPECT_THAT(gate.keys, ElementsAre("first", "constant", "first", "second", "constant"));
  EXPECT_FALSE(object->Child(0)->ActiveSelf());
  EXPECT_EQ(gate.seconds, 9);
  EXPECT_EQ(gate.label, "second");
  EXPECT_FALSE(gate.Enabled());
  // Starts at 0 and gains 2 at each of the two firings. The first of them disabled the gate, which
  // doesn't stop its wired calls.
  EXPECT_EQ(Resources::Load<Recipe>("Tally")->amount, 4);

  // The number is converted to the string that Lock takes. An operation nobody has gives false
  // instead of an error.
  EXPECT_TRUE(object->Send("Lock", 12));
  EXPECT_EQ(gate.keys.back(), "12");
  EXPECT_FALSE(object->Send("Unlock"));
}

TEST_F(Content, FilesUseEachOtherWithParametersOverridesSlotsAndTables) {
  Mount({{"themes/yard.yaml", "yard: {wait: 4}"},
         {"resources/card.yaml", R"(
            params: {title: required, wait: $yard.wait, framed: false}
            slot: Body
            name: Card
            Gate: {label: "$title costs $$5", seconds: $wait, prices: {a: 1}}
            children: [{name: Frame, when: $framed}, {name: Body, Gate: {}}])"},
         {"resources/brass_card.yaml", "{use: card, title: Brass, Gate: {metal: Brass}}"},
         {"resources/sizes.yaml", "[{size: S}, {size: M}]"}});
  // The table has two rows, which make two cards from brass_card, itself built on card. The third
  // entry uses card directly and switches its frame on.
  const Ref<Object> root = Build(R"(
    children:
      - use: brass_card
        repeat: sizes
        name: Card $size
        title: No. $number
        Gate: {prices: {repeat: 2, "p$index": $number}}
        override: {Body: {active: false, Gate: remove}}
        children: [{name: Row}]
      - {use: card, title: Plain, framed: true})");

  EXPECT_THAT(ChildNames(root), ElementsAre("Card S", "Card M", "Card"));
  const Gate& second = *root->Child(1)->Get<Gate>();
  // $number counts from 1, and $$ stands for a plain dollar sign.
  EXPECT_EQ(second.label, "No. 2 costs $5");
  // Comes from the theme, through the default of card's wait parameter.
  EXPECT_EQ(second.seconds, 4);
  EXPECT_EQ(second.metal, Metal::Brass);
  // The map is merged with card's, which supplies a. The inner repeat counts for itself, with
  // $index from 0 and $number from 1.
  EXPECT_EQ(ToJson(second.prices).Dump(), R"({"a":1,"p0":1,"p1":2})");
  const Ref<Object> body = root->FindChild("Card M/Body");
  // Body is card's slot, so a child given by the user of the file lands there and not directly
  // under the card.
  EXPECT_THAT(ChildNames(body), ElementsAre("Row"));
  EXPECT_FALSE(body->ActiveSelf() || body->Get<Gate>());
  EXPECT_THAT(ChildNames(root->Child(2)), ElementsAre("Frame", "Body"));
}

TEST_F(Content, AThemeColourTakesAnOpacityAndAnythingElseKeepsItsSlash) {
  Mount({{"themes/ink.yaml", R"(ink: {sea: "#3366CC", veil: "#10203080", named: white, count: 7})"}});
  // The opacity replaces the colour's alpha and doesn't multiply it, so veil at 100% ends in FF.
  // It is rounded to the nearest of 255 steps: 50% is 127.5 and becomes 128, or 80 in hex, and 11%
  // is 28.05 and becomes 1C. The later cases lack a colour, a percent sign, a number or the
  // closeness to the slash, and so stay text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"$ink.sea/50%", "#3366CC80"},       {"$ink.veil/100%", "#102030FF"},
      {"$ink.veil/0%", "#10203000"},       {"$ink.sea/12.5%", "#3366CC20"},
      {"$ink.named/11%", "#FFFFFF1C"},     {"a $(ink.sea)/25% b", "a #3366CC40 b"},
      {"$ink.count/50%", "7/50%"},         {"$ink.sea/50", "#3366CC/50"},
      {"$ink.sea/half%", "#3366CC/half%"}, {"$ink.sea / 50%", "#3366CC / 50%"}};
  for (const auto& [written, label] : cases) {
    EXPECT_EQ(Build(fmt::format("Gate: {{label: \"{}\"}}", written))->Get<Gate>()->label, label) << written;
  }
  // Here the form is right and only the value is out of range, so it is an error and not text.
  EXPECT_THAT([] { Build("Gate: {label: $ink.sea/101%}"); },
              testing::ThrowsMessage<DataError>(HasSubstr("an opacity is at most 100%")));
}

TEST_F(Content, ABrokenFileGivesItsNameTheLineAndTheUnknownName) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Gaet: {}", "unknown component \"Gaet\""},
      {"Gate: {secs: 1}", "unknown field \"secs\""},
      {"Gate: {seconds: soon}", "soon"},
      {"Gate: {metal: Gold}", "unknown value \"Gold\""},
      {"Gate: {leaf: ./Nowhere}", "unknown object \"./Nowhere\""},
      {"Gate: {recipe: Soup}", "unknown Recipe \"Soup\""},
      {"Gate: {onOpen: [{call: .Slam}]}", "unknown operation \".Slam\""},
      {"Gate: {label: $nothing}", "unknown name \"$nothing\""},
      {"use: no/such/file", "unknown file \"no/such/file\""},
      {"colour: red", "\"colour\""},
      {"name: Again", "\"name\" stands twice"},
      {"tag: ]", ""}};
  for (int number = 0; const auto& [line, error] : cases) {
    folder.Write(fmt::format("resources/broken {}.yaml", number++), fmt::format("name: X\n{}\n", line));
  }
  Resources::Mount(folder.Path());

  // One call has to report the faults of all the files, so a broken file must not end the check.
  const std::vector<std::string> errors = CheckContent();
  for (int number = 0; const auto& [line, error] : cases) {
    const std::string place = fmt::format("broken {}.yaml:2: ", number++);
    EXPECT_THAT(errors, testing::Contains(testing::AllOf(HasSubstr(place), HasSubstr(std::string(error)))))
        << line;
  }
  // Checking builds nothing that stays behind in the scene.
  EXPECT_TRUE(SceneRoots().empty());
}

TEST_F(Content, ResourcesAreSharedByNameAndAnythingElseIsMissing) {
  Mount({{"resources/Food/Stew v1.2.yaml", "{asset: Recipe, amount: 2, needs: Food/Salt}"},
         {"resources/Food/Salt.yaml", "asset: Recipe"},
         {"resources/Food/Note.txt", "stir"},
         {"resources/Food/Jar {kind}.yaml",
          "{repeat: [{kind: A}, {kind: B}], asset: Recipe, amount: $number}"}});
  const auto stew = Resources::Load<Recipe>("Food/Stew v1.2");
  ASSERT_TRUE(stew);
  EXPECT_EQ(stew->doubled, 4);
  // Both are the same object, not equal copies: the asset that Stew needs is the one found by
  // name.
  EXPECT_EQ(stew->needs, Resources::Load<Recipe>("Food/Salt"));
  // One file yields two assets here, with the row's kind filled into the name. B is the second
  // row, so its amount is 2.
  EXPECT_EQ(Resources::Load<Recipe>("Food/Jar B")->amount, 2);
  // Stew, Salt, Jar A and Jar B. The note lies in the same folder but is no Recipe.
  EXPECT_EQ(Resources::LoadAll<Recipe>("Food").size(), 4u);
  // In turn: another type of asset, the wrong case, a detour through the parent folder, a file
  // extension and no name at all. Names have to match exactly.
  for (const char* name : {"Food/Note", "food/salt", "Food/../Food/Salt", "Food/Salt.yaml", ""}) {
    EXPECT_FALSE(Resources::Load<Recipe>(name)) << name;
  }

  std::string note;
  Resources::LoadAsync<TextAsset>("Food/Note").Then([&](const auto& asset) { note = asset->text; });
  Step();
  EXPECT_EQ(note, "stir");
}

TEST_F(Content, AReleaseFreesUnheldAssetsAndForgetsWhatWasWrittenIntoTemplates) {
  Mount({{"resources/Sign.yaml", "Gate: {label: Play}"}, {"resources/Spare.yaml", "asset: Recipe"}});
  // Held weakly, so that the test itself doesn't keep it from being released.
  const std::weak_ptr<Recipe> spare = Resources::Load<Recipe>("Spare");
  const auto sign = Resources::Require<Template>("Sign");
  // Has the template build its objects, so that there is a gate in it to find.
  sign->Root();
  EXPECT_FALSE(Find<Gate>(Include::Inactive));
  Find<Gate>(Include::Templates)->label = "Oyna";
  // Objects inside a template are never woken; only their copies come alive.
  EXPECT_EQ(Gate::order, "");
  EXPECT_EQ(Instantiate(sign)->Get<Gate>()->label, "Oyna");

  const Promise<> released = Resources::ReleaseUnused();
  Step();
  EXPECT_TRUE(released.IsSettled());
  EXPECT_TRUE(spare.expired());
  // The template itself is still held, but its objects were dropped and are built afresh from the
  // file, without the text written into them.
  EXPECT_EQ(Instantiate(sign)->Get<Gate>()->label, "Play");
}

TEST_F(Content, ALoadShowsItsProgressAsItReadsAndBuildsItsObjectsAFrameAtATime) {
  Mount({{"scenes/Court.yaml", "[{name: Gates, children: [{repeat: 6, Gate: }]}]"}});
  // With an empty time slice, each frame does only one piece of the building, which makes the
  // number of frames predictable. The setting is shared, so the old value is put back before the
  // checks.
  const auto slice = std::exchange(Scenes::buildSlice, {});
  const auto load = Scenes::Load("Court");
  load->allowActivation = false;
  std::vector<float> seen;
  // Notes the progress before each step and stops at 0.9, where a load waits for its activation.
  // The limit of 20 frames keeps a stuck load from hanging the test.
  for (int frame = 0; frame < 20 && load->progress < 0.9f; ++frame, Step()) seen.push_back(load->progress);
  Scenes::buildSlice = slice;
  // Asked; read; made; six components filled and five of them finished, one a frame. The sixth makes it 0.9.
  EXPECT_THAT(seen, testing::SizeIs(14));
  // Sorted and without equal neighbours means that the progress rises in every single frame.
  EXPECT_TRUE(std::ranges::is_sorted(seen) && std::ranges::adjacent_find(seen) == seen.end())
      << ::testing::PrintToString(seen);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(FindObject("Gates")) << "nothing of it is in the scene before it replaces it";

  load->allowActivation = true;
  Step(2);
  EXPECT_TRUE(load->IsDone() && FindObject("Gates"));
}

TEST_F(Content, ASceneReplacesAllButTheKeptOnceItsActivationIsAllowed) {
  Mount({{"scenes/Court.yaml", "[{name: Door, Gate: }]"}, {"scenes/Ruin.yaml", "[{Rubble: }]"}});
  const Ref<Object> old = Object::Create("Old"), kept = Object::Create("Kept");
  kept->KeepAcrossLoads();
  Scenes::loaded.Add(kept, [](const std::string& name) { Gate::order += name + ' '; });

  const auto load = Scenes::Load("Court");
  // Asking again for a scene that is being loaded gives the same load and doesn't start a second
  // one.
  EXPECT_EQ(Scenes::Load("Court"), load);
  load->allowActivation = false;
  Step(10);
  // However many frames pass, the old scene stays until the activation is allowed.
  EXPECT_TRUE(old && !load->IsDone());
  EXPECT_EQ(load->progress, 0.9f);

  load->allowActivation = true;
  Step(3);
  EXPECT_TRUE(load->IsDone() && kept && !old);
  // The new objects wake first, then the loaded event gives the scene's name, and only then do
  // they start.
  EXPECT_EQ(Gate::order, "wake Court start ");

  EXPECT_FALSE(Scenes::Load("Nowhere"));
  // Ruin names a component that doesn't exist, so its load fails with one fault. The fault is
  // announced beforehand, and Court with its door must stay in place.
  ExpectFaults(1);
  Scenes::Load("Ruin");
  Step(5);
  EXPECT_EQ(Scenes::Current(), "Court");
  EXPECT_TRUE(FindObject("Door"));
}

}  // namespace
}  // namespace Korvan
