// Choosing a region on the shipped profile form hides the profile row and tells the real-time server.
#include <gtest/gtest.h>

#include <string>

#include "api/ApiTexts.h"
#include "api/forms/SignUpForm.h"
#include "engine/object/GameObject.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Dropdown.h"
#include "match/MatchTexts.h"
#include "match/ServerRecordListView.h"
#include "support/SocketManagerFixture.h"

using namespace engine;
using namespace mossgrove;
using engine::test::PeerJson;

namespace {

class SignUpFormRowTest : public testing_support::SocketManagerTest {};

TEST_F(SignUpFormRowTest, TheRegionEntryHidesTheProfileRowAndReportsItsKey) {
    ASSERT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
    GameObject::Create("rows")->AddComponent<ServerRecordListView>();
    auto* form = Instantiate(Resources::Load<GameObject>("prefabs/SignUpForm"), nullptr)->GetComponent<SignUpForm>();
    form->gameObject()->SetActive(true);
    ConnectSocket();
    form->optionDropdown->SetValue(2);  // the prefab wires the choice to the third entry's focus
    const std::string event(match_texts::kEvtHideRow);
    ASSERT_TRUE(WaitReceived(event, 1));
    EXPECT_EQ(Received(event)[0],
              PeerJson::array({{{match_texts::kRowKeyMember, api_texts::kSignUpHiddenRowKey}}}));
}

}  // namespace
