// The shipped profile form against the HTTP side of the test peer: what it checks, the exact parts it posts, the
// picture cap, the reply it stores, and that the password is nowhere once the request has ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "api/forms/SignUpForm.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/ApiPeerTest.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;
namespace texts = mossgrove::api_texts;
namespace fs = std::filesystem;

namespace {

// Drives the profile form from the shipped prefab and checks what reaches the test peer, the
// player store, the preferences and the log. A test scripts the peer's reply, fills the entries
// through Enter, then calls SubmitAndWait when a post is expected or SubmitExpectingNothingSent
// when the form should refuse. The end of a post is read from the log: Outcomes counts reply and
// failure lines, and the wait ends when that count grows. The peer keeps its request list until
// /http/reset, so a test that expects nothing after an earlier post resets it first.
constexpr const char* kPassword = "lantern-Moss-42";
const std::string kPath(texts::kSignUpPath);
const std::string kNameField(session_texts::kFormSignIn.firstField);
const std::string kSecondField(session_texts::kFormSignIn.secondField);
const std::string kOptionField(texts::kSignUpOptionField);
const std::string kPictureField(texts::kSignUpPictureField);

std::string Joined(std::initializer_list<std::string_view> lines) {
    std::string joined;
    for (std::string_view line : lines) {
        if (!joined.empty()) joined += texts::kSignUpErrorSeparator;
        joined += line;
    }
    return joined;
}

class SignUpFormTest : public testing_support::ApiPeerTest {
protected:
    // Opens the assets and a preferences folder of its own, then brings up one instance of the
    // form. EXPECT does not stop a constructor, so a prefab that fails to load returns early and
    // leaves form null.
    SignUpFormTest() {
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        EXPECT_TRUE(PlayerPrefs::Open(data.path() / "prefs"));
        auto* prefab = Resources::Load<GameObject>("prefabs/SignUpForm");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return;
        GameObject* panel = Instantiate(prefab, nullptr);
        form = panel->GetComponent<SignUpForm>();
        form->apiService = api;
        panel->SetActive(true);
        Step();
    }
    // A destructor's body runs before the members are destroyed, so the preferences close while
    // data, which holds their folder, is still alive.
    ~SignUpFormTest() override { PlayerPrefs::Close(); }

    // Sets both texts directly and picks the region by its shown text through Prefill. Prefill
    // sets the name too, so it is handed what the input already holds. A region that is not in the
    // dropdown leaves the earlier choice selected.
    void Enter(std::string name, std::string second, std::string_view optionText) {
        form->nameInput->SetText(std::move(name));
        form->secondInput->SetText(std::move(second));
        form->Prefill(form->nameInput->text(), optionText);
    }
    std::string WritePicture(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
        fs::path file = data.path() / fileName;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    void ScriptReply(const PeerJson& reply, int status = 200) { Script(kPath, status, reply.dump()); }
    // The replies and failures the form has handled so far.
    std::size_t Outcomes() const {
        std::size_t count = 0;
        // Matches the fixed start of each log pattern, since what fills the {} differs between
        // posts. Failed posts count as well, so a wait on this also ends for a 500 reply.
        for (const LogEntry& entry : log.Entries())
            if (entry.text.find(Stem(texts::kSignUpReply)) != std::string::npos ||
                entry.text.find(Stem(texts::kSignUpPostFailed)) != std::string::npos)
                ++count;
        return count;
    }
    // Keeps the part of a pattern before its first {}. Without one, find gives npos and substr
    // returns the whole pattern.
    static std::string Stem(std::string_view pattern) { return std::string(pattern.substr(0, pattern.find("{}"))); }
    // Clicks the shipped submit button and runs frames until the form has handled the peer's answer.
    void SubmitAndWait() {
        // Taken before the click, so an outcome logged during the click still counts as new, and
        // one test can submit repeatedly.
        const std::size_t before = Outcomes();
        form->submitButton->onClick.Invoke();
        ASSERT_TRUE(PumpUntil([&] { return Outcomes() > before; }));
    }
    // Runs frames for 100 ms, time for a post started by the click to arrive, then checks the
    // peer's list. An earlier post to the same path would fail this check, hence the resets in the
    // tests that submit twice.
    void SubmitExpectingNothingSent() {
        form->submitButton->onClick.Invoke();
        PumpFor(std::chrono::milliseconds(100));
        EXPECT_TRUE(Received(kPath).empty());
    }
    // Each post to the form path as the peer parsed it: {contentType, parts}.
    PeerJson Posts() const { return peer->Post("/http/form-parts", {{"path", "/" + kPath}}); }
    static PeerJson Part(std::string name, std::string text) {
        return {{"name", std::move(name)}, {"filename", nullptr},
                {"contentType", "text/plain; charset=utf-8"}, {"text", std::move(text)}};
    }
    static PeerJson WithoutBytes(PeerJson parts) {
        for (auto& part : parts) part.erase("bodyBase64");
        return parts;
    }

    // Call it after a request has ended: that is when the form empties the password entry. The
    // preferences are searched file by file as raw bytes.
    void ExpectPasswordNowhere() {
        EXPECT_FALSE(log.Contains(kPassword));
        EXPECT_TRUE(form->secondInput->text().empty());
        for (const auto& file : fs::recursive_directory_iterator(PlayerPrefs::Folder())) {
            std::ifstream in(file.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(bytes.find(kPassword), std::string::npos) << file.path();
        }
    }

    testing_support::TempFolder data{"ternwick-signup"};
    SignUpForm* form = nullptr;
};

TEST_F(SignUpFormTest, WithAPictureEveryEntryIsOnePartInOrderAndThePictureGoesAsSent) {
    // Holds a NUL, a CR LF pair, a byte that is not valid UTF-8, and two dashes as in a multipart
    // boundary line. Treating the picture as text could cut or change it.
    const std::vector<std::uint8_t> picture = {0x89, 'P', 'N', 'G', 0, '\r', '\n', 0xFF, '-', '-'};
    form->picturePath = WritePicture("me.PNG", picture);
    // The reply's name differs from the entered one, so the checks below show which is stored: the
    // entered name, trimmed, but the reply's picture address.
    ScriptReply({{"success", true}, {"profile", {{"name", "Rowan"}, {"pictureAddress", "pictures/rowan.png"}}}});
    Enter("  Rowan Ashe ", kPassword, "Fern Hollow");
    SubmitAndWait();

    PeerJson posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    PeerJson parts = posts[0]["parts"];
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[3]["bodyBase64"], "iVBORwANCv8tLQ==");  // the bytes above, NUL, CR LF and dashes as they were
    // The picture was compared through its base64 form above; its text reading goes because the
    // expected part has none.
    parts[3].erase("text");
    EXPECT_EQ(WithoutBytes(parts),
              (PeerJson{Part(kNameField, "Rowan Ashe"), Part(kSecondField, kPassword), Part(kOptionField, "fernhollow"),
                        {{"name", kPictureField}, {"filename", "me.PNG"}, {"contentType", texts::kSignUpPngType}}}));

    EXPECT_EQ(PlayerStore::playerName, "Rowan Ashe");
    EXPECT_EQ(PlayerStore::profileText, "fernhollow");
    EXPECT_EQ(PlayerStore::pictureRef, "pictures/rowan.png");
    EXPECT_EQ(PlayerPrefs::GetString(core_texts::kKeyPlayerName), "Rowan Ashe");
    EXPECT_EQ(PlayerPrefs::GetString(core_texts::kKeyProfileText), "fernhollow");
    EXPECT_EQ(PlayerPrefs::GetString(core_texts::kKeyPictureRef), "pictures/rowan.png");
    EXPECT_FALSE(form->errorText->gameObject()->activeSelf());
    ExpectPasswordNowhere();
}

TEST_F(SignUpFormTest, PictureTypeFollowsTheExtensionAndAMissingFileSendsWithoutOne) {
    ScriptReply({{"success", true}});
    form->picturePath = WritePicture("me.jpeg", {1, 2, 3});
    Enter("Rowan Ashe", "", "Hartwood");
    SubmitAndWait();
    form->picturePath = (data.path() / "gone.png").string();
    Enter("Rowan Ashe", "", "Hartwood");
    SubmitAndWait();

    PeerJson posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    // Three parts and not four: the empty password has no part, so the picture is at index 2.
    ASSERT_EQ(posts[0]["parts"].size(), 3u);
    EXPECT_EQ(posts[0]["parts"][2]["contentType"], texts::kSignUpOtherPictureType);
    // Without a picture the form goes url-encoded, the empty password left out.
    EXPECT_EQ(posts[1]["contentType"], "application/x-www-form-urlencoded");
    EXPECT_EQ(Received(kPath)[1]["body"], kNameField + "=Rowan+Ashe&" + kOptionField + "=hartwood");
    EXPECT_TRUE(log.Contains(FormatText(texts::kSignUpPictureMissing, {form->picturePath})));
}

// An empty name is no error, unlike a short one. It is left out of the post and does not overwrite
// the stored name.
TEST_F(SignUpFormTest, EmptyNameAndPasswordAreLeftOutAndOnlyTheRegionGoes) {
    ScriptReply({{"success", true}});
    PlayerStore::playerName = "Kept";
    Enter("", "", "Willowmere");
    SubmitAndWait();
    EXPECT_EQ(Received(kPath)[0]["body"], kOptionField + "=willowmere");
    EXPECT_EQ(PlayerStore::playerName, "Kept");
}

TEST_F(SignUpFormTest, APictureAtTheCapGoesAndOneByteMoreIsRefusedBeforeSending) {
    ScriptReply({{"success", true}});
    form->picturePath = WritePicture("big.png", std::vector<std::uint8_t>(texts::kSignUpMaxPictureBytes, 7));
    Enter("Rowan Ashe", kPassword, "Hartwood");
    SubmitAndWait();
    ASSERT_EQ(Posts()[0]["parts"].size(), 4u);

    // Removes the first post from the peer's list, which SubmitExpectingNothingSent would
    // otherwise find.
    peer->Post("/http/reset");
    ScriptReply({{"success", true}});
    form->picturePath = WritePicture("big.png", std::vector<std::uint8_t>(texts::kSignUpMaxPictureBytes + 1, 7));
    // The password entry was emptied when the first request ended, so the entries are filled
    // again.
    Enter("Rowan Ashe", kPassword, "Hartwood");
    SubmitExpectingNothingSent();
    EXPECT_EQ(form->errorText->text(), texts::kSignUpPictureTooLarge);
    EXPECT_TRUE(form->errorText->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains(kPassword));
}

// The cases put the limits at five characters for a name and eight for a password. When both are
// too short, both errors are shown, the name's first.
TEST_F(SignUpFormTest, EntriesAreCheckedAtTheirEdgesInCharacters) {
    struct Case {
        const char* name;
        const char* second;
        const char* option;
        std::string shown;  // empty: sent
    };
    const std::string shortName(texts::kSignUpNameTooShort), shortSecond(texts::kSignUpSecondTooShort);
    // Why characters and not bytes: in UTF-8 the four characters of Åsaö take six bytes, so a byte
    // count would let it pass the limit of five.
    const std::vector<Case> cases = {
        {"Rowan", "12345678", "Hartwood", ""},
        {"Rowa", "12345678", "Hartwood", shortName},
        {"  Row  ", "12345678", "Hartwood", shortName},  // trimmed first
        {"Åsa Ö", "12345678", "Hartwood", ""},           // five characters, more bytes
        {"Åsaö", "12345678", "Hartwood", shortName},
        {"Rowan", "1234567", "Hartwood", shortSecond},
        {"Rowa", "1234567", "Hartwood", Joined({shortName, shortSecond})},
        {"Rowan", "12345678", "Atlantis", std::string(texts::kSignUpOptionMissing)},
    };
    ScriptReply({{"success", true}});
    // Adds an entry the form has no key for. Without it Prefill would keep Hartwood selected and
    // the last case would be sent.
    form->optionDropdown->AddOptions(std::vector<std::string>{"Atlantis"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.second + " / " + c.option);
        peer->Post("/http/reset");
        ScriptReply({{"success", true}});
        Enter(c.name, c.second, c.option);
        if (c.shown.empty()) {
            SubmitAndWait();
            EXPECT_EQ(Received(kPath).size(), 1u);
        } else {
            SubmitExpectingNothingSent();
            EXPECT_EQ(form->errorText->text(), c.shown);
        }
    }
}

// HARTWOOD in the list admits the key hartwood. Ashvale is not in the list and gets the
// not-allowed error, where an entry without a key gets the missing-option one.
TEST_F(SignUpFormTest, AllowedRegionKeysMatchIgnoringCaseAndOthersAreRefused) {
    ScriptReply({{"success", true}});
    form->allowedOptionKeys = {"HARTWOOD"};
    Enter("Rowan", "", "Hartwood");
    SubmitAndWait();
    EXPECT_EQ(Received(kPath).size(), 1u);

    peer->Post("/http/reset");
    Enter("Rowan", "", "Ashvale");
    SubmitExpectingNothingSent();
    EXPECT_EQ(form->errorText->text(), texts::kSignUpOptionNotAllowed);
}

// Errors are searched for known fragments: NAME_TAKEN inside a longer sentence becomes its shown
// text, while an error that matches none appears as it came. The message is passed over because
// there are errors to list.
TEST_F(SignUpFormTest, ARefusalListsTheMappedErrorsAndIgnoresItsMessage) {
    ScriptReply({{"success", false},
                 {"message", "server says no"},
                 {"errors", {"Refused: NAME_TAKEN by another player", "something new"}}});
    PlayerStore::playerName = "Before";
    Enter("Rowan Ashe", kPassword, "Hartwood");
    SubmitAndWait();
    EXPECT_EQ(form->errorText->text(), Joined({texts::kSignUpErrorFragments[0].shown, "something new"}));
    EXPECT_TRUE(form->errorText->gameObject()->activeSelf());
    EXPECT_EQ(PlayerStore::playerName, "Before");
    EXPECT_FALSE(PlayerPrefs::HasKey(core_texts::kKeyPlayerName));
    ExpectPasswordNowhere();
}

// Without an errors list the message is used, matched against a fragment table separate from the
// one for errors.
TEST_F(SignUpFormTest, ARefusalWithOnlyAMessageShowsItThroughItsFragments) {
    ScriptReply({{"success", false}, {"message", "Internal SERVER_ERROR 17"}});
    Enter("Rowan Ashe", kPassword, "Hartwood");
    SubmitAndWait();
    EXPECT_EQ(form->errorText->text(), texts::kSignUpMessageFragments[1].shown);
    ExpectPasswordNowhere();
}

// A 500 reply is the other way a request ends, and the password must be forgotten on that path
// too.
TEST_F(SignUpFormTest, AFailedPostIsLoggedAndStillForgetsThePassword) {
    ScriptReply({{"error", "boom"}}, 500);
    Enter("Rowan Ashe", kPassword, "Hartwood");
    SubmitAndWait();
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(core_texts::kKeyPlayerName));
    ExpectPasswordNowhere();
}

TEST_F(SignUpFormTest, SelectingAnEntryWidensItsFrameAndMarksItAlone) {
    // Gathers the three signs of focus for one entry. Index 0 is the name, 1 the password and 2
    // the region.
    auto frameState = [&](std::size_t i) {
        return std::tuple(form->fieldFrames[i]->sizeDelta().x, form->fieldBackgrounds[i]->color() == form->focusColour,
                          form->fieldMarkers[i]->activeSelf());
    };
    using State = std::tuple<float, bool, bool>;
    const State focused{texts::kSignUpFocusedWidth, true, true}, normal{texts::kSignUpNormalWidth, false, false};
    form->nameInput->Select();  // the prefab wires the entry's select event to the form
    EXPECT_EQ((std::vector<State>{frameState(0), frameState(1), frameState(2)}),
              (std::vector<State>{focused, normal, normal}));
    form->secondInput->Select();
    EXPECT_EQ((std::vector<State>{frameState(0), frameState(1), frameState(2)}),
              (std::vector<State>{normal, focused, normal}));
    form->optionDropdown->SetValue(3);
    EXPECT_EQ((std::vector<State>{frameState(0), frameState(1), frameState(2)}),
              (std::vector<State>{normal, normal, focused}));
}

// A region found by its text is selected and shown in the caption; for an unknown one the earlier
// choice stays and the name is logged.
TEST_F(SignUpFormTest, PrefillSelectsTheNamedRegionAndKeepsTheChoiceForAnUnknownOne) {
    form->Prefill("Rowan", "Larkspur");
    EXPECT_EQ(form->nameInput->text(), "Rowan");
    EXPECT_EQ(form->optionDropdown->options()[form->optionDropdown->value()].text, "Larkspur");
    EXPECT_EQ(form->optionDropdown->captionText()->text(), "Larkspur");
    form->Prefill("Rowan", "Atlantis");
    EXPECT_EQ(form->optionDropdown->options()[form->optionDropdown->value()].text, "Larkspur");
    EXPECT_TRUE(log.Contains(FormatText(texts::kSignUpNoOption, {"Atlantis"})));
    // The profile's region is not the player's pick: the region entry is not focused (a pick would also
    // tell the server to hide its row).
    EXPECT_EQ(form->fieldFrames[2]->sizeDelta().x, texts::kSignUpNormalWidth);
    EXPECT_FALSE(form->fieldMarkers[2]->activeSelf());
}

// OpenPanel takes one hold on the overlay and starts the panel at scale zero. HidePanel gives the
// hold back, so the count goes from 1 to 0.
TEST_F(SignUpFormTest, OpeningPopsThePanelInOverTheOverlayAndClosingReleasesIt) {
    auto* overlay = GameObject::Create("overlay")->AddComponent<LoadingOverlay>();
    form->loadingOverlay = overlay;
    // The fixture has already activated the panel, so it is hidden first to give OpenPanel
    // something to open.
    form->HidePanel();
    form->OpenPanel();
    EXPECT_TRUE(form->panel->activeSelf());
    EXPECT_EQ(form->panel->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(overlay->PrimaryCount(), 1u);
    // Sixty frames of 1/60 s make one second, past the 0.49 s the pop-in takes.
    Steps(60);  // 0.7 x 0.7 s
    EXPECT_EQ(form->panel->transform()->localScale(), Vector3::one());
    form->HidePanel();
    EXPECT_FALSE(form->panel->activeSelf());
    EXPECT_EQ(overlay->PrimaryCount(), 0u);
}

}  // namespace
