/*
 * Tests the board pieces against a small world built in code: prefabs written to a temporary
 * folder, nine catalog spots, three sound cues and a local seat. Pieces are spawned by seat and
 * kept in a map under that key, and a JSON move payload then picks them by id and sends them to a
 * spot. Time advances only when a test runs frames, so positions, scales and pulses are checked at
 * exact moments. The move tests spawn all pieces first and let the pop-in finish.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/AudioManager.h"
#include "core/SessionDataStore.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/serial/Resources.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

constexpr double kFrame = 0.01;

// Builds the JSON of one prefab, a root with seven children. The child names come from the same
// constants that the tests look up, so a renamed part stays in step.
std::string PiecePrefab(int seat) {
    auto text = [](std::string_view name) {
        return R"({"name": ")" + std::string(name) +
               R"(", "rect": true, "components": [{"type": "TextMeshProUGUI"}]})";
    };
    // Decorations start inactive, so a test that finds them active knows that spawning switched
    // them on.
    auto hidden = [](std::string_view name) {
        return R"({"name": ")" + std::string(name) + R"(", "rect": true, "active": false})";
    };
    return R"({"objects": [{"name": "Piece)" + std::to_string(seat) + R"(", "rect": true, "children": [)" +
           text(texts::kPieceNumberChild) + "," + text(texts::kPieceLabelChild) + "," +
           text(texts::kPieceValueChild) + "," + hidden(texts::kPieceDecorationChild1) + "," +
           hidden(texts::kPieceDecorationChild2) + R"(, {"name": ")" + std::string(texts::kPieceStyleChild) +
           R"(", "rect": true, "components": [{"type": "Image"}]}, )" + text(texts::kPieceCaptionChild) +
           "]}]}";
}

// The service with a board parent, the catalog's board positions (tier 1: kind k at x = 100 k), the session
// with the local seat 2, the sound manager with the move cues, and the three piece prefabs.
class BoardPieces : public testing_support::EngineTest {
protected:
    BoardPieces() {
        const std::filesystem::path assets = folder.path();
        std::filesystem::create_directories(assets / "prefabs");
        for (int seat = 1; seat <= 3; ++seat) {
            // The constant already holds the "prefabs/" folder, which is cut off because the path
            // below adds it again. Seat 1 uses entry 0.
            const std::string name(
                texts::kPiecePrefabs[seat - 1].substr(std::string_view("prefabs/").size()));
            // The stream is a temporary, so the file is closed at the end of this statement and
            // complete before the folder is mounted.
            std::ofstream(assets / "prefabs" / (name + ".json")) << PiecePrefab(seat);
        }
        Resources::Mount(assets);
        auto* texture = Object::Create<Texture2D>(2, 2);
        Resources::Add(std::string(texts::kPieceStyleSprites[0][0]),
                       Sprite::CreateOwned(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}));

        GameObject* sound = GameObject::Create("sound");
        // The object stays inactive until its entries are filled, so the manager is switched on
        // with the full cue list. The catalog below follows the same order.
        sound->SetActive(false);
        auto* manager = sound->AddComponent<AudioManager>();
        // The clip name carries the cue number, which lets a test read from the play log which cue
        // ran, as in "Play cue-17".
        for (SoundId cue : {15, 16, 17})
            manager->entries.push_back({cue, Object::Create<AudioClip>("cue-" + std::to_string(cue), 1.0f)});
        sound->SetActive(true);

        GameObject* host = GameObject::Create("catalog");
        host->SetActive(false);
        auto* catalog = host->AddComponent<ThemeCatalog>();
        for (int i = 0; i < 9; ++i) {
            GameObject* spot = GameObject::CreateUI("spot " + std::to_string(i));
            // The column gives x and the row gives y: spot 2 lies at (300, 50) and spot 3 at (100,
            // 100).
            spot->rectTransform()->SetAnchoredPosition({100.0f * (i % 3 + 1), 50.0f * (i / 3 + 1)});
            catalog->variantObjects.push_back(spot);
        }
        host->SetActive(true);

        GameObject::Create("session")->AddComponent<SessionDataStore>()->localSeat = 2;
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        board = GameObject::CreateUI("board");
        effects->boardParent = board->transform();
        anchor = GameObject::CreateUI("anchor")->transform();
        anchor->SetPosition({10, 20, 0});
        // Both logs are emptied last, so that the tests count only what they cause themselves.
        AudioPlayLog::Clear();
        log.Clear();
    }

    // Looks before indexing, since operator[] would add an empty entry for an unknown key and
    // change the map under test.
    GameObject* Piece(int key) {
        return effects->spawnedPieces.count(key) ? effects->spawnedPieces[key].Get() : nullptr;
    }
    // Has no null checks: the piece must be spawned and the child must carry a text.
    TextMeshProUGUI* Text(int key, std::string_view child) {
        return Piece(key)->transform()->Find(child)->gameObject()->GetComponent<TextMeshProUGUI>();
    }
    void SpawnAll() {
        for (int seat = 1; seat <= 3; ++seat)
            effects->SpawnAtPositionWithScaleIn(seat, anchor, seat, 0.5f, "p");
        // One second outlasts the pop-in of about 0.49 seconds, so moves start from the full scale
        // of 1.2.
        runtime->RunFor(1.0, kFrame);
    }

    testing_support::TempFolder folder;
    UiEffects* effects = nullptr;
    GameObject* board = nullptr;
    Transform* anchor = nullptr;
};

TEST_F(BoardPieces, SpawnPopsThePieceInAtTheAnchorWithItsTexts) {
    effects->SpawnAtPositionWithScaleIn(1, anchor, 42, 2.5f, "Rowan");
    GameObject* piece = Piece(1);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform()->parent(), board->transform());
    EXPECT_EQ(piece->transform()->position(), Vector3(10, 20, 0));
    EXPECT_EQ(piece->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(Text(1, texts::kPieceNumberChild)->text(), "42");
    EXPECT_EQ(Text(1, texts::kPieceLabelChild)->text(), "Rowan");
    EXPECT_EQ(Text(1, texts::kPieceValueChild)->text(), "2.5");
    EXPECT_TRUE(piece->transform()->Find(texts::kPieceDecorationChild1)->gameObject()->activeSelf());
    EXPECT_TRUE(piece->transform()->Find(texts::kPieceDecorationChild2)->gameObject()->activeSelf());
    // The pop-in takes 0.7 * 0.7 = 0.49 seconds; the extra 0.05 covers the rounding to whole
    // frames.
    runtime->RunFor(0.7 * 0.7 + 0.05, kFrame);
    EXPECT_EQ(piece->transform()->localScale(), Vector3(1.2f, 1.2f, 1.0f));

    // Without a number the text is empty, and a whole value is shown without decimals.
    effects->SpawnAtPositionWithScaleIn(3, anchor, std::nullopt, 3.0f, "");
    EXPECT_EQ(Text(3, texts::kPieceNumberChild)->text(), "");
    EXPECT_EQ(Text(3, texts::kPieceValueChild)->text(), "3");
    EXPECT_TRUE(log.Errors().empty());
}

// A re-spawned seat's earlier piece is destroyed, so clearing the board leaves nothing behind.
TEST_F(BoardPieces, SpawningASeatAgainReplacesAndDestroysTheEarlierPiece) {
    effects->SpawnAtPositionWithScaleIn(2, anchor, 1, 0, "a");
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    // Destruction is checked after a frame step.
    Ref<GameObject> first = Piece(2);
    effects->SpawnAtPositionWithScaleIn(2, anchor, 2, 0, "b");
    Step(kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(board->transform()->childCount(), 1);
    EXPECT_EQ(Text(2, texts::kPieceNumberChild)->text(), "2");
    effects->DestroySpawnedPieces();
    Step(kFrame);
    EXPECT_EQ(board->transform()->childCount(), 0);
}

// Three bad seats and one valid seat without a board give the four warnings.
TEST_F(BoardPieces, ABadSeatOrAMissingBoardWarnsAndSpawnsNothing) {
    for (int seat : {0, 4, -1}) effects->SpawnAtPositionWithScaleIn(seat, anchor, 1, 0, "x");
    effects->boardParent = nullptr;
    effects->SpawnAtPositionWithScaleIn(1, anchor, 1, 0, "x");
    EXPECT_TRUE(effects->spawnedPieces.empty());
    EXPECT_EQ(static_cast<int>(log.Entries(LogLevel::Warning).size()), 4);
}

// The payload key picks the kind and the id picks the piece: "third" with id 2 sends piece 2 to x
// = 300. An id of -1 skips the entry.
TEST_F(BoardPieces, AMoveSkipsEntriesWithoutAnIdAndPlaysOnlyTheLocalSeatsCue) {
    SpawnAll();
    effects->AnimateBoardFromJson(Parse(R"({"first": {"id": 1}, "second": {"id": -1}, "third": {"id": 2}})"));
    runtime->RunFor(0.65, kFrame);
    EXPECT_EQ(Piece(1)->rectTransform()->anchoredPosition(), Vector2(100, 50));   // tier 1, kind 1
    EXPECT_EQ(Piece(2)->rectTransform()->anchoredPosition(), Vector2(300, 50));   // kind 3
    EXPECT_NE(Piece(3)->rectTransform()->anchoredPosition(), Vector2(200, 50));   // not moved
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play cue-17"});  // seat 2 is local
    EXPECT_EQ(Text(1, texts::kPieceCaptionChild)->text(), texts::kPieceCaptions[0]);
    EXPECT_EQ(Text(2, texts::kPieceCaptionChild)->text(), texts::kPieceCaptions[2]);
    Image* style = Piece(1)->transform()->Find(texts::kPieceStyleChild)->gameObject()->GetComponent<Image>();
    EXPECT_EQ(style->sprite(), Resources::Load<Sprite>(texts::kPieceStyleSprites[0][0]));

    AudioPlayLog::Clear();
    // The cue is read with no frame run in between, so it has to play as the move starts. "second"
    // gives cue 16, where "third" gave 17.
    effects->AnimateBoardFromJson(Parse(R"({"second": {"id": 2}})"));
    EXPECT_EQ(AudioPlayLog::Summary(), std::vector<std::string>{"Play cue-16"});
}

// Ids outside the seats have no style sprite but keep the kind's caption.
TEST_F(BoardPieces, AnIdWithoutStyleMovesWithNoSpriteAndTheKindsCaption) {
    SpawnAll();
    // Key 4 shares the object of piece 3, so id 4 finds a piece to move although no seat has that
    // number.
    effects->spawnedPieces[4] = effects->spawnedPieces[3];
    effects->AnimateBoardFromJson(Parse(R"({"first": {"id": 4}})"));
    runtime->RunFor(0.65, kFrame);
    EXPECT_EQ(Piece(4)->rectTransform()->anchoredPosition(), Vector2(100, 50));
    EXPECT_EQ(
        Piece(4)->transform()->Find(texts::kPieceStyleChild)->gameObject()->GetComponent<Image>()->sprite(),
        nullptr);
    EXPECT_EQ(Text(4, texts::kPieceCaptionChild)->text(), texts::kPieceCaptions[0]);
}

// Covers roots that are no object, entries of the wrong type, and ids that are missing, unknown,
// text or fractional. "1" and 1.5 would both reach piece 1 if they were converted loosely, which
// is why that piece is watched.
TEST_F(BoardPieces, MalformedPayloadsMoveNothingAndNeverThrow) {
    SpawnAll();
    const Vector2 home = Piece(1)->rectTransform()->anchoredPosition();
    for (const char* payload :
         {R"([1, 2])", R"("text")", R"(null)", R"({"first": 7, "second": [], "third": null})",
          R"({"first": {"id": "1"}, "second": {"id": 1.5}, "third": {"id": 99}})", R"({"first": {}})"}) {
        SCOPED_TRACE(payload);
        EXPECT_NO_THROW(effects->AnimateBoardFromJson(Parse(payload)));
    }
    // Longer than a move takes, so one started by mistake would show in the position.
    runtime->RunFor(0.7, kFrame);
    EXPECT_EQ(Piece(1)->rectTransform()->anchoredPosition(), home);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BoardPieces, AKindOneMovePulsesFromHalfASecondAfterLanding) {
    SpawnAll();
    Transform* piece = Piece(1)->transform();
    effects->AnimateBoardFromJson(Parse(R"({"first": {"id": 1}})"));
    // The move lands at 0.6 seconds and the pulse is due at 1.1; this stops at 1.05.
    runtime->RunFor(0.6 + 0.45, kFrame);
    EXPECT_EQ(piece->localScale(), Vector3(1.2f, 1.2f, 1.0f));  // still waiting
    runtime->RunFor(0.45, kFrame);                              // 0.4 s into the pulse: at its peak
    EXPECT_NEAR(piece->localScale().x, 1.35f, 0.02f);
    runtime->RunFor(1.6, kFrame);  // two more loops
    EXPECT_TRUE(DOTween::IsTweening(piece));
}

// A move again before the delay is over, or the piece's destruction, cancels the pulse that was due.
TEST_F(BoardPieces, APendingPulseDiesWithTheNextMoveOrThePiece) {
    SpawnAll();
    Transform* piece = Piece(1)->transform();
    effects->AnimateBoardFromJson(Parse(R"({"first": {"id": 1}})"));
    // Stops 0.1 seconds after landing, with 0.4 seconds of the delay left.
    runtime->RunFor(0.7, kFrame);
    effects->AnimateBoardFromJson(Parse(R"({"second": {"id": 1}})"));
    // Runs past the moment the first pulse was due and well past the second landing. A kind 2 move
    // brings no pulse of its own, so the scale must be at rest.
    runtime->RunFor(2.0, kFrame);
    EXPECT_EQ(piece->localScale(), Vector3(1.2f, 1.2f, 1.0f));
    EXPECT_FALSE(DOTween::IsTweening(piece));

    effects->AnimateBoardFromJson(Parse(R"({"first": {"id": 1}})"));
    runtime->RunFor(0.7, kFrame);
    effects->DestroySpawnedPieces();
    // Passes the due time with the piece gone; a pulse still pending would act on a destroyed
    // object.
    runtime->RunFor(1.0, kFrame);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
