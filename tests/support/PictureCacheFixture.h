#pragma once
// A manual-clock engine test with a real remote image cache whose picture host is the in-process loopback
// server: pictures stored in the cache folder answer at once, scripted ones are downloaded.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"
#include "ui/images/RemoteImageCache.h"

namespace testing_support {

// A remote image cache (it becomes the cache instance) whose picture hosts are `host`, plain HTTP.
inline mossgrove::RemoteImageCache* MakeLoopbackPictureCache(const std::string& host) {
    engine::GameObject* object = engine::GameObject::Create("PictureCache");
    object->SetActive(false);
    auto* cache = object->AddComponent<mossgrove::RemoteImageCache>();
    cache->defaultPictureHost = host;
    cache->secondPictureHost = host;
    cache->picturePath = "pictures";
    cache->headerScheme = "http";
    object->SetActive(true);
    return cache;
}

class PictureCacheFixture : public EngineTest {
protected:
    PictureCacheFixture() { engine::Application::SetPersistentDataPath(data.path().string()); }
    ~PictureCacheFixture() override {
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
    }

    // A PNG whose width tells pictures apart.
    static std::string Png(int width) {
        engine::Texture2D texture(width, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x)
                texture.SetPixel32(x, y, engine::Color32(std::uint8_t(x * 40), 90, 200, 255));
        std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }

    // The cache (it becomes the cache instance), serving pictures from the loopback server.
    mossgrove::RemoteImageCache* MakeCache() { return MakeLoopbackPictureCache(server.Url("")); }
    static void StoreOnDisk(mossgrove::RemoteImageCache& cache, std::string_view name, int width) {
        std::ofstream out(cache.CacheFileFor(cache.PictureAddress(name)), std::ios::binary);
        out << Png(width);
    }
    // Serves `name` from the loopback server after `delay`.
    void ServeSlowly(std::string_view name, int width, std::chrono::milliseconds delay) {
        HttpTestServer::Reply reply = HttpTestServer::Text(Png(width));
        reply.delay = delay;
        server.Script("/pictures/" + std::string(name), reply);
    }
    // Runs frames until every download of the cache has ended, then three more.
    bool Settle(mossgrove::RemoteImageCache& cache) {
        bool done = PumpUntil([&] { return cache.ActiveCount() == 0 && cache.PendingCount() == 0; });
        Steps(3);
        return done;
    }
    // The width of the picture's texture an image shows; 0 for none.
    static int WidthOf(const engine::Image* image) {
        const engine::Sprite* sprite = image ? image->sprite() : nullptr;
        return sprite && sprite->texture() ? sprite->texture()->width() : 0;
    }

    TempFolder data;
    HttpTestServer server;
};

}  // namespace testing_support
