/*
 * Tests the coroutines of UiEffects that run over several frames: marker bursts, reward items
 * flying to a counter, a single reward flight, and chat rows. MatchEffects supplies the service,
 * sound manager, online controller and fly item prefab, and its two derived fixtures add a tier
 * with markers or a chat container. A test starts a coroutine, which does its first part at once,
 * then moves simulated time on in small frames and checks objects, counters, labels and the play
 * log. Player counters, the time scale and the play log are static, so they have to be put back
 * between tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/ThemeCatalog.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/ChatMessageRecord.h"
#include "core/PlayerStore.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "ui/sprites/SpriteSequencePlayer.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Short enough to look on either side of brief times: a flight of 0.05 s is checked after 0.04 s
// and again after 0.06 s.
constexpr double kFrame = 0.01;
const std::string kBalance(texts::kBalanceCounterKey);

GameObject* AddChild(GameObject* parent, std::string_view name, bool active = true) {
    GameObject* child = GameObject::CreateUI(std::string(name), parent->transform());
    child->SetActive(active);
    return child;
}

// Returns null when the path does not lead to an object. Callers use the result directly, so they
// must pass a path that the row really has.
TextMeshProUGUI* TextOf(GameObject* root, std::string_view path) {
    Transform* found = root->transform()->FindPath(path);
    return found ? found->gameObject()->GetComponent<TextMeshProUGUI>() : nullptr;
}

// The service with the sound manager, the online controller (its room players and counters), the fly item
// prefab with its balance label and the chat row prefab with its container.
class MatchEffects : public testing_support::EngineTest {
protected:
    // The sound object is kept inactive until its cue entries are in place and is then switched
    // on. The logs are cleared last, so the tests see just what their own calls cause.
    MatchEffects() {
        GameObject* sound = GameObject::Create("sound");
        sound->SetActive(false);
        auto* manager = sound->AddComponent<AudioManager>();
        for (SoundId cue : {37, 38, 57, 58, 62})
            manager->entries.push_back({cue, Object::Create<AudioClip>("cue-" + std::to_string(cue), 1.0f)});
        sound->SetActive(true);

        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        effects->onlineController = controller;
        GameObject* prefab = GameObject::CreateUI("fly item");
        prefab->AddComponent<Image>();
        effects->flyItemPrefab = prefab;
        effects->balanceLabel = GameObject::CreateUI("balance")->AddComponent<TextMeshProUGUI>();
        from = GameObject::CreateUI("from")->transform();
        to = GameObject::CreateUI("to")->transform();
        to->SetPosition({500, 300, 0});
        flyParent = GameObject::CreateUI("flights")->transform();
        // New counters start from zero, and several tests read the balance as the plain number of
        // arrivals.
        PlayerStore::prices = std::make_shared<PlayerCounters>();
        AudioPlayLog::Clear();
        log.Clear();
    }
    // The pointer is static and would otherwise carry this test's counters into whatever runs
    // next.
    ~MatchEffects() override { PlayerStore::prices.reset(); }

    UiEffects* effects = nullptr;
    OnlineGameController* controller = nullptr;
    Transform* from = nullptr;
    Transform* to = nullptr;
    Transform* flyParent = nullptr;
};

// ---- Marker animation ----

class Markers : public MatchEffects {
protected:
    Markers() {
        tier = GameObject::CreateUI("tier 2");
        auto* texture = Object::Create<Texture2D>(2, 2);
        for (std::string_view name : {texts::kMarkerAnimationChild1, texts::kMarkerAnimationChild2}) {
            // Each burst object stays inactive until its player has frames and a frame time, so it
            // is not switched on half set up.
            GameObject* burst = AddChild(tier, name, false);
            burst->AddComponent<Image>();
            auto* player = burst->AddComponent<SpriteSequencePlayer>();
            player->frames = {Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f}),
                              Sprite::Create(texture, Rect(0, 0, 2, 2), {0.5f, 0.5f})};
            // Two frames of 0.1 s make a burst last about 0.2 s, the figure behind the times used
            // in the marker tests.
            player->frameTime = 0.1f;
            burst->SetActive(true);
        }
        marker1 = AddChild(tier, texts::kTrackedMarkerChild, false);
        marker2 = AddChild(tier, texts::kChildMarkerChild, false);
        effects->tierObject2 = tier;
        // Entry 5 is mapped to tier 2, whose object is the one built above; an "own" marker is
        // found through this pair of settings.
        effects->idTiers[5] = 2;
    }
    GameObject* tier = nullptr;
    GameObject* marker1 = nullptr;
    GameObject* marker2 = nullptr;
};

TEST_F(Markers, BothBurstsPlayAndEachShowsItsMarkerWhenItEnds) {
    Coroutine run =
        effects->StartCoroutine(effects->CreateSoundSequenceRoutine(0, 5, std::string(texts::kPlayKindOwn)));
    // Both cues are logged at the start, before a frame has run, although the second burst ends
    // later than the first.
    EXPECT_EQ(AudioPlayLog::Summary(), (std::vector<std::string>{"Play cue-37", "Play cue-38"}));
    // At 0.25 s the first burst of 0.2 s is over and its marker is visible, while the second is
    // still going. By 0.55 s both are done and the coroutine has ended.
    runtime->RunFor(0.25, kFrame);
    EXPECT_TRUE(marker1->activeSelf());
    EXPECT_FALSE(marker2->activeSelf());
    EXPECT_TRUE(run.IsRunning());
    runtime->RunFor(0.3, kFrame);
    EXPECT_TRUE(marker2->activeSelf());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(log.Contains("tier 2 for entry 5"));
}

TEST_F(Markers, APlacedItemIsMarkedByEntryAndKind) {
    // The key is entry first, then kind, the reverse of the routine's arguments, which take the
    // kind number first: (3, 5) looks up {5, 3}.
    effects->placedItems[{5, 3}] = tier;
    // With the tier map empty, the markers can be reached through the placed item alone.
    effects->idTiers.clear();
    effects->StartCoroutine(effects->CreateSoundSequenceRoutine(3, 5, std::string(texts::kPlayKindPlaced)));
    runtime->RunFor(0.6, kFrame);
    EXPECT_TRUE(marker1->activeSelf());
    EXPECT_TRUE(marker2->activeSelf());
}

TEST_F(Markers, NoTargetWarnsAndPlaysNoSound) {
    struct Case {
        int kindNumber, entry;
        std::string_view kind;
    };
    // The cases are an entry without a tier, a placed item that was not registered, and a play
    // kind with no target even though entry 5 has a tier.
    for (const Case& c : {Case{0, 9, texts::kPlayKindOwn}, Case{1, 5, texts::kPlayKindPlaced},
                          Case{0, 5, texts::kPlayKindOther}}) {
        effects->StartCoroutine(
            effects->CreateSoundSequenceRoutine(c.kindNumber, c.entry, std::string(c.kind)));
    }
    runtime->RunFor(0.6, kFrame);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);
    // The target is looked up before the cues are played, so a failed lookup stays silent.
    EXPECT_TRUE(AudioPlayLog::Summary().empty());
    EXPECT_FALSE(marker1->activeSelf());
}

// ---- Timed reward flight ----

// The counter is the player store's: a label printed with separators does not stop the count.
TEST_F(MatchEffects, BalanceFlightCountsEachArrivalOnTheStoredCounterWhilePaused) {
    // The stored value and the printed one agree here, but "1,000" is not a plain number; counting
    // from the label's text could not give 1003.
    PlayerStore::prices->balance = 1000;
    effects->balanceLabel->SetText("1,000");
    // With the time scale at 0, scaled time stands still. The flight still finishing shows that it
    // runs on unscaled time.
    Time::timeScale = 0;
    Coroutine run = effects->StartCoroutine(
        effects->CreateTimedRandomRoutine(kBalance, nullptr, from, to, 3, flyParent, 1.0f));
    // The first item is spawned as soon as the coroutine starts, without waiting for a frame.
    EXPECT_EQ(flyParent->childCount(), 1);
    runtime->RunFor(3.0, kFrame);
    // The time scale is static and is restored before the checks, so a failing check cannot leave
    // it at zero.
    Time::timeScale = 1;
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(PlayerStore::prices->balance, 1003);
    // The label is rewritten from the stored counter and has no separator. Its scale is back at
    // one, so no enlargement from the arrivals is left behind.
    EXPECT_EQ(effects->balanceLabel->text(), "1003");
    EXPECT_EQ(effects->balanceLabel->transform()->localScale(), Vector3::one());
    EXPECT_EQ(flyParent->childCount(), 0);
}

// A key other than the balance key gets the same flights, and its items are removed as usual, but
// neither the stored balance nor the label changes.
TEST_F(MatchEffects, OtherCountersFlyButChangeNothing) {
    effects->balanceLabel->SetText("7");
    effects->StartCoroutine(effects->CreateTimedRandomRoutine("gems", nullptr, from, to, 4, flyParent, 1.0f));
    runtime->RunFor(3.0, kFrame);
    EXPECT_EQ(PlayerStore::prices->balance, 0);
    EXPECT_EQ(effects->balanceLabel->text(), "7");
    EXPECT_EQ(flyParent->childCount(), 0);
}

// One item with no duration flies in the shortest flight time, 0.05 s.
TEST_F(MatchEffects, OneItemWithNoDurationArrivesAfterTheShortestFlight) {
    effects->StartCoroutine(
        effects->CreateTimedRandomRoutine(kBalance, nullptr, from, to, 1, flyParent, 0.0f));
    Transform* item = flyParent->GetChild(0);
    // The item starts enlarged to 1.2 times its size.
    EXPECT_EQ(item->localScale(), Vector3::one() * 1.2f);
    // 0.04 s is short of the 0.05 s flight, so nothing is counted yet; 0.02 s more takes it past
    // the end and the balance becomes 1.
    runtime->RunFor(0.04, kFrame);
    EXPECT_EQ(PlayerStore::prices->balance, 0);
    runtime->RunFor(0.02, kFrame);
    EXPECT_EQ(PlayerStore::prices->balance, 1);
    EXPECT_NEAR(item->position().x, 500, 0.01);
}

TEST_F(MatchEffects, ManyItemsAllArriveAndNoneIsLeft) {
    effects->StartCoroutine(
        effects->CreateTimedRandomRoutine(kBalance, nullptr, from, to, 130, flyParent, 0.5f));
    runtime->RunFor(5.0, kFrame);
    // A count of exactly 130 rules out both lost arrivals and double counting when many flights
    // overlap.
    EXPECT_EQ(PlayerStore::prices->balance, 130);
    EXPECT_EQ(flyParent->childCount(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

// Every sixtieth spawn waits one frame more before its interval.
TEST_F(MatchEffects, EverySixtiethSpawnAddsAFrame) {
    // Holds the instance ids already met. An insert succeeds the first time an id appears, so
    // spawnFrames gets one frame number per item, however many frames the item stays alive.
    std::set<int> seen;
    std::vector<int> spawnFrames;
    auto look = [&](int frame) {
        for (int i = 0; i < flyParent->childCount(); ++i)
            if (seen.insert(flyParent->GetChild(i)->GetInstanceID()).second) spawnFrames.push_back(frame);
    };
    effects->StartCoroutine(
        effects->CreateTimedRandomRoutine("gems", nullptr, from, to, 62, flyParent, 0.0f));
    // Frame 0 is looked at before a step is made, because the first item appears when the
    // coroutine starts.
    look(0);
    for (int frame = 1; frame <= 90; ++frame) {
        Step(kFrame);
        look(frame);
    }
    ASSERT_EQ(spawnFrames.size(), 62u);
    const int usual = spawnFrames[59] - spawnFrames[58];
    EXPECT_EQ(spawnFrames[1] - spawnFrames[0], usual);
    // Indices count from 0, so spawnFrames[59] is the sixtieth item, and the extra frame falls
    // between it and the next. The gap after that is back to the usual length.
    EXPECT_EQ(spawnFrames[60] - spawnFrames[59], usual + 1);
    EXPECT_EQ(spawnFrames[61] - spawnFrames[60], usual);
}

// Zero items is a valid request and passes silently; the one warning comes from the missing
// prefab.
TEST_F(MatchEffects, NoItemsOrNoPrefabFliesNothing) {
    effects->StartCoroutine(
        effects->CreateTimedRandomRoutine(kBalance, nullptr, from, to, 0, flyParent, 1.0f));
    effects->flyItemPrefab = nullptr;
    effects->StartCoroutine(
        effects->CreateTimedRandomRoutine(kBalance, nullptr, from, to, 2, flyParent, 1.0f));
    runtime->RunFor(1.0, kFrame);
    EXPECT_EQ(flyParent->childCount(), 0);
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

// ---- Single reward flight ----

TEST_F(MatchEffects, SingleFlightAddsTheAmountToAWholeNumberLabel) {
    auto* parent = GameObject::CreateUI("lobby")->rectTransform();
    auto* label = GameObject::CreateUI("coins")->AddComponent<TextMeshProUGUI>();
    struct Case {
        std::string shown;
        int amount;
        std::string after;
        bool flies;
    };
    // "5" plus 3 gives "8". "12,000" and "abc" are not whole numbers, so their text is kept,
    // though the item still flies. An amount of 0 starts no flight at all.
    for (const Case& c : {Case{"5", 3, "8", true}, Case{"12,000", 3, "12,000", true},
                          Case{"abc", 1, "abc", true}, Case{"5", 0, "5", false}}) {
        SCOPED_TRACE(c.shown + " + " + std::to_string(c.amount));
        AudioPlayLog::Clear();
        label->SetText(c.shown);
        effects->StartCoroutine(
            effects->CreateSpawnTweenRoutine(nullptr, to, c.amount, label, parent, 0.5f, 0.5f, 1.5f));
        EXPECT_EQ(parent->transform()->childCount(), c.flies ? 1 : 0);
        // Just past the 0.5 s flight, so the label already shows its final text; the item itself
        // is gone by 1.05 s.
        runtime->RunFor(0.55, kFrame);
        EXPECT_EQ(label->text(), c.after);
        runtime->RunFor(0.5, kFrame);
        EXPECT_EQ(parent->transform()->childCount(), 0);
        // The cue depends on the flight and not on the label: it plays once for texts that cannot
        // be added to as well.
        EXPECT_EQ(AudioPlayLog::Summary(),
                  c.flies ? std::vector<std::string>{"OneShot cue-62"} : std::vector<std::string>{});
    }
}

// ---- Chat rows ----

class ChatRows : public MatchEffects {
protected:
    ChatRows() {
        GameObject* row = GameObject::CreateUI("row");
        AddChild(row, texts::kChatNameChild)->AddComponent<TextMeshProUGUI>();
        AddChild(AddChild(row, texts::kChatBodyChild), texts::kChatBodyTextChild)
            ->AddComponent<TextMeshProUGUI>();
        effects->messageRowPrefab = row;
        container = GameObject::CreateUI("messages");
        effects->messageContainer = container;
        // Seat 1 is a visible player. The flag on seat 2 marks a hidden one, whose messages must
        // not add a row.
        controller->roomPlayers = {{GameObject::CreateUI("p1"), 1, false},
                                   {GameObject::CreateUI("p2"), 2, true}};
    }
    void Send(const char* json) {
        ChatMessageRecord record;
        static_cast<void>(FromJsonText(json, record));  // bad members keep their defaults
        effects->StartCoroutine(effects->CreateCloneSequenceRoutine(record));
    }
    GameObject* container = nullptr;
};

// The name and the text come from another player, so tags in them must appear as typed and not
// change the look of the row. The text is not fully literal, though: the token "choice-oak" is
// turned into "Oak".
TEST_F(ChatRows, ARowShowsTheSendersNameAndTextAsWritten) {
    Send(R"({"seat": 1, "message": "<b>hi</b> choice-oak", "sender": {"name": "<color=red>Ann"}})");
    ASSERT_EQ(container->transform()->childCount(), 1);
    GameObject* row = container->transform()->GetChild(0)->gameObject();
    TextMeshProUGUI* name = TextOf(row, texts::kChatNameChild);
    EXPECT_EQ(name->text(), "<color=red>Ann");
    // With rich text off, the tag in the name is printed as characters, and the colour comes from
    // the sender's seat instead.
    EXPECT_FALSE(name->richText());
    EXPECT_EQ(name->color(), ThemeCatalog::GetColorByKind(1));
    TextMeshProUGUI* body =
        TextOf(row, std::string(texts::kChatBodyChild) + "/" + std::string(texts::kChatBodyTextChild));
    EXPECT_EQ(body->text(), "<b>hi</b> Oak");
    EXPECT_FALSE(body->richText());
}

TEST_F(ChatRows, LongTextIsCutAtACharacterBoundary) {
    // The single "a" shifts the two-byte characters to odd offsets, so a cut at an even number of
    // bytes would land in the middle of one.
    std::string message = "a";
    while (message.size() < 2 * texts::kChatTextCap) message += "\xC3\xA9";  // é
    // The text goes into the JSON unescaped, which works because it has no quotes, backslashes or
    // control characters.
    Send((R"({"seat": 1, "message": ")" + message + R"("})").c_str());
    const std::string shown =
        TextOf(container->transform()->GetChild(0)->gameObject(),
               std::string(texts::kChatBodyChild) + "/" + std::string(texts::kChatBodyTextChild))
            ->text();
    EXPECT_LE(shown.size(), texts::kChatTextCap);
    // One byte for "a" and two for each whole character make an odd length; an even length would
    // mean that half a character was kept.
    EXPECT_EQ(shown.size() % 2, 1u);  // "a" and whole two-byte characters
}

// The reasons for adding no row are logged differently: seat 0 is an error, an unknown seat a
// warning, and a hidden player is passed over silently, so the warning count stays at 1.
TEST_F(ChatRows, NoSeatUnknownSeatAndHiddenPlayerAddNoRow) {
    Send(R"({"seat": 0, "message": "x"})");
    EXPECT_EQ(log.Errors().size(), 1u);
    Send(R"({"seat": 3, "message": "x"})");
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    Send(R"({"seat": 2, "message": "x"})");
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    // The text in "seat" cannot be read as a number, so the record keeps seat 0 and is turned away
    // like the first message.
    Send(R"({"seat": "one", "message": 5})");  // wrong types: defaults, seat 0
    EXPECT_EQ(container->transform()->childCount(), 0);
}

}  // namespace
