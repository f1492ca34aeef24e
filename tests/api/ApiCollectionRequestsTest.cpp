// The registry and collection request routines against the HTTP test peer: paths, bodies, parsed replies,
// exactly one callback, and answers dropped once the calling routine is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "api/ApiReplyRecords.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "support/ApiPeerTest.h"
#include "support/PatternLead.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
namespace texts = mossgrove::api_texts;

namespace {

struct RoutineHost : MonoBehaviour {};

class ApiCollectionRequests : public testing_support::ApiPeerTest {
protected:
    ApiCollectionRequests() { caller = GameObject::Create("caller")->AddComponent<RoutineHost>(); }

    template <typename T>
    ApiService::SuccessCallback<T> Count(T& into) {
        return [this, &into](const T& reply) {
            ++successes;
            into = reply;
        };
    }
    ApiService::ErrorCallback Error() {
        return [this](const std::string& text) {
            ++errors;
            error = text;
        };
    }
    int Calls() const { return successes + errors; }

    MonoBehaviour* caller = nullptr;  // any component to run the routines on
    int successes = 0;
    int errors = 0;
    std::string error;
};

TEST_F(ApiCollectionRequests, FetchAllReadsTheRegistryList) {
    Script(std::string(texts::kRegistryListPath), 200,
           R"({"success":true,"message":"m","entries":[{"id":4,"title":"A","itemKey":"k","goal":10},)"
           R"({"id":5,"status":1}]})");
    RegistryListReply reply;
    caller->StartCoroutine(ApiService::FetchAllRoutine(api, Count(reply), Error()));
    ASSERT_TRUE(PumpUntil([&] { return Calls() > 0; }));
    EXPECT_EQ(successes, 1);
    ASSERT_EQ(reply.entries.size(), 2u);
    EXPECT_EQ(reply.entries[0].itemKey, "k");
    EXPECT_EQ(reply.entries[0].goal, 10);
    EXPECT_EQ(reply.entries[1].status, 1);
    EXPECT_EQ(Received(std::string(texts::kRegistryListPath))[0]["method"], "GET");
}

TEST_F(ApiCollectionRequests, FetchByIdSendsTheIdAndLogsTheReply) {
    Script(std::string(texts::kRegistryClaimPath), 200,
           R"({"success":true,"message":"claimed","entry":{"id":7,"claimed":1}})");
    RegistryEntryReply reply;
    caller->StartCoroutine(ApiService::FetchByIdRoutine(api, 7, Count(reply), Error()));
    ASSERT_TRUE(PumpUntil([&] { return Calls() > 0; }));
    ASSERT_TRUE(reply.entry.has_value());
    EXPECT_EQ(reply.entry->claimed, 1);
    EXPECT_EQ(Received(std::string(texts::kRegistryClaimPath))[0]["body"], R"({"id":7})");
    EXPECT_TRUE(log.Contains(testing_support::PatternLead(texts::kRegistryClaimReply)));
}

TEST_F(ApiCollectionRequests, FailuresCallTheErrorCallbackOnceWithALoggedPrefix) {
    Script(std::string(texts::kRegistryListPath), 500, "nope");
    RegistryListReply reply;
    caller->StartCoroutine(ApiService::FetchAllRoutine(api, Count(reply), Error()));
    ASSERT_TRUE(PumpUntil([&] { return Calls() > 0; }));
    PumpFor(100ms);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(log.Contains(FormatText(texts::kRegistryListFailed, {error})));

    // No client: the fixed text, at once.
    caller->StartCoroutine(ApiService::FetchAllRoutine(nullptr, Count(reply), Error()));
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(error, texts::kNoClient);
}

TEST_F(ApiCollectionRequests, CollectionRoutinesUseTheRequestNumberAndTheEquipBody) {
    Script(FormatText(texts::kCollectionLoadPath, {"3"}), 200,
           R"({"success":true,"ownedItems":[{"id":70,"name":"x","bonus":2.5}],"slots":{"slot6":70}})");
    Script(std::string(texts::kCollectionEquipPath), 200, R"({"success":true,"message":"ok"})");
    CollectionResponse loaded;
    EquipResponse equipped;
    caller->StartCoroutine(ApiService::CollectionGridLoadRoutine(3, Count(loaded), Error()));
    caller->StartCoroutine(ApiService::CollectionGridRoutine(6, 70, Count(equipped), Error()));
    ASSERT_TRUE(PumpUntil([&] { return Calls() == 2; }));
    EXPECT_EQ(successes, 2);
    ASSERT_EQ(loaded.ownedItems.size(), 1u);
    EXPECT_EQ(loaded.ownedItems[0].bonus, 2.5f);
    EXPECT_EQ(loaded.slots.Get(6), 70);
    EXPECT_FALSE(loaded.currentItem.has_value());
    EXPECT_EQ(equipped.message, "ok");
    EXPECT_EQ(Received(std::string(texts::kCollectionEquipPath))[0]["body"], R"({"slotType":6,"itemId":70})");
}

TEST_F(ApiCollectionRequests, AnAnswerAfterTheCallerStoppedIsDropped) {
    Script(std::string(texts::kRegistryListPath), 200, R"({"success":true})", 200);
    RegistryListReply reply;
    Coroutine running = caller->StartCoroutine(ApiService::FetchAllRoutine(api, Count(reply), Error()));
    Step();
    caller->StopCoroutine(running);
    ASSERT_TRUE(PumpUntil([&] { return Received(std::string(texts::kRegistryListPath)).size() == 1; }));
    PumpFor(400ms);
    EXPECT_EQ(Calls(), 0);
}

TEST_F(ApiCollectionRequests, AClientRemovedMidRequestEndsInTheErrorCallback) {
    Script(std::string(texts::kRegistryListPath), 200, R"({"success":true})", 300);
    RegistryListReply reply;
    caller->StartCoroutine(ApiService::FetchAllRoutine(api, Count(reply), Error()));
    ASSERT_TRUE(PumpUntil([&] { return Received(std::string(texts::kRegistryListPath)).size() == 1; }));
    Object::Destroy(api->gameObject());
    ASSERT_TRUE(PumpUntil([&] { return Calls() > 0; }));
    PumpFor(400ms);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(error, texts::kEndedUnanswered);
}

}  // namespace
