// The empty payload and the player summary's picture address.
#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <unordered_set>

#include "core/CoreTexts.h"
#include "engine/json/Json.h"
#include "support/EngineTest.h"
#include "ui/records/EmptyPayload.h"
#include "ui/records/PlayerSummary.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// These tests pin two small UI records. The empty payload has no state, so equality, hash, JSON
// and text must come out the same for any two instances. The player summary starts from the
// default picture name and has no address until BuildEscaped joins the prefix and the escaped
// name. Changing pictureRef therefore needs another BuildEscaped call before the address is read.
TEST(EmptyPayloadRecord, AllInstancesAreEqualHashToZeroAndWriteAnEmptyObject) {
    EmptyPayload a, b;
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.Equals(std::any(b)));
    EXPECT_FALSE(a.Equals(std::any()));  // none
    // Holding the same text as ToString is not enough: equality goes by the type inside the any,
    // so a string and an int both compare unequal.
    EXPECT_FALSE(a.Equals(std::any(std::string(texts::kEmptyPayloadText))));
    EXPECT_FALSE(a.Equals(std::any(0)));
    EXPECT_EQ(a.GetHashCode(), 0u);
    EXPECT_EQ(std::hash<EmptyPayload>{}(b), 0u);
    // The set collapses to one element because the hashes match and the equality test then agrees.
    std::unordered_set<EmptyPayload> set{a, b};
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ(Dump(Json(a)), "{}");
    EXPECT_EQ(a.ToString(), texts::kEmptyPayloadText);
    std::ostringstream out;
    out << a;
    EXPECT_EQ(out.str(), texts::kEmptyPayloadText);
}

class Summary : public testing_support::EngineTest {};

TEST_F(Summary, TheAddressIsThePrefixAndTheNameAsOneEscapedPathSegment) {
    struct Case {
        std::string name;
        std::string escaped;
    };
    // A space is %20, not the form escaping's '+', which a picture host reads as a '+' in a path; path,
    // query and fragment characters cannot leave the segment.
    for (const Case& c :
         {Case{"my avatar", "my%20avatar"}, Case{"a+b", "a%2Bb"},
          Case{"../../admin?x=1#y", "..%2F..%2Fadmin%3Fx%3D1%23y"}, Case{"50%", "50%25"},
          Case{"plain-name_1.png", "plain-name_1.png"}, Case{"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"}}) {
        // The last case is UTF-8 and is escaped byte by byte: C3 A9 becomes %C3%A9. A percent sign
        // is escaped too, so 50% gives 50%25 and cannot be read as the start of another escape.
        PlayerSummary summary;
        summary.pictureRef = c.name;
        summary.BuildEscaped();
        ASSERT_TRUE(summary.pictureAddress.has_value()) << c.name;
        EXPECT_EQ(*summary.pictureAddress, std::string(texts::kPlayerPicturePrefix) + c.escaped);
    }
}

TEST_F(Summary, AFreshSummaryAddressesTheDefaultPicture) {
    PlayerSummary summary;
    EXPECT_EQ(summary.pictureRef, core_texts::kDefaultPictureRef);
    EXPECT_FALSE(summary.pictureAddress.has_value());
    summary.BuildEscaped();
    EXPECT_EQ(*summary.pictureAddress,
              std::string(texts::kPlayerPicturePrefix) + std::string(core_texts::kDefaultPictureRef));
}

TEST_F(Summary, AnEmptyPictureNameLeavesNoAddress) {
    PlayerSummary summary;
    summary.pictureRef = "first";
    // An address is built first, so the second call has something to remove; an empty name must
    // clear the old address rather than keep it, and it logs no error.
    summary.BuildEscaped();
    summary.pictureRef.clear();
    summary.BuildEscaped();
    EXPECT_FALSE(summary.pictureAddress.has_value());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Summary, ListRepliesReadTheSummaryButNeverAnAddress) {
    PlayerSummary summary;
    // The reply carries a pictureAddress on purpose: reading must succeed while ignoring it,
    // because the address is derived locally.
    const auto read = FromJson(
        Parse(R"({"playerId": 4, "playerName": "Ann", "level": 7, "rank": 2, "pictureAddress": "x"})"),
        summary);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(summary.playerId, 4);
    EXPECT_EQ(summary.playerName, "Ann");
    EXPECT_EQ(summary.level, 7);
    EXPECT_EQ(summary.pictureRef, core_texts::kDefaultPictureRef);  // absent: the default stays
    EXPECT_FALSE(summary.pictureAddress.has_value());
    EXPECT_FALSE(Json(summary).contains("pictureAddress"));
}

}  // namespace
