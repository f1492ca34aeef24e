/*
 * Checks how named counters are changed and shown: AddToCounter takes a key, a value by reference
 * and a delta, clamps the sum between zero and the largest int, and writes it to the label array
 * belonging to that key. A second group of tests covers the record behind the counters, where a
 * key leads to a field through CounterField, and CounterValue picks the stored field or the
 * caller's local value. The stored record is static, so the test that sets it also resets it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "engine/object/GameObject.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace mossgrove;
namespace keys = core_texts;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// No counter ever shows as "-", so a label that still reads this was not written, even when the
// new value equals the old one.
const std::string kUntouched = "-";

// A controller whose fourteen label arrays each hold one label showing "-" and one null entry.
class Counters : public testing_support::EngineTest {
protected:
    Counters() {
        controller = GameObject::Create("controller")->AddComponent<OnlineGameController>();
        for (int n = 1; n <= OnlineGameController::kCounterLabelArrays; ++n) {
            auto* label = GameObject::CreateUI("label " + std::to_string(n))->AddComponent<TextMeshProUGUI>();
            label->SetText(kUntouched);
            controller->CounterLabels(n)->emplace_back(label);
            // The null entry makes each refresh walk over a missing label as well; code that used
            // entries unchecked would fail here.
            controller->CounterLabels(n)->emplace_back(nullptr);
            labels.push_back(label);
        }
        log.Clear();
    }

    // The texts of the fourteen arrays' labels, array 1 first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const TextMeshProUGUI* label : labels) texts.push_back(label->text());
        return texts;
    }
    // Every label untouched except array `array`, which shows `text`.
    static std::vector<std::string> OnlyArray(int array, const std::string& text) {
        // Array numbers start at 1 and the vector at 0: OnlyArray(12, "15") puts "15" at index 11.
        // Array 0 means that no label changes.
        std::vector<std::string> texts(OnlineGameController::kCounterLabelArrays, kUntouched);
        if (array > 0) texts[array - 1] = text;
        return texts;
    }

    OnlineGameController* controller = nullptr;
    std::vector<TextMeshProUGUI*> labels;
};

// One row of the table: the value before, what is added, the value after, and the label array that
// must show it.
struct CounterCase {
    const char* name;
    std::string_view key;
    int start;
    int delta;
    int expected;
    int labelArray;  // 0: no label changes
};

TEST_F(Counters, EachKeyUpdatesItsValueAndOnlyTheLabelsOfItsArray) {
    // The expected value is start plus delta held within zero and kMax: 3 - 10 gives 0, and kMax -
    // 1 + 5 gives kMax where a plain int sum would overflow. Keys 9, 10 and 11 all write to array
    // 12, and keys 12 and 13 to arrays 13 and 14.
    const CounterCase cases[] = {
        {"counter 1 spent", keys::kNamedCounterKey1, 5, -1, 4, 1},
        {"counter 2", keys::kNamedCounterKey2, 0, 3, 3, 2},
        {"counter 3", keys::kNamedCounterKey3, 1, 1, 2, 3},
        {"counter 4", keys::kNamedCounterKey4, 1, 1, 2, 4},
        {"counter 5", keys::kNamedCounterKey5, 1, 1, 2, 5},
        {"counter 6", keys::kNamedCounterKey6, 1, 1, 2, 6},
        {"counter 7 below zero", keys::kNamedCounterKey7, 3, -10, 0, 7},
        {"counter 8", keys::kNamedCounterKey8, 1, 1, 2, 8},
        {"balance", keys::kNamedCounterKey9, 10, 5, 15, 12},
        {"balance by the list screen", keys::kNamedCounterKey10, 10, 5, 15, 12},
        {"board's local value", keys::kNamedCounterKey11, 10, -4, 6, 12},
        {"counter 12", keys::kNamedCounterKey12, 2, -1, 1, 13},
        {"counter 13", keys::kNamedCounterKey13, 2, -1, 1, 14},
        {"overflow saturates", keys::kNamedCounterKey9, kMax - 1, 5, kMax, 12},
        {"two maxima saturate", keys::kNamedCounterKey9, kMax, kMax, kMax, 12},
        {"the lowest delta stops at zero", keys::kNamedCounterKey9, 0, kMin, 0, 12},
        {"a negative start is lifted to zero", keys::kNamedCounterKey1, -5, 2, 0, 1},
        {"adding 0 still refreshes", keys::kNamedCounterKey2, 7, 0, 7, 2},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one set of labels, so the texts of the row before must go or they would
        // show up as wrong changes.
        for (TextMeshProUGUI* label : labels) label->SetText(kUntouched);
        log.Clear();
        int value = c.start;
        controller->AddToCounter(c.key, value, c.delta);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(Shown(), OnlyArray(c.labelArray, std::to_string(c.expected)));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries(LogLevel::Info).size(), 1u);
        EXPECT_TRUE(log.Contains(std::string(c.key)));
    }
}

// The two profile keys count as unknown here, like "gems". The value is still clamped, 3 - 8
// giving 0, and only the labels are left alone.
TEST_F(Counters, AnUnknownKeyStillClampsTheValueChangesNoLabelAndWarnsOnce) {
    for (std::string_view key : {std::string_view("gems"), keys::kProfileCounterKey1, keys::kProfileCounterKey2}) {
        SCOPED_TRACE(std::string(key));
        log.Clear();
        int value = 3;
        controller->AddToCounter(key, value, -8);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(Shown(), OnlyArray(0, ""));
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    }
}

TEST_F(Counters, AnEmptyKeyChangesNothingAndLogsNothing) {
    int value = 3;
    controller->AddToCounter("", value, 5);
    // An empty key returns before the sum: the value stays 3 and does not become 8.
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Shown(), OnlyArray(0, ""));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Counters, SetCounterLabelsWritesEveryLabelOfTheArrayAndIgnoresANullArray) {
    OnlineGameController::SetCounterLabels(controller->CounterLabels(9), 42);
    OnlineGameController::SetCounterLabels(nullptr, 7);
    EXPECT_EQ(Shown(), OnlyArray(9, "42"));
    // Valid array numbers run from 1 to 14. Those on either side give null, which SetCounterLabels
    // accepts as the call above shows.
    EXPECT_EQ(controller->CounterLabels(0), nullptr);
    EXPECT_EQ(controller->CounterLabels(15), nullptr);
}

// The record the screens pass from: every key has its own field except the two that share the balance and
// the board's key, which has none; the texts are distinct.
TEST_F(Counters, TheKeysAddressTheFieldsOfTheOneCounterRecord) {
    PlayerCounters record;
    std::set<std::string_view> texts;
    // Addresses are collected, so two keys that lead to the same field count once; a key without a
    // field gives null and is not added.
    std::set<const int*> fields;
    for (const NamedCounter& counter : kNamedCounters) {
        texts.insert(counter.key);
        if (int* field = CounterField(record, counter.key)) fields.insert(field);
    }
    texts.insert(keys::kProfileCounterKey1);
    texts.insert(keys::kProfileCounterKey2);
    // Thirteen named counters and two profile keys make 15; two keys with the same text would
    // bring the number down.
    EXPECT_EQ(texts.size(), 15u);
    EXPECT_EQ(fields.size(), 11u);  // thirteen keys, less the balance's second key and the board's
    EXPECT_EQ(CounterField(record, keys::kNamedCounterKey9), &record.balance);
    EXPECT_EQ(CounterField(record, keys::kNamedCounterKey10), &record.balance);
    EXPECT_EQ(CounterField(record, keys::kNamedCounterKey11), nullptr);
    EXPECT_EQ(CounterField(record, keys::kNamedCounterKey7), &record.quantityCount);
    EXPECT_EQ(CounterField(record, keys::kProfileCounterKey1), nullptr);
}

TEST_F(Counters, CounterValueIsTheStoredFieldOnceAProfileIsApplied) {
    int local = 9;
    PlayerStore::prices.reset();
    // Addresses are compared, because CounterValue returns a reference and callers change the
    // counter through it. With no record applied that is the caller's own variable.
    EXPECT_EQ(&OnlineGameController::CounterValue(keys::kNamedCounterKey9, local), &local);
    PlayerStore::prices = std::make_shared<PlayerCounters>();
    EXPECT_EQ(&OnlineGameController::CounterValue(keys::kNamedCounterKey9, local), &PlayerStore::prices->balance);
    EXPECT_EQ(&OnlineGameController::CounterValue(keys::kNamedCounterKey11, local), &local);
    EXPECT_EQ(&OnlineGameController::CounterValue("gems", local), &local);
    // The record is static and would otherwise reach the tests that run after this one.
    PlayerStore::prices.reset();
    // Text with a thousands separator does not read as 1 or 1000 but gives 0.
    EXPECT_EQ(OnlineGameController::ParseCounterText("1,000"), 0);
    EXPECT_EQ(OnlineGameController::ParseCounterText("1000"), 1000);
}

}  // namespace
