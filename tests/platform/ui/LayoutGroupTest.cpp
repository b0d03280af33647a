/*
 * Builds small object trees in code and checks how a layout group places its children and sizes
 * itself, and that template prototypes are cached apart from the scene.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/TemplatePrototype.h"
#include "platform/ui/LayoutGroup.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::Place;

namespace {

class LayoutGroupTest : public ::testing::Test {
  protected:
    testing_support::ScopedScreen screen_;
    Engine engine_;
};

TEST_F(LayoutGroupTest, AGridPlacesActiveChildrenInOrderAndItsRectFollowsThem) {
    Canvas* canvas = MakeCanvas();
    SceneObject* box = CreateObject("Box", &canvas->transform());
    RectTransform* rect = Place(box, {0, 0}, {0, 0});
    auto* grid = box->AddComponent<LayoutGroup>();
    grid->kind = LayoutGroup::Kind::Grid;
    grid->cellSize = Vector2(10, 20);
    grid->spacing = Vector2(2, 4);
    grid->columns = 2;
    SceneObject* cells[3];
    for (SceneObject*& c : cells) Place(c = CreateObject("Cell", &box->transform()), {0, 0}, {1, 1});
    engine_.Step(1.0 / 60.0);
    auto at = [](SceneObject* o) { return o->GetComponent<RectTransform>()->anchoredPosition; };
    // A cell's centre is 5 + column * (10 + 2) across and 10 + row * (20 + 4) down, with down
    // negative, so the third cell, column 0 of row 1, lands at (5, -34). The box is 2 * 10 + 2
    // wide and 2 * 20 + 4 high.
    EXPECT_EQ(at(cells[0]), Vector2(5, -10));
    EXPECT_EQ(at(cells[1]), Vector2(17, -10));
    EXPECT_EQ(at(cells[2]), Vector2(5, -34));
    EXPECT_EQ(rect->sizeDelta, Vector2(22, 44));
    // A hidden child leaves its place to the next one; a new child takes the end.
    cells[1]->SetActive(false);
    SceneObject* added = CreateObject("Added", &box->transform());
    Place(added, {0, 0}, {1, 1});
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(at(cells[2]), Vector2(17, -10));
    EXPECT_EQ(at(added), Vector2(5, -34));
    // A row keeps each child's own width.
    grid->kind = LayoutGroup::Kind::Row;
    added->GetComponent<RectTransform>()->sizeDelta = Vector2(30, 5);
    // Rebuild lays out at once, with no frame. The two cells still shown are 10 wide because the
    // grid resized them from 1, so 10 + 2 + 10 + 2 comes before the child of width 30, whose
    // centre is 15 further on.
    grid->Rebuild();
    EXPECT_EQ(at(added).x, 10 + 2 + 10 + 2 + 15.0f);
    EXPECT_EQ(rect->sizeDelta.x, 10 + 2 + 10 + 2 + 30.0f);
}

TEST_F(LayoutGroupTest, APrototypeIsBuiltOnceOutsideTheSceneAndAMissingTemplateGivesNull) {
    SceneObject* a = TemplatePrototype::Get("ScenePrefab/HexCursor");
    ASSERT_TRUE(a);
    EXPECT_EQ(TemplatePrototype::Get("ScenePrefab/HexCursor"), a);
    EXPECT_EQ(Scene::Current()->Find(a->name()), nullptr);
    EXPECT_EQ(TemplatePrototype::Get("ScenePrefab/NoSuchThing"), nullptr);
    // The cache is static, so it is emptied while engine_ still exists and does not reach into the
    // next test.
    TemplatePrototype::Clear();
}

}  // namespace
