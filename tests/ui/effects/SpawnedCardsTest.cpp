// Listing cards, item popups and one-shot effects of the UI-effects service.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "online/OnlineTexts.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match/MatchTexts.h"
#include "match/RoundStateView.h"
#include "online/ListingRecord.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/sprites/SpriteSequencePlayer.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Exercises the parts of UiEffects that put copies of a template into the scene: listing cards,
// item popups and one-shot sprite effects. Three fixtures build just the neighbours that their
// calls need, and the tests call the service directly, step the clock and read the scene back.
// Cards and popups are also recorded in tables on the controller or the service, so the tests
// check table and scene together. Removal of a copy often takes effect a frame later, which is why
// many checks come after a step.
constexpr double kFrame = 0.01;

// The parent must not be null here, unlike in ImageOf, because its transform is read at once.
GameObject* UiChild(GameObject* parent, std::string_view name) {
    return GameObject::CreateUI(std::string(name), parent->transform());
}

// A missing parent or child gives null instead of a crash; callers that dereference the result
// rely on the prefab having that child.
Image* ImageOf(GameObject* parent, std::string_view name) {
    Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<Image>() : nullptr;
}

ListingPerson Person(std::string picture) {
    ListingPerson person;
    person.picture = std::move(picture);
    return person;
}

// Members are numbered from 1 to match the files that BuildCache stores: Room("r", 2) has
// host.png, m1.png and m2.png. More than five members would name pictures that the cache does not
// hold.
ListingRecord Room(std::string id, int members) {
    ListingRecord record{std::move(id), Person("host.png"), {}};
    for (int k = 1; k <= members; ++k) record.members.push_back(Person("m" + std::to_string(k) + ".png"));
    return record;
}

// Gives the service a real controller and a picture cache filled from a temporary folder, so cards
// can be checked down to the picture they show.
class SpawnedCards : public testing_support::EngineTest {
protected:
    SpawnedCards() {
        // Set before anything else is built, so that whatever is kept under the data path goes to
        // this fixture's own folder.
        Application::SetPersistentDataPath(data.path().string());
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        effects->onlineController = controller;
        effects->cardContainer = GameObject::CreateUI("cards");
        BuildCardTemplate();
        BuildCache();
    }
    ~SpawnedCards() override {
        // The runtime goes first, while the folder still exists: data is a member and is destroyed
        // only after this body. The data path is static, so it is changed back as well; otherwise
        // it would still name the removed folder in later tests.
        runtime.reset();
        Application::SetPersistentDataPath("");
    }

    // A hidden card template whose picture row holds three hidden pictures with a template sprite.
    void BuildCardTemplate() {
        GameObject* card = GameObject::CreateUI("CardTemplate");
        GameObject* row = UiChild(card, texts::kCardPictureRowChild);
        // The pointer is kept because PictureWidth recognises a picture that was not replaced by
        // this very sprite.
        templateSprite = Sprite::Create(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f});
        for (int k = 0; k < 3; ++k) {
            GameObject* picture = UiChild(row, "P" + std::to_string(k));
            picture->AddComponent<Image>()->SetSprite(templateSprite);
            // Pictures start hidden, so one that is shown on a card was switched on for a person
            // in the record.
            picture->SetActive(false);
        }
        card->SetActive(false);
        effects->cardTemplate = card;
    }
    // A cache that holds host.png and m1.png to m5.png on disk; each picture's width tells it apart (host 10,
    // member k 10 + k), so no load leaves the machine.
    void BuildCache() {
        GameObject* object = GameObject::Create("PictureCache");
        // The object stays inactive while the component is added and its two hosts are set, so the
        // cache becomes active with its settings already in place.
        object->SetActive(false);
        cache = object->AddComponent<RemoteImageCache>();
        cache->defaultPictureHost = "https://pictures.example/";
        cache->secondPictureHost = "https://pictures.example/";
        object->SetActive(true);
        // Needs the hosts set above, since Store asks the cache for the address and the file
        // belonging to a name.
        Store("host.png", 10);
        for (int k = 1; k <= 5; ++k) Store("m" + std::to_string(k) + ".png", 10 + k);
        effects->imageCache = cache;
    }
    void Store(const std::string& name, int width) {
        Texture2D texture(width, 2);
        auto bytes = texture.EncodeToPNG();
        // The cache itself names the file, so the picture lies exactly where a later lookup will
        // search. The stream closes at the end of the method, which puts the bytes on disk before
        // a test asks for them.
        std::ofstream out(cache->CacheFileFor(cache->PictureAddress(name)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    Transform* Cards() const { return effects->cardContainer->transform(); }
    // Finds a card by its record id, which is the name of its object, and gives null once the card
    // is gone.
    GameObject* Card(std::string_view id) const {
        Transform* card = Cards()->Find(id);
        return card ? card->gameObject() : nullptr;
    }
    Image* Picture(GameObject* card, int k) const {
        return card->transform()
            ->Find(texts::kCardPictureRowChild)
            ->GetChild(k)
            ->gameObject()
            ->GetComponent<Image>();
    }
    // Gives -1 while the template's sprite is still in place, otherwise the texture width that
    // identifies the person: 10 is the host, 12 the second member.
    int PictureWidth(GameObject* card, int k) const {
        Sprite* sprite = Picture(card, k)->sprite();
        return sprite == templateSprite ? -1 : sprite->texture()->width();
    }
    // The template has no Button, so this also depends on SpawnImageCard having added one to the
    // card.
    void Click(GameObject* card) { card->GetComponent<Button>()->onClick.Invoke(); }
    void Run(double seconds) { runtime->RunFor(seconds, kFrame); }

    testing_support::TempFolder data;
    UiEffects* effects = nullptr;
    OnlineGameController* controller = nullptr;
    RemoteImageCache* cache = nullptr;
    Sprite* templateSprite = nullptr;
};

// The card has three picture places: the host takes the first and the first two members the
// others. With five members the widths are 10, 11 and 12, and members three to five appear only in
// the stored record.
TEST_F(SpawnedCards, ACardShowsTheHostAndAtMostTwoMembersAndPopsIn) {
    struct Case {
        int members;
        std::vector<int> widths;  // picture 0 to 2; -1 keeps the template's sprite
        std::vector<bool> shown;
    };
    const std::vector<Case> cases = {
        {0, {10, -1, -1}, {true, false, false}},
        {1, {10, 11, -1}, {true, true, false}},
        {5, {10, 11, 12}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        const std::string id = "room-" + std::to_string(c.members);
        effects->SpawnImageCard(Room(id, c.members));
        GameObject* card = Card(id);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->activeSelf());
        // A new card starts at scale zero and grows, so its size says nothing until the pop-in has
        // run.
        EXPECT_EQ(card->transform()->localScale(), Vector3::zero());
        ASSERT_TRUE(controller->recordMap.contains(id));
        // The limit of two applies to the pictures alone; the controller must keep the whole
        // member list.
        EXPECT_EQ(controller->recordMap.at(id).members.size(), std::size_t(c.members));
        for (int k = 0; k < 3; ++k) {
            // No frame has run since the spawn, so pictures that are on disk must be in place as
            // soon as the call returns.
            EXPECT_EQ(PictureWidth(card, k), c.widths[k]) << k;
            EXPECT_EQ(Picture(card, k)->gameObject()->activeSelf(), c.shown[k]) << k;
        }
        // The pop-in takes 0.7 s, and the extra 0.05 s covers the rounding to frames.
        Run(0.7 * 1.0 + 0.05);
        EXPECT_NEAR(card->transform()->localScale().x, 1.0f, 1e-4f);
    }
    EXPECT_TRUE(log.Errors().empty());
}

// A click does three things: it stores the selected id, closes the card and shows the room panel.
// The second half shows that the last two depend on the record still being in recordMap.
TEST_F(SpawnedCards, ClickingACardPicksItsRoomClosesItAndShowsTheRoomPanel) {
    effects->SpawnImageCard(Room("r1", 1));
    effects->SpawnImageCard(Room("r2", 0));
    // Lets the 0.7 s pop-in finish, so the click meets a card at rest.
    Run(1.0);
    Click(Card("r1"));
    EXPECT_EQ(controller->selectedRecordId, "r1");
    // The expected text stops after the id, so the check does not depend on how the rest of the
    // record is written.
    EXPECT_TRUE(log.Contains(FormatText(texts::kCardsPicked, {R"({"id":"r1")"})));
    EXPECT_TRUE(log.Contains(FormatText(online_texts::kRoomPanelShown, {"r1"})));
    Run(0.6);
    EXPECT_FALSE(Card("r1"));
    EXPECT_TRUE(Card("r2"));

    // A room the listing no longer holds only becomes the selected id.
    controller->recordMap.erase("r2");
    // The first click already logged a room panel line, which would make the last check of this
    // test fail.
    log.Clear();
    Click(Card("r2"));
    EXPECT_EQ(controller->selectedRecordId, "r2");
    // The same wait that was long enough to close r1, so finding r2 still there means that it was
    // not closed at all.
    Run(0.6);
    EXPECT_TRUE(Card("r2"));
    EXPECT_FALSE(log.Contains("Room panel"));
}

// Ids become object names, and an id with a slash must not be read as a path to something inside
// another card. Spawning an id again must replace both the card and the stored record.
TEST_F(SpawnedCards, IdsAreExactNamesAndOneRoomHasOneCard) {
    effects->SpawnImageCard(Room("a", 0));
    effects->SpawnImageCard(Room("a/P0", 0));  // reads like a path into card "a"
    effects->SpawnImageCard(Room("a", 2));     // the same room again replaces its card at once
    // Counted without a step: the old card "a" must already have left the container when the call
    // returns, leaving the new "a" and "a/P0".
    ASSERT_EQ(Cards()->childCount(), 2);
    EXPECT_EQ(controller->recordMap.at("a").members.size(), 2u);
    // Width 12 is the second member, whom only the later record has, so this must be the new card.
    EXPECT_EQ(PictureWidth(Card("a"), 2), 12);
    Run(1.0);
    Click(Card("a/P0"));
    Run(0.6);
    EXPECT_FALSE(Card("a/P0"));
    ASSERT_TRUE(Card("a"));
    // Full scale shows that closing the other card did not start to shrink this one.
    EXPECT_NEAR(Card("a")->transform()->localScale().x, 1.0f, 1e-4f);
}

// Every refusal logs a line below error level and leaves nothing behind. That includes the record:
// without a template the controller's map must stay empty too, or it would list a room that has no
// card.
TEST_F(SpawnedCards, ABadRecordOrAMissingReferenceShowsNoCard) {
    effects->SpawnImageCard(Room("", 1));
    EXPECT_TRUE(log.Contains(texts::kCardsBadId));
    effects->onlineController = nullptr;
    effects->SpawnImageCard(Room("r", 1));
    EXPECT_TRUE(log.Contains(texts::kCardsNoController));
    effects->onlineController = controller;
    effects->cardTemplate = nullptr;
    effects->SpawnImageCard(Room("r", 1));
    EXPECT_TRUE(log.Contains(FormatText(texts::kCardsNoTemplate, {"r"})));
    EXPECT_EQ(Cards()->childCount(), 0);
    EXPECT_TRUE(controller->recordMap.empty());
    EXPECT_TRUE(log.Errors().empty());
}

// A failed load affects only its own place: the host still gets width 10 while the member keeps
// the template sprite, reported as -1. The warning names the picture and, for a member, the place
// on the card.
TEST_F(SpawnedCards, APictureThatDoesNotLoadLeavesTheTemplateSpriteWithAWarning) {
    ListingRecord record = Room("r", 1);
    record.members[0].picture = "";  // refused by the cache, answered with no picture
    effects->SpawnImageCard(record);
    Run(0.1);
    EXPECT_EQ(PictureWidth(Card("r"), 0), 10);
    EXPECT_EQ(PictureWidth(Card("r"), 1), -1);
    EXPECT_TRUE(log.Contains(FormatText(texts::kCardsMemberNoPicture, {"", "1"})));
    // A card gone before its picture arrives is left alone.
    ListingRecord late = Room("late", 0);
    late.host.picture = "";
    effects->SpawnImageCard(late);
    // Removed before any frame has run, while the cache's answer is still to come. The answer must
    // then find no card and only leave its warning.
    Object::DestroyImmediate(Card("late"));
    Run(0.1);
    EXPECT_TRUE(log.Contains(FormatText(texts::kCardsHostNoPicture, {""})));
}

// ---- Item popups ----

class ItemPopups : public testing_support::EngineTest {
protected:
    ItemPopups() {
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        effects->popupParent = GameObject::CreateUI("popups")->transform();
        home = GameObject::CreateUI("anchor")->transform();
        // Away from the origin, so a popup that was not moved to the anchor fails the position
        // check.
        home->SetPosition({40, -20, 0});
        // Tests may set anchor to null for one case; home keeps the real one so that it can be put
        // back.
        anchor = home;
        session = GameObject::Create("session")->AddComponent<SessionDataStore>();
        // Seats 1 to 3 get an entry here, which is why seats 0 and 4 serve as the seats without
        // one.
        EXPECT_TRUE(session->ApplySessionJson(
            Parse(R"({"localSeat": 1, "seat1": {"id": "a"}, "seat2": {"id": "b"}, "seat3": {"id": "c"}})")));
        auto sprite = Sprite::CreateOwned(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f});
        detailSprite = sprite.get();
        // Registered for detail value 7 and seat 2 only, so a check of the picture has to spawn
        // for seat 2.
        Resources::Add(FormatText(texts::kDetailSpritePath, {"7", "2"}), std::move(sprite));
        BuildPrefab(true, true, true);
    }
    // Makes a new prefab and hands it to the service. Each flag set to false leaves one part out,
    // which the failure cases use, while both marker buttons are always there. The picture starts
    // with alpha 0, so its fade-in can be measured.
    void BuildPrefab(bool picture, bool badge, bool canvas) {
        GameObject* prefab = GameObject::CreateUI("ItemPopup");
        if (canvas) prefab->AddComponent<Canvas>();
        UiChild(prefab, texts::kTrackedMarkerChild)->AddComponent<Button>();
        UiChild(prefab, texts::kChildMarkerChild)->AddComponent<Button>();
        if (picture)
            UiChild(prefab, texts::kPopupPictureChild)->AddComponent<Image>()->SetColor({1, 1, 1, 0});
        if (badge) UiChild(prefab, texts::kBadgeChild)->AddComponent<Image>();
        prefab->SetActive(false);
        effects->popupPrefab = prefab;
    }
    // The fixed numbers come back in the checks: 3 is the first half of a pendingItems key, 5 the
    // first half of a placedItems key, and 7 the detail value in the sprite path. Spawn(2) is
    // therefore found under {3, 2}.
    Sequence Spawn(int seat, bool byKind = false, bool placed = false,
                   std::optional<Vector3> scale = std::nullopt) {
        return effects->SpawnPopupWithButtons(3, seat, anchor, 7, scale, true, byKind, placed, 5);
    }
    // Adds up the three tables that can hold a popup. One popup held by two of them counts twice.
    std::size_t Held() const {
        return effects->placedItems.size() + effects->pendingItems.size() + effects->spawnedPiecesB.size();
    }
    // Counts active children only. A failed popup is hidden at once but stays a child until the
    // next frame, so childCount alone would be too high directly after the call.
    int LivePopups() const {
        int live = 0;
        Transform* parent = effects->popupParent.Get();
        for (int i = 0; i < parent->childCount(); ++i)
            live += parent->GetChild(i)->gameObject()->activeSelf();
        return live;
    }

    UiEffects* effects = nullptr;
    Transform* home = nullptr;
    Transform* anchor = nullptr;
    SessionDataStore* session = nullptr;
    Sprite* detailSprite = nullptr;
};

// The two flags choose the table: neither gives pendingItems, byKind alone gives spawnedPiecesB,
// and placed wins when both are set. Without a scale argument the popup gets 1.2 by 1.2 by 1.
TEST_F(ItemPopups, APopupIsDressedPlacedAndHeldWhereItsFlagsSay) {
    struct Case {
        bool byKind, placed;
        std::optional<Vector3> scale;
        Vector3 expectedScale;
    };
    const std::vector<Case> cases = {
        {false, false, std::nullopt, {1.2f, 1.2f, 1.0f}},
        {true, false, Vector3{2, 2, 2}, {2, 2, 2}},
        {true, true, std::nullopt, {1.2f, 1.2f, 1.0f}},
    };
    for (const Case& c : cases) {
        Sequence fade = Spawn(2, c.byKind, c.placed, c.scale);
        ASSERT_TRUE(fade.IsActive());
        // at() throws if the popup went into another table, so this lookup already checks where it
        // is held.
        GameObject* popup = c.placed   ? effects->placedItems.at({5, 2}).Get()
                            : c.byKind ? effects->spawnedPiecesB.at(2).Get()
                                       : effects->pendingItems.at({3, 2}).Get();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->transform()->parent(), effects->popupParent.Get());
        EXPECT_EQ(popup->transform()->localScale(), c.expectedScale);
        EXPECT_EQ(popup->transform()->position(), anchor->position());
        EXPECT_TRUE(popup->GetComponent<Canvas>()->overrideSorting());
        EXPECT_EQ(ImageOf(popup, texts::kPopupPictureChild)->sprite(), detailSprite);
        EXPECT_EQ(ImageOf(popup, texts::kBadgeChild)->color(),
                  ThemeCatalog::GetTertiaryColorByName(core_texts::kKindName2));
        // The fade takes 0.5 s; the extra frame lets it reach its end, with alpha up from 0 to 1.
        runtime->RunFor(0.5 + kFrame, kFrame);
        EXPECT_FLOAT_EQ(ImageOf(popup, texts::kPopupPictureChild)->color().a, 1.0f);
    }
    // One popup per case, each in a different table.
    EXPECT_EQ(Held(), 3u);
    EXPECT_TRUE(log.Errors().empty());
}

// A popup that cannot be completed must be undone completely: one error, an inactive sequence as
// the result, no table entry and no copy in the scene.
TEST_F(ItemPopups, AFailedPopupLogsOneErrorReturnsNothingAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int seat;
        std::string error;
    };
    // The case without a session has to stay last, because it destroys the session and the loop
    // does not build a new one.
    const std::vector<Case> cases = {
        {"no prefab", [this] { effects->popupPrefab = nullptr; }, 1,
         FormatText(texts::kPopupNoPrefab, {"1"})},
        {"no anchor", [this] { anchor = nullptr; }, 1, FormatText(texts::kPopupNoAnchor, {"1"})},
        {"no picture", [this] { BuildPrefab(false, true, true); }, 1, std::string(texts::kPopupNoPicture)},
        {"no badge", [this] { BuildPrefab(true, false, true); }, 1, std::string(texts::kPopupNoBadge)},
        {"seat without an entry", [] {}, 4, FormatText(texts::kPopupNoEntry, {"4"})},
        {"seat 0", [] {}, 0, FormatText(texts::kPopupNoEntry, {"0"})},
        {"no session", [this] { Object::DestroyImmediate(session->gameObject()); }, 1,
         FormatText(texts::kPopupNoEntry, {"1"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Prefab and anchor are restored before arrange breaks one thing, so a case does not
        // inherit the damage of the one before.
        BuildPrefab(true, true, true);
        anchor = home;
        c.arrange();
        Sequence fade = Spawn(c.seat);
        EXPECT_FALSE(fade.IsActive());
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_EQ(Held(), 0u);
        EXPECT_EQ(LivePopups(), 0);
        // The copy is hidden straight away but removed with the next frame, so the child count is
        // checked after this step.
        Step(kFrame);
        EXPECT_EQ(effects->popupParent->childCount(), 0);
    }
}

// The canvas serves the sorting order and nothing else that is checked here, so without it the
// popup still appears and its fade runs.
TEST_F(ItemPopups, AMissingCanvasOnlyWarns) {
    BuildPrefab(true, true, false);
    EXPECT_TRUE(Spawn(1).IsActive());
    EXPECT_TRUE(log.Contains(texts::kPopupNoCanvas));
    EXPECT_TRUE(log.Errors().empty());
}

// The marker buttons look for the round state when they are clicked, not when the popup is made:
// the first click finds none and logs that, and later clicks on the same popup work once one
// exists.
TEST_F(ItemPopups, TheMarkerButtonsUseTheRoundStateHelpersOnThePopup) {
    Spawn(1);
    GameObject* popup = effects->pendingItems.at({3, 1}).Get();
    auto click = [popup](std::string_view marker) {
        popup->transform()->Find(marker)->gameObject()->GetComponent<Button>()->onClick.Invoke();
    };
    click(texts::kTrackedMarkerChild);
    EXPECT_TRUE(log.Contains(texts::kPopupNoHelper));
    GameObject::Create("round")->AddComponent<RoundStateView>();
    click(texts::kTrackedMarkerChild);
    click(texts::kChildMarkerChild);
    // The two markers must reach two different helpers, told apart by the counter key in the line,
    // and both lines must name this popup as the target.
    EXPECT_TRUE(log.Contains(FormatText(match_texts::kHelperAimed, {core_texts::kNamedCounterKey5, popup->GetName()})));
    EXPECT_TRUE(log.Contains(FormatText(match_texts::kHelperAimed, {core_texts::kNamedCounterKey6, popup->GetName()})));
}

// Spawning again under the same key removes the old popup, unless another table still refers to
// it. Removing it regardless would leave that table with a dead reference.
TEST_F(ItemPopups, AReplacedPopupIsRemovedUnlessAnotherTableHoldsIt) {
    Spawn(1);
    // Held as a Ref, which turns false once its object is destroyed; a plain pointer could not
    // show that.
    Ref<GameObject> first = effects->pendingItems.at({3, 1});
    Spawn(1);
    Step(kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(effects->popupParent->childCount(), 1);

    // A pending item that was placed is held twice; replacing its pending entry keeps it.
    Ref<GameObject> placed = effects->pendingItems.at({3, 1});
    effects->placedItems[{5, 1}] = placed;
    Spawn(1);
    Step(kFrame);
    EXPECT_TRUE(placed);
    // The placed popup and its replacement in pendingItems.
    EXPECT_EQ(effects->popupParent->childCount(), 2);
}

// ---- One-shot effects ----

class OneShotEffects : public testing_support::EngineTest {
protected:
    OneShotEffects() { anchor = GameObject::CreateUI("anchor")->transform(); }
    // An effect prefab with `frames` frames of 0.1 s, or without a sprite sequence player.
    GameObject* Prefab(int frames) {
        // Play time is the number of frames times 0.1 s, so Prefab(2) lasts 0.2 s. With 0 the
        // prefab has no player at all, which is the failure case.
        GameObject* prefab = GameObject::CreateUI("Burst");
        prefab->AddComponent<Image>();
        if (frames > 0) {
            auto* player = prefab->AddComponent<SpriteSequencePlayer>();
            player->frameTime = 0.1f;
            for (int i = 0; i < frames; ++i)
                player->frames.emplace_back(
                    Sprite::Create(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f}));
        }
        return prefab;
    }
    Transform* anchor = nullptr;
};

TEST_F(OneShotEffects, TheEffectRoutinePlaysOnceAtTheAnchorThenTheCopyIsGone) {
    GameObject* host = GameObject::Create("host");
    auto* runner = host->AddComponent<UiEffects>();
    GameObject* spawned = nullptr;
    Routine routine = UiEffects::CreateEffectRoutine(anchor, Prefab(2), [&](GameObject* e) { spawned = e; });
    EXPECT_EQ(anchor->childCount(), 0);  // made, not started
    Coroutine running = runner->StartCoroutine(std::move(routine));
    // Set without a single step, so StartCoroutine itself runs the routine up to its first wait,
    // spawn and callback included.
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->transform()->parent(), anchor);
    EXPECT_EQ(spawned->transform()->localPosition(), Vector3::zero());
    // 0.15 s lies inside the 0.2 s play time. The later run of 0.1 s brings the total to 0.25 s,
    // past the end.
    runtime->RunFor(0.15, kFrame);
    EXPECT_TRUE(running.IsRunning());
    runtime->RunFor(0.1, kFrame);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(anchor->childCount(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(OneShotEffects, AnEffectWithoutASpritePlayerEndsAtOnceAndLeavesNoCopy) {
    auto* runner = GameObject::Create("host")->AddComponent<UiEffects>();
    int spawned = 0;
    Coroutine running = runner->StartCoroutine(
        UiEffects::CreateEffectRoutine(anchor, Prefab(0), [&](GameObject*) { ++spawned; }));
    // The callback still runs, since the copy is made before the missing player is noticed. A
    // caller may thus be handed an effect that is about to be removed.
    EXPECT_EQ(spawned, 1);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_TRUE(log.Contains(FormatText(texts::kEffectNoPlayer, {"Burst"})));
    // The routine is already over, but its copy leaves the anchor only with this frame.
    Step(kFrame);
    EXPECT_EQ(anchor->childCount(), 0);

    // A null anchor is turned down with a log line, and the empty callback is accepted.
    running = runner->StartCoroutine(UiEffects::CreateEffectRoutine(nullptr, Prefab(2), {}));
    EXPECT_FALSE(running.IsRunning());
    EXPECT_TRUE(log.Contains(texts::kEffectNoAnchorOrPrefab));
}

// Unlike the routine, this call needs no component to run it and reports the end through a
// callback. Its return value tells whether a play started.
TEST_F(OneShotEffects, PlayEffectAtCallsBackWhenThePlayEndsAndNeedsASpritePlayer) {
    int finished = 0;
    EXPECT_TRUE(UiEffects::PlayEffectAt(anchor, Prefab(3), [&] { ++finished; }));
    EXPECT_EQ(anchor->childCount(), 1);
    // Three frames of 0.1 s end at 0.3 s, so 0.35 s is past the end, and the callback must have
    // come exactly once.
    runtime->RunFor(0.35, kFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(anchor->childCount(), 0);

    EXPECT_FALSE(UiEffects::PlayEffectAt(anchor, Prefab(0), [&] { ++finished; }));
    // Checked without a step: a refused play must leave no copy under the anchor even for the rest
    // of this frame.
    EXPECT_EQ(anchor->childCount(), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
