#pragma once
// A debug companion of the picture cache, driven from a scene's buttons: logs the cache's status, runs the
// test downloads and shows a downloaded picture on an Image.
#include <string>

#include "engine/media/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "ui/images/RemoteImageCache.h"

namespace mossgrove {

class RemoteImageCacheTester : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    RemoteImageCacheTester();

    // Uses the first cache in the scene when none is set.
    void FindCache();
    void LogStatus();
    void RunDefaultTest();
    void RunUrlTest();
    void LoadIntoImage();
    void OnTestTextureLoaded(engine::Texture2D* texture);

    engine::Ref<RemoteImageCache> cache;
    engine::Ref<engine::Image> image;
    std::string testAddress;

protected:
    void Start() override { FindCache(); }

private:
    bool HasCache() const;
};

}  // namespace mossgrove
