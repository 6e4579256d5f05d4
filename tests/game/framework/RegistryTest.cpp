// Creation by class name and the developer scene list.
#include "GameTest.h"
#include "common/DynObject.h"
#include "common/MainScene.h"
#include "common/Registration.h"
#include "eng.h"
#include "harness/Harness.h"

namespace {

// A reference-counted class whose init() outcome is set through the static flag, so a test can
// make creation by name succeed or fail at will.
class RegistryProbe : public eng::Ref, public DynObject {
    DYN_DECLARE_CLASS(RegistryProbe)
public:
    bool init() { return initSucceeds; }
    static bool initSucceeds;
};
// The flag is shared by the whole process, so a test that sets it to false has to put true back,
// or later tests that create the probe would get null.
bool RegistryProbe::initSucceeds = true;
REGISTER_CLASS(RegistryProbe);

// A create function that yields null. FirstRegistrationWins passes it in the second record, so a
// non-null result there can only come from the first one.
DynObject* makeNothing() { return nullptr; }

using Registry = GameTest;

TEST_F(Registry, NamesGiveObjectsOrNothing) {
    struct Case {
        const char* name;
        bool expectObject;
    };
    // Names must match exactly, case included: "RegistryProbe" gives an object and "registryprobe"
    // does not. The empty name gives null like an unknown one.
    const Case cases[] = {
        {"RegistryProbe", true},  {"DynObject", true},  {"StudioLayer", true},  {"", false},
        {"registryprobe", false}, {"HomeLayer", false}, {"NoSuchLayer", false},
    };
    for (const auto& c : cases) {
        DynObject* object = DynObject::createDynObject(c.name);
        EXPECT_EQ(object != nullptr, c.expectObject) << c.name;
        if (!object) continue;
        EXPECT_EQ(object->getClassInfo()->getClassName(), c.name);
        // The bare DynObject is not reference counted, so the pool never holds it and it is
        // deleted by hand. The probe and the studio layer are left to the drain after the loop.
        if (std::string(c.name) == "DynObject") delete object;
    }
    eng::AutoreleasePool::drain();
}

TEST_F(Registry, CreatedObjectIsInitialisedAndAutoreleased) {
    auto* probe = dynamic_cast<RegistryProbe*>(DynObject::createDynObject("RegistryProbe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(eng::AutoreleasePool::contains(probe));
    // The single reference is the one the pool will give back, so the drain destroys the probe and
    // the pointer must not be used after it.
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    eng::AutoreleasePool::drain();
}

TEST_F(Registry, FailedInitialisationGivesNothing) {
    RegistryProbe::initSucceeds = false;
    // A non-fatal check matters here: with ASSERT a failure would return at once and leave
    // initSucceeds false for the tests that follow.
    EXPECT_EQ(DynObject::createDynObject("RegistryProbe"), nullptr);
    RegistryProbe::initSucceeds = true;
}

TEST_F(Registry, FirstRegistrationWins) {
    DynClassInfo second("RegistryProbe", &makeNothing);
    EXPECT_FALSE(Register(&second));
    DynObject* object = DynObject::createDynObject("RegistryProbe");
    // Creation still goes through the first record. Had the second replaced it, makeNothing would
    // have run and given null.
    EXPECT_NE(object, nullptr);
    eng::AutoreleasePool::drain();
}

TEST_F(Registry, RecordWithoutCreateFunctionGivesNothing) {
    // No Register call follows, yet the name is found on the next line: constructing the record is
    // enough to register it.
    DynClassInfo empty("RegistryEmptyRecord", nullptr);
    EXPECT_TRUE(DynObject::isRegistered("RegistryEmptyRecord"));
    EXPECT_EQ(DynObject::createDynObject("RegistryEmptyRecord"), nullptr);
}

TEST_F(Registry, NullRecordIsIgnored) { EXPECT_FALSE(Register(nullptr)); }

TEST_F(Registry, BareDynObjectIsOwnedByTheCaller) {
    DynObject* bare = DynObject::createDynObject("DynObject");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getClassInfo()->getClassName(), "DynObject");
    delete bare;
}

// The game's own screens: those with a record come by name, those only in the scene list do not;
// the album pop-up has a record and no place in the list.
TEST_F(Registry, ScreensByName) {
    eng::FileUtils::getInstance()->setSearchPaths({"stageart/"});
    struct Case {
        const char* name;
        bool byName;
    };
    const Case cases[] = {{"MapLayer", true},
                          {"meadowCarrotLayer", true},
                          {"LoadingLayer", false},
                          {"HomeLayer", false},
                          {"AblumLayer", true}};
    for (const auto& c : cases) {
        // The cast also gives null for an object that is not a layer, so a true row checks both
        // that the name has a record and that it makes a layer.
        auto* screen = dynamic_cast<eng::Layer*>(DynObject::createDynObject(c.name));
        EXPECT_EQ(screen != nullptr, c.byName) << c.name;
        if (screen) {
            EXPECT_TRUE(eng::AutoreleasePool::contains(screen)) << c.name;
        }
    }
    // The list is separate from the class records: "LoadingLayer" and "HomeLayer" are found here
    // although creating them by name gave null above.
    for (const char* listed : {"MapLayer", "meadowCarrotLayer", "LoadingLayer", "HomeLayer"})
        EXPECT_EQ(MainScene::getSceneCreates().count(listed), 1u) << listed;
    EXPECT_EQ(MainScene::getSceneCreates().count("AblumLayer"), 0u) << "the album pop-up is made by name only";
    eng::AutoreleasePool::drain();
}

// The fries classes: three steps by name and in the scene list, the eating step in the scene
// list only, the overlay and the knife by name only.
TEST_F(Registry, FriesClasses) {
    // Only the presence of the records is checked, and none of these classes is created, so the
    // test needs no art on the search paths.
    for (const char* name : {"frenchFriesStep1Layer", "frenchFriesStep2Layer", "frenchFriesDecLayer", "frenchUILayer",
                             "frenchCutComponent"})
        EXPECT_TRUE(DynObject::isRegistered(name)) << name;
    EXPECT_FALSE(DynObject::isRegistered("frenchFriesEatLayer"));
    for (const char* listed :
         {"frenchFriesStep1Layer", "frenchFriesStep2Layer", "frenchFriesDecLayer", "frenchFriesEatLayer"})
        EXPECT_EQ(MainScene::getSceneCreates().count(listed), 1u) << listed;
    for (const char* unlisted : {"frenchUILayer", "frenchCutComponent"})
        EXPECT_EQ(MainScene::getSceneCreates().count(unlisted), 0u) << unlisted;
}

// Both factories use one name and differ in result: the first counts its calls and makes a layer,
// the second returns null. A non-null layer together with a count of 1 shows that the first was
// kept and that registering alone does not run it.
TEST(SceneList, FirstFactoryWinsAndEmptyOnesAreIgnored) {
    int made = 0;
    MainScene::registScene("RegistryProbeScene", [&made]() -> eng::Layer* {
        ++made;
        return eng::Layer::create();
    });
    MainScene::registScene("RegistryProbeScene", []() -> eng::Layer* { return nullptr; });
    // An empty factory is dropped when it is registered, not when it is called, which is why the
    // name has no entry in the list below.
    MainScene::registScene("RegistryEmptyScene", nullptr);
    EXPECT_NE(MainScene::createListedLayer("RegistryProbeScene"), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(MainScene::getSceneCreates().count("RegistryEmptyScene"), 0u);
    EXPECT_EQ(MainScene::createListedLayer("NoSuchScene"), nullptr);
    eng::AutoreleasePool::drain();
}

}  // namespace
