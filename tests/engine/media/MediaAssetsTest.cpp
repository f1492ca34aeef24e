/*
 * Tests how Resources turns files in the mounted fixture directory into textures, sprites and
 * audio clips, and how scene files refer to them. Loads go by name and type, and the tests compare
 * the objects returned and the log. The last test builds a scene from JSON and writes it out
 * again, to show that an asset reference survives the round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/serial/ObjectFile.h"
#include "engine/serial/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class MediaAssets : public testing_support::EngineTest {
protected:
    // Mounts the directory above "resources". Names are relative to that folder and have no
    // extension: resources/sprites/corners.png is loaded as "sprites/corners".
    MediaAssets() { Resources::Mount(std::string(TERNWICK_TEST_FIXTURES_DIR) + "/media/assets"); }
};

TEST_F(MediaAssets, AnImageGivesATextureAndAWholeSpriteUnderOneName) {
    // The sprite is asked for first, and the texture loaded by name afterwards must be the very
    // one the sprite uses.
    auto* sprite = Resources::Load<Sprite>("sprites/corners");
    auto* texture = Resources::Load<Texture2D>("sprites/corners");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 2));
    // The centre of the 4 x 2 rectangle, in pixels.
    EXPECT_EQ(sprite->pivot(), Vector2(2, 1));
    EXPECT_EQ(sprite->GetName(), "corners");
    EXPECT_EQ(texture->GetName(), "corners");
    EXPECT_EQ(Resources::NameOf(sprite), "sprites/corners");
    EXPECT_EQ(Resources::Load<Sprite>("sprites/corners"), sprite);  // loaded once

    auto* photo = Resources::Load<Sprite>("photos/halves");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->rect(), Rect(0, 0, 16, 8));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MediaAssets, ClipsComeFromTheirLengthDescriptor) {
    auto* clip = Resources::Load<AudioClip>("sounds/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), "click");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST_F(MediaAssets, MissingOrOtherKindsGiveNullQuietlyAndBadFilesOnceLoudly) {
    EXPECT_EQ(Resources::Load<Sprite>("sprites/nothing"), nullptr);
    // The name exists but belongs to another kind of asset, which counts as not found and is not
    // an error.
    EXPECT_EQ(Resources::Load<Texture2D>("sounds/click"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("sprites/corners"), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(Resources::Load<Sprite>("sprites/broken"), nullptr);
    EXPECT_TRUE(log.Contains("not a PNG or JPEG"));
    // One error for the whole failed load, although the sprite depends on the texture.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.clip"));
    EXPECT_EQ(log.Errors().size(), 2u);

    log.Clear();
    // Asked for as a texture this time, after failing as a sprite: the remembered failure belongs
    // to the file, so the other type does not bring a second error.
    EXPECT_EQ(Resources::Load<Texture2D>("sprites/broken"), nullptr);  // the failure is remembered
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MediaAssets, SceneFilesReferToMediaAssetsByName) {
    Json file = Json::parse(R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": {"asset": "sounds/click"}, "loop": true, "volume": 0.5,
         "playOnAwake": false}]}]})");
    Scene* scene = SceneManager::CreateScene("media");
    ASSERT_TRUE(ObjectFile::BuildScene(file, "media", *scene));
    auto* source = scene->GetRootGameObjects()[0]->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // Pointer equality: the scene shares the cached clip and does not make its own.
    EXPECT_EQ(source->clip(), Resources::Load<AudioClip>("sounds/click"));
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FALSE(source->isPlaying());

    Json written = ObjectFile::Write({source->gameObject()});
    // Index 1, although the input lists a single component: the written list has another one ahead
    // of the AudioSource. The clip must come out as its asset name again.
    EXPECT_EQ(written["objects"][0]["components"][1]["clip"], Json({{"asset", "sounds/click"}}))
        << written.dump();
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
