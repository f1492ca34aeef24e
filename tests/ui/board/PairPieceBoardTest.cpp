/*
 * Checks how a pair of numbers finds its board piece, gets a face sprite and lights one of three
 * highlights. Show turns the pair, the held numbers and a colour key into a piece name and a
 * direction; ShowPair, SetFaceSprite, Highlight and FindSceneObject are also tested on their own.
 * The fixture creates pieces by name in the scene and registers faces in Resources, because the
 * code under test finds both by name. The tests then read active flags, sprites, mover settings
 * and the captured log. Failures are told apart by what they log and by how much of the piece has
 * changed by then.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/board/PairPieceBoard.h"
#include "ui/board/PathMover.h"
#include "ui/UiTexts.h"

using namespace engine;
using mossgrove::PairPieceBoard;
using mossgrove::PathMover;
namespace ui_texts = mossgrove::ui_texts;

namespace {

// Highlight children by index; the colour key of child i is ui_texts::kHighlightKeys[i].
constexpr std::size_t kRed = 0, kGreen = 1, kBlue = 2;

std::string Key(std::size_t index) {
    return std::string(ui_texts::kHighlightKeys[index]);
}
std::string Upper(std::string text) {
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
std::string Capitalised(std::string text) {
    // Changes just the first letter and expects non-empty text. Together with Upper it produces
    // the spellings that show keys are matched without regard to case.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}
// The face of a piece under the style of a colour key.
std::string Face(std::size_t key, std::string_view numbers) {
    return Key(key) + std::string(ui_texts::kPieceFaceJoiner) + std::string(numbers);
}

// Holds the builders for pieces and faces and one shared path of waypoints. Pieces are found by
// name, so a test that builds several with the same name must destroy each before the next.
class PairPieces : public testing_support::EngineTest {
public:  // the case tables call the builders through the fixture
    PairPieces() {
        GameObject* holder = GameObject::Create("waypoints");
        // Eight points lie 100 units apart along x, from 0 to 700, giving every mover a real path
        // to run.
        for (int i = 0; i < 8; ++i) {
            GameObject* waypoint = GameObject::Create("waypoint", holder->transform());
            waypoint->transform()->SetPosition({static_cast<float>(100 * i), 0, 0});
            waypoints.emplace_back(waypoint->transform());
        }
    }

    // An inactive piece with an Image and the three highlight children (each with a mover unless told).
    GameObject* MakePiece(const std::string& name, bool withMovers = true, bool withImage = true) {
        GameObject* piece = GameObject::CreateUI(name);
        if (withImage) piece->AddComponent<Image>();
        for (std::string_view childName : ui_texts::kHighlightChildren) {
            GameObject* child = GameObject::CreateUI(std::string(childName), piece->transform());
            if (withMovers) child->AddComponent<PathMover>()->waypoints = waypoints;
        }
        // Deactivated last, which leaves the own active flag of the children on. Code that does
        // not switch them off would therefore show all three as lit.
        piece->SetActive(false);
        return piece;
    }
    // A face sprite in the catalogue under the piece folder.
    Sprite* AddFace(const std::string& face) {
        auto* texture = Object::Create<Texture2D>(2, 2);
        auto sprite = Sprite::CreateOwned(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
        // The raw pointer is taken before the sprite is moved into the catalogue, so a test can
        // compare it with what a piece shows.
        Sprite* raw = sprite.get();
        Resources::Add(std::string(ui_texts::kPieceFaceFolder) + face, std::move(sprite));
        return raw;
    }
    static GameObject* Child(GameObject* piece, std::size_t index) {
        // Fails on a piece that lacks the child, which is why cases with an incomplete piece skip
        // the Lit check.
        return piece->transform()->Find(ui_texts::kHighlightChildren[index])->gameObject();
    }
    // Reads the children's own flags in the order red, green, blue, so the answer does not depend
    // on whether the piece itself is active.
    static std::vector<bool> Lit(GameObject* piece) {
        return {Child(piece, kRed)->activeSelf(), Child(piece, kGreen)->activeSelf(),
                Child(piece, kBlue)->activeSelf()};
    }
    static PathMover* Mover(GameObject* piece, std::size_t index) {
        return Child(piece, index)->GetComponent<PathMover>();
    }

    std::vector<Ref<Transform>> waypoints;
};

TEST_F(PairPieces, ShowLightsTheLowerFirstPieceWithTheStyleFace) {
    struct Case {
        int first, second;
        std::string key;
        std::size_t lit;
        bool reverse;
    };
    // 5,3 finds the same piece as 3,5 but runs its path in reverse, and both use the face 3_5. The
    // keys vary in case and must still select the lower-case face and the right child.
    const Case cases[] = {
        {3, 5, Key(kRed), kRed, false},          {5, 3, Key(kRed), kRed, true},
        {5, 3, Upper(Key(kRed)), kRed, true},    {3, 5, Capitalised(Key(kGreen)), kGreen, false},
        {3, 5, Upper(Key(kBlue)), kBlue, false},
    };
    GameObject* piece = MakePiece(PairPieceBoard::PieceName(3, 5));
    Sprite* red = AddFace(Face(kRed, "3_5"));
    Sprite* green = AddFace(Face(kGreen, "3_5"));
    Sprite* blue = AddFace(Face(kBlue, "3_5"));
    const Sprite* faces[] = {red, green, blue};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.first) + "," + std::to_string(c.second) + " " + c.key;
        // The piece is reused, so it is hidden again each time; otherwise the active check would
        // pass on the result of the case before.
        piece->SetActive(false);
        PairPieceBoard::Show(c.first, c.second, {}, PathMover::kRunOnceAndSnap, c.key);
        EXPECT_TRUE(piece->activeSelf()) << what;
        EXPECT_EQ(piece->GetComponent<Image>()->sprite(), faces[c.lit]) << what;
        // Exactly one highlight may be lit, so the one from the previous case must have been
        // switched off.
        std::vector<bool> expected(3, false);
        expected[c.lit] = true;
        EXPECT_EQ(Lit(piece), expected) << what;
        PathMover* mover = Mover(piece, c.lit);
        EXPECT_EQ(mover->reverse, c.reverse) << what;
        EXPECT_EQ(mover->mode, PathMover::kRunOnceAndSnap) << what;
        // Lighting a highlight also starts its mover within the same call; no frame is stepped
        // here.
        EXPECT_TRUE(mover->pathTween().IsActive()) << what;
    }
    // Missing faces and movers are logged, so an empty log confirms that every case found all its
    // parts.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PairPieces, TheSpecialPairLightsByWhatIsHeld) {
    struct Case {
        const char* name;
        int first, second;
        std::vector<int> held;
        std::vector<bool> litA, litB;
    };
    // The pair 1 and 11 has two pieces. Holding both numbers lights B, whatever else is held and
    // in whichever order the pair is given; holding 11 without 1 lights A; holding neither lights
    // none.
    const Case cases[] = {
        {"holds 1 and 11", 11, 1, {4, 11, 1}, {false, false, false}, {true, false, false}},
        {"holds 11", 1, 11, {11}, {true, false, false}, {false, false, false}},
        {"holds neither", 1, 11, {2, 6}, {false, false, false}, {false, false, false}},
    };
    GameObject* a = MakePiece(std::string(ui_texts::kSpecialPieceA));
    GameObject* b = MakePiece(std::string(ui_texts::kSpecialPieceB));
    Sprite* faceA = AddFace(Face(kRed, "1_11"));
    // The two pieces show the same numbers in opposite order, so their faces are separate
    // catalogue entries.
    Sprite* faceB = AddFace(Face(kRed, "11_1"));
    for (const Case& c : cases) {
        for (GameObject* piece : {a, b}) {
            piece->SetActive(false);
            // All highlights start on and the sprites empty, so the expected state has to come
            // from this call: old highlights cleared and both faces loaded anew.
            for (std::size_t i = 0; i < 3; ++i) Child(piece, i)->SetActive(true);
            piece->GetComponent<Image>()->SetSprite(nullptr);
        }
        PairPieceBoard::Show(c.first, c.second, c.held, 0, Capitalised(Key(kRed)));
        // Both pieces appear in every case, even when none is lit; the held numbers affect the
        // highlights alone.
        EXPECT_TRUE(a->activeSelf() && b->activeSelf()) << c.name;
        EXPECT_EQ(a->GetComponent<Image>()->sprite(), faceA) << c.name;
        EXPECT_EQ(b->GetComponent<Image>()->sprite(), faceB) << c.name;
        EXPECT_EQ(Lit(a), c.litA) << c.name;
        EXPECT_EQ(Lit(b), c.litB) << c.name;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PairPieces, AMissingSpecialPieceIsLoggedAndTheOtherStillShows) {
    GameObject* a = MakePiece(std::string(ui_texts::kSpecialPieceA));
    // Both numbers are held, so the highlight belongs to B, which does not exist here. A must not
    // take it over.
    PairPieceBoard::Show(1, 11, {1, 11}, 0, Key(kRed));
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(Lit(a), (std::vector<bool>{false, false, false})) << "B would be lit; A stays dark";
    // Counts errors alone. No faces are registered in this test, and a missing face is a warning,
    // so the one error is the missing piece.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains(ui_texts::kSpecialPieceB));
}

TEST_F(PairPieces, FailuresLogOnceAndStopWhereTheyShould) {
    // One failure with the single log entry it should cause and the state in which it leaves the
    // piece. An empty lit list means the highlights are not checked, because the piece or one of
    // its children is missing.
    struct Case {
        const char* name;
        std::function<GameObject*(PairPieces&)> arrange;  // makes the piece for 2,4
        std::string key;
        LogLevel level;
        std::string logged;
        bool pieceActive;
        std::vector<bool> lit;
    };
    const std::string name = PairPieceBoard::PieceName(2, 4);
    // An unknown key or a missing highlight child stops the call before the piece is shown. A
    // missing mover is milder: the piece appears and its highlight lights, with just a warning
    // that it will not move.
    const Case cases[] = {
        {"no such piece", [](PairPieces&) { return nullptr; }, Key(kRed), LogLevel::Error, name, false, {}},
        {"unknown key",
         [&](PairPieces& t) { return t.MakePiece(name); },
         "purple",
         LogLevel::Error,
         "'purple'",
         false,
         {false, false, false}},
        {"highlight without mover",
         [&](PairPieces& t) { return t.MakePiece(name, false); },
         Key(kGreen),
         LogLevel::Warning,
         std::string(ui_texts::kHighlightChildren[kGreen]),
         true,
         {false, true, false}},
        {"a highlight child missing",
         [&](PairPieces& t) {
             GameObject* piece = t.MakePiece(name);
             // Removed immediately, so the piece already has two children when Show looks at it.
             Object::DestroyImmediate(Child(piece, kBlue));
             return piece;
         },
         Key(kRed),
         LogLevel::Error,
         std::string(ui_texts::kPieceHighlightsMissing),
         false,
         {}},
    };
    // Registers the faces that the cases may ask for, so that no missing-face warning joins the
    // one log entry each of them expects.
    for (const std::string& face : {Face(kRed, "2_4"), Face(kGreen, "2_4"), std::string("purple/2_4")})
        AddFace(face);
    for (const Case& c : cases) {
        log.Clear();
        GameObject* piece = c.arrange(*this);
        // Switches on whatever children exist, at most three, so highlights that are off
        // afterwards were switched off by Show. The size check covers the piece with just two.
        if (piece)
            for (std::size_t i = 0; i < 3 && i < piece->transform()->children().size(); ++i)
                piece->transform()->children()[i]->gameObject()->SetActive(true);
        PairPieceBoard::Show(2, 4, {}, 0, c.key);
        // Counts entries of every level, so a second message of any kind fails the case. It also
        // protects the access to the first entry below.
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, c.level) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        if (piece) {
            EXPECT_EQ(piece->activeSelf(), c.pieceActive) << c.name;
            if (!c.lit.empty()) {
                EXPECT_EQ(Lit(piece), c.lit) << c.name;
            }
            // The next case builds a piece of the same name, and the lookup would otherwise find
            // this old one.
            Object::DestroyImmediate(piece);
        }
    }
}

TEST_F(PairPieces, AMissingFaceWarnsAndKeepsThePreviousFace) {
    GameObject* piece = MakePiece(PairPieceBoard::PieceName(6, 9));
    // Any sprite that is not the face for 6 and 9 will do; it must still be there afterwards.
    Sprite* old = AddFace("unused/old");
    piece->GetComponent<Image>()->SetSprite(old);
    PairPieceBoard::Show(6, 9, {}, 0, Capitalised(Key(kBlue)));
    EXPECT_EQ(piece->GetComponent<Image>()->sprite(), old);
    ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    // The warning names the face that was looked for, in lower case although the key was passed
    // capitalised. The piece is shown and lit all the same.
    EXPECT_TRUE(log.Contains(Face(kBlue, "6_9")));
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_EQ(Lit(piece), (std::vector<bool>{false, false, true}));
}

TEST_F(PairPieces, FacesComeFromTwoNumbersOrTheFallback) {
    // ShowPair falls back to the stripped name; SetFaceSprite changes nothing without two numbers.
    struct Case {
        std::string pieceName;
        std::string face;  // what ShowPair loads, under the style of key kRed
        bool setFaceChanges;
    };
    const std::string prefix(ui_texts::kPieceNamePrefix);
    // The two parts are read as numbers and written back, so -2_08 asks for the face -2_8. A word,
    // three numbers, a letter or an empty second part is not a pair, and ShowPair then uses the
    // text after the prefix as it stands.
    const Case cases[] = {
        {prefix + "7_8", Face(kRed, "7_8"), true},    {prefix + "-2_08", Face(kRed, "-2_8"), true},
        {prefix + "Star", Face(kRed, "Star"), false}, {prefix + "1_2_3", Face(kRed, "1_2_3"), false},
        {prefix + "x_2", Face(kRed, "x_2"), false},   {prefix + "3_", Face(kRed, "3_"), false},
    };
    for (const Case& c : cases) {
        GameObject* piece = MakePiece(c.pieceName);
        Sprite* face = AddFace(c.face);
        PairPieceBoard::ShowPair(c.pieceName, 0, false, Upper(Key(kRed)));
        EXPECT_EQ(piece->GetComponent<Image>()->sprite(), face) << c.pieceName;

        // Emptied and hidden again so that what follows is the work of SetFaceSprite alone and not
        // left over from ShowPair.
        piece->GetComponent<Image>()->SetSprite(nullptr);
        piece->SetActive(false);
        PairPieceBoard::SetFaceSprite(piece, c.pieceName, Capitalised(Key(kRed)));
        EXPECT_EQ(piece->GetComponent<Image>()->sprite() == face, c.setFaceChanges) << c.pieceName;
        // SetFaceSprite activates the piece even when the name holds no two numbers and the sprite
        // stays as it was.
        EXPECT_TRUE(piece->activeSelf()) << c.pieceName;
        Object::DestroyImmediate(piece);
    }
    // Falling back to the plain name is normal behaviour and leaves no log entry.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PairPieces, APieceWithoutImageStillLights) {
    // The piece has movers but no Image. No face for 4_4 is registered either, and the log still
    // stays empty, so without an Image the face is passed over silently.
    GameObject* piece = MakePiece(PairPieceBoard::PieceName(4, 4), true, false);
    PairPieceBoard::Show(4, 4, {}, 0, Key(kGreen));
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_EQ(Lit(piece), (std::vector<bool>{false, true, false}));
    // A null piece is accepted by all three helpers and ignored without a log entry.
    PairPieceBoard::SetFaceSprite(nullptr, "x", Key(kRed));
    PairPieceBoard::SetHighlightsActive(nullptr, true);
    PairPieceBoard::Highlight(nullptr, 0, false, Key(kRed));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PairPieces, HighlightLeavesTheOthersAndNamesThePieceWhenItCannot) {
    GameObject* piece = MakePiece("board piece");
    piece->SetActive(true);
    PairPieceBoard::SetHighlightsActive(piece, false);
    // Lit by hand to show that Highlight adds to what is on. Whoever wants a single highlight must
    // clear the others first with SetHighlightsActive.
    Child(piece, kRed)->SetActive(true);
    PairPieceBoard::Highlight(piece, 2, true, Capitalised(Key(kBlue)));
    EXPECT_EQ(Lit(piece), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(Mover(piece, kBlue)->reverse);
    EXPECT_EQ(Mover(piece, kBlue)->mode, 2);
    // The error carries both the bad key and the name of the piece, so the log tells which object
    // was asked for.
    PairPieceBoard::Highlight(piece, 0, false, "amber");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("'amber'"));
    EXPECT_TRUE(log.Contains("board piece"));
}

// Names are compared whole: a '/' is part of the name, and a prefab asset of the same name is never found.
TEST_F(PairPieces, FindSceneObjectLooksOnlyAtSceneObjectsInHierarchyOrder) {
    // The process id in the folder name keeps test runs at the same time from sharing or deleting
    // each other's files.
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("pair-pieces-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "prefabs");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // folder is mounted.
    std::ofstream(assets / "prefabs" / "Lonely.json") << R"({"objects": [{"name": "Lonely"}]})";
    Resources::Mount(assets);
    // Loads the prefab first so that an object named Lonely really exists in memory; without it,
    // finding nothing in the scene would prove little.
    ASSERT_NE(Resources::Load<GameObject>("prefabs/Lonely"), nullptr);
    EXPECT_EQ(PairPieceBoard::FindSceneObject("Lonely"), nullptr);
    std::filesystem::remove_all(assets);

    GameObject* board = GameObject::Create("board");
    // The nested twin is inactive and sits under a root created before the other twin, so it is
    // reached first only if the search goes down into board before it moves on to the next root.
    GameObject* inner = GameObject::Create("twin", board->transform());
    inner->SetActive(false);
    GameObject::Create("twin");
    GameObject* surviving = GameObject::Create("survivor");
    // This survivor is created first but moves to the separate persistent scene, so the one under
    // board must be found before it.
    Object::DontDestroyOnLoad(surviving);
    GameObject::Create("survivor", board->transform());
    GameObject* slashed = GameObject::Create("a/b");

    EXPECT_EQ(PairPieceBoard::FindSceneObject("twin"), inner) << "depth first, inactive included";
    EXPECT_EQ(PairPieceBoard::FindSceneObject("survivor")->transform()->parent(), board->transform())
        << "the don't-destroy-on-load scene comes last";
    EXPECT_EQ(PairPieceBoard::FindSceneObject("a/b"), slashed);
    // A path is not followed: the text is compared with single names, and no object is called
    // board/twin. Upper and lower case count as different here, unlike in colour keys.
    EXPECT_EQ(PairPieceBoard::FindSceneObject("board/twin"), nullptr);
    EXPECT_EQ(PairPieceBoard::FindSceneObject("TWIN"), nullptr);
    EXPECT_EQ(PairPieceBoard::FindSceneObject(""), nullptr);
}

}  // namespace
