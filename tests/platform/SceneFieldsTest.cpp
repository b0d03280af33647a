/*
 * Checks how values in a scene file reach the fields of a component. The fixture registers a probe
 * with fields of many kinds, then each test loads a scene from the test data and compares the
 * result, or the logged error, with what that file holds. Loading alone fills the fields, so no
 * frame is stepped. The expected values mirror the scene files and have to change together with
 * them.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/Recorder.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

enum class Mode { A, B, C };

struct FieldProbe : Component {
    // The defaults of count, speed, flag and mode differ from the values expected after loading,
    // so a field that was skipped fails the test.
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Color tint, tint2;
    Vector2 offset;
    Vector3 spot;
    std::vector<int> numbers;
    std::vector<Vector3> points;
    Mode mode = Mode::A;
    Ref<testing_support::Recorder> other;
    std::vector<Ref<SceneObject>> others;
    TemplateRef shot;
    nlohmann::json raw;
};

class SceneFieldsTest : public ::testing::Test {
protected:
    SceneFieldsTest() : assets_(testing_support::EngineTestData()) {
        testing_support::Recorder::Register();
        // Registration has to come before a load; the strings are the keys the scene files use for
        // these members.
        ComponentRegistry::Register<FieldProbe>("FieldProbe")
            .Field("count", &FieldProbe::count)
            .Field("speed", &FieldProbe::speed)
            .Field("flag", &FieldProbe::flag)
            .Field("label", &FieldProbe::label)
            .Field("tint", &FieldProbe::tint)
            .Field("tint2", &FieldProbe::tint2)
            .Field("offset", &FieldProbe::offset)
            .Field("spot", &FieldProbe::spot)
            .Field("numbers", &FieldProbe::numbers)
            .Field("points", &FieldProbe::points)
            .Field("mode", &FieldProbe::mode)
            .Field("other", &FieldProbe::other)
            .Field("others", &FieldProbe::others)
            .Field("shot", &FieldProbe::shot)
            .Field("raw", &FieldProbe::raw);
    }
    // Declared before engine_, so the asset directory is set up first and outlives the engine.
    testing_support::ScopedAssetDir assets_;
    Engine engine_;
};

TEST_F(SceneFieldsTest, EveryFieldKindIsReadFromTheSceneFile) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Fields"));
    SceneObject* o = SceneObject::Find("Probe");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->layer(), 9);
    EXPECT_EQ(o->tag(), "Player");
    EXPECT_EQ(o->transform().position(), Vector3(1, 2, 3));
    // Rotation is checked through the direction it produces, with a tolerance for rounding in the
    // trigonometry.
    EXPECT_NEAR((o->transform().forward() - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(o->transform().localScale(), Vector3(2, 2, 2));
    auto* p = o->GetComponent<FieldProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(p->count, 4);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "Vyrn");
    // Green is 128 of 255, about 0.502, and so differs from the 0.5 in tint2.
    EXPECT_EQ(p->tint, Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(p->tint2, Color(0, 0.5f, 1, 0.25f));
    EXPECT_EQ(p->offset, Vector2(1, 2));
    EXPECT_EQ(p->spot, Vector3(3, 4, 5));
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[1], Vector3(1, 0, 0));
    EXPECT_EQ(p->mode, Mode::C);
    SceneObject* leaf = SceneObject::Find("Target/Leaf");
    // A component reference resolves to the component on the object, not to the object itself.
    EXPECT_EQ(p->other.get(), leaf->GetComponent<testing_support::Recorder>());
    ASSERT_EQ(p->others.size(), 2u);
    EXPECT_EQ(p->others[0].get(), SceneObject::Find("Target"));
    EXPECT_EQ(p->others[1].get(), leaf);
    EXPECT_EQ(p->shot.path, "Test/Probe");
    EXPECT_EQ(p->raw["a"], 1);
}

TEST_F(SceneFieldsTest, AListOfReferencesGivenAgainOverItsTemplateKeepsOnlyTheSceneEntries) {
    ASSERT_TRUE(engine_.scenes().LoadNow("FieldsListOverride"));
    const auto* longer = SceneObject::Find("Longer")->GetComponent<FieldProbe>();
    // Asserted before indexing, since a shorter list would make the reads below go out of bounds.
    ASSERT_EQ(longer->others.size(), 5u);
    EXPECT_EQ(longer->others[0].get(), SceneObject::Find("Longer/A"));
    EXPECT_EQ(longer->others[4].get(), SceneObject::Find("Extra/E"));
    const auto* shorter = SceneObject::Find("Shorter")->GetComponent<FieldProbe>();
    ASSERT_EQ(shorter->others.size(), 2u);
    // An empty entry keeps its place as null: it is neither dropped nor filled from the template's
    // list.
    EXPECT_EQ(shorter->others[0].get(), nullptr) << "not the template's first entry";
    EXPECT_EQ(shorter->others[1].get(), SceneObject::Find("Shorter/C"));
}

TEST_F(SceneFieldsTest, AValueOfTheWrongShapeNamesItsKey) {
    LogCapture log;
    EXPECT_FALSE(engine_.scenes().LoadNow("BadValue"));
    // The message leads from the object down to the element: entry 1 of points is the one with the
    // wrong shape.
    EXPECT_TRUE(log.ContainsPart(": objects[0].components[0].fields.points: [1]: expected [x, y, z]"));
    // The failed load leaves no half-built object behind.
    EXPECT_EQ(SceneObject::Find("P"), nullptr);
}

}  // namespace
