/*
 * Checks labels that fill their text from a numbered slot of the current language table. The
 * fixture swaps the English and French loaders for tiny ones, and a language change stores the
 * key, then reloads the table. Labels are read straight after waking or switching, without running
 * a frame.
 */
#include <gtest/gtest.h>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UItexteImmediat.h"

using namespace engine;
using norvane::Localisation;
using norvane::UItexteImmediat;

namespace {

// Two small tables behind the English and French keys, each writing slots 5 and 6 in its own words.
void Tiny(const char* five) {
    Localisation::Ltxt.Set(5, five);
    Localisation::Ltxt.Set(6, "");
}
void TinyEnglish() { Tiny("Yes"); }
void TinyFrench() { Tiny("Oui"); }

class UItexteImmediatTest : public ::testing::Test {
  protected:
    // SetLoader hands back the loader it replaces; both are kept so the destructor can restore
    // them.
    UItexteImmediatTest()
        : english_(Localisation::SetLoader("english", &TinyEnglish)),
          french_(Localisation::SetLoader("francais", &TinyFrench)) {
        Switch("english");
    }
    ~UItexteImmediatTest() override {
        Localisation::SetLoader("english", english_);
        Localisation::SetLoader("francais", french_);
    }

    static void Switch(const char* key) {
        // The key is stored first because ChargementLangue takes no argument and picks its table
        // from the preference.
        norvane::SolidPlayerPrefs::SetString("Langue", key);
        Localisation::ChargementLangue();
    }

    Text* Label(int slot, const char* sceneText = "scene") {
        // Fields first, then the object comes alive, as a scene file builds it.
        SceneObject* o = CreateObject("Label");
        o->SetActive(false);
        Text* text = o->AddComponent<Text>();
        text->SetText(sceneText);
        o->AddComponent<UItexteImmediat>()->RefTexte = slot;
        o->SetActive(true);
        return text;
    }

    Engine engine_;
    Localisation::Loader english_, french_;
};

// Slots of zero or below leave the scene text alone, while 1300, which has no text, shows Error.
TEST_F(UItexteImmediatTest, ALabelShowsItsSlotOrErrorOrKeepsTheSceneText) {
    struct Case {
        int slot;
        const char* shown;
    } cases[] = {{5, "Yes"}, {6, "Error"}, {1300, "Error"}, {0, "scene"}, {-3, "scene"}};
    for (const Case& c : cases) EXPECT_EQ(Label(c.slot)->text, c.shown) << c.slot;
}

TEST_F(UItexteImmediatTest, EveryLabelFollowsALanguageChangeEvenOneHiddenDuringIt) {
    Text* shown = Label(5);
    Text* hidden = Label(5);
    Text* fixed = Label(0);
    hidden->object()->SetActive(false);
    Switch("francais");
    EXPECT_EQ(shown->text, "Oui");
    EXPECT_EQ(fixed->text, "scene");
    // Waking must read the slot again, as the switch happened while this label was inactive.
    hidden->object()->SetActive(true);
    EXPECT_EQ(hidden->text, "Oui");
}

}  // namespace
