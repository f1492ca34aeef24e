// The picture cache against the real HTTP test peer (node, tests/peers/peer.js) and, as a second origin, the
// in-process loopback server. Frames run on the manual clock; waits for the peers are bounded real-time
// loops.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "engine/media/Texture2D.h"
#include "engine/net/Url.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Application.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/text/Hash.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "support/Peer.h"
#include "support/TempFolder.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageCacheTester.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
using engine::test::Peer;
using engine::test::SuitePeer;
using engine::test::PeerJson;
using testing_support::HttpTestServer;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns binary bytes into text that fits in a JSON string. Three input bytes form one 24-bit
// chunk, which is cut into four 6-bit indexes. The two bytes "no" give 0x6E6F00, the indexes 27,
// 38, 60 and 0, and so "bm8=". Empty input gives an empty string.
std::string Base64(const Bytes& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = std::uint32_t(bytes[i]) << 16;
        // Bytes past the end stay zero in the chunk, so a short last group still fills whole 6-bit
        // indexes and nothing is read out of range.
        if (i + 1 < bytes.size()) chunk |= std::uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        // Padding is chosen by position, not by value: a real zero byte encodes as 'A', while only
        // a missing byte becomes '='.
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

// A picture whose width tells pictures apart.
Bytes Png(int width, int height = 2) {
    Texture2D texture(width, height);
    // Red rises by 40 per column and wraps at column 7 (280 becomes 24). The tests compare widths,
    // heights or whole encoded files, so the wrap does not matter, but the same size has to encode
    // to the same bytes on each call.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel32(x, y, Color32(std::uint8_t(x * 40), 90, 200, 255));
    return texture.EncodeToPNG();
}

// A file that cannot be opened reads as an empty vector, so comparing the result with a real
// picture also proves that the file exists.
Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The stream creates no parent folder and a failed open goes
// unreported, so the folder has to exist before this is called.
void WriteBytes(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Must escape a name the way the cache does, or the scripted answer sits at a path nobody asks
// for. The slash is escaped as well: "a/x.png" becomes "/pictures/a%2Fx.png", still one segment.
std::string PicturePath(std::string_view name) {
    return "/pictures/" + EscapeDataString(name);
}

// Every answer a load got.
struct Answers {
    // A Ref turns null once its object is destroyed, so the Ref alone could not tell later whether
    // the load was answered with null. wasNull records that at the moment of the call.
    std::vector<Ref<Texture2D>> textures;
    std::vector<bool> wasNull;
    // The callback holds a pointer to this object, so the Answers must stay at its address until
    // the load is answered. Vectors of Answers are therefore sized up front and not grown while
    // loads wait.
    RemoteImageCache::PictureCallback Callback() {
        return [this](Texture2D* texture) {
            textures.emplace_back(texture);
            wasNull.push_back(texture == nullptr);
        };
    }
    std::size_t count() const { return textures.size(); }
    // Null can mean no answer yet, a null answer or a texture destroyed since. Check count() or
    // wasNull where the difference matters.
    Texture2D* last() const { return textures.empty() ? nullptr : textures.back().Get(); }
};

// Gives each test its own data folder and a registered placeholder, while one peer process serves
// the whole suite. The peer keeps its state between tests, so its scripts and request list are
// reset before each of them.
class RemoteImageCacheTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { peer_.Start(); }
    static void TearDownTestSuite() {
        peer_.Stop();
    }

    RemoteImageCacheTest() {
        // Set before a cache is made, so that its folder lands inside this test's temporary
        // folder.
        Application::SetPersistentDataPath(data.path().string());
        peer_->Post("/http/reset");
        AddPlaceholder();
    }
    ~RemoteImageCacheTest() override {
        // The base address and the data path outlive the runtime and would leak into the next
        // test. The runtime is torn down between the two resets, while the data path still points
        // at an existing folder; the member holding that folder is destroyed only after this body.
        ApiService::SetBaseAddress("");
        runtime.reset();
        Application::SetPersistentDataPath("");
    }

    // A new run: nothing kept in memory, the peer forgets its scripts and requests.
    void FreshRun() {
        // The old runtime has to be gone before the new one is built; assigning alone would
        // construct the second while the first still lives. Cache pointers from before this call
        // are dead afterwards. Files on disk and the data path stay, which is how a test can carry
        // a cache file from one run into the next.
        runtime.reset();
        runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
        peer_->Post("/http/reset");
        AddPlaceholder();
    }
    void AddPlaceholder() {
        auto placeholder = std::make_unique<Texture2D>(1, 1);
        // Resources takes ownership; the raw pointer is kept so that tests can recognise the
        // placeholder by identity. It has to be renewed with each runtime.
        placeholder_ = placeholder.get();
        Resources::Add(std::string(ui_texts::kPlaceholderPath), std::move(placeholder));
    }

    // A cache whose picture host is the peer; http there carries the header (a loopback host).
    RemoteImageCache* MakeCache(const std::function<void(RemoteImageCache&)>& configure = {}) {
        GameObject* object = GameObject::Create("PictureCache");
        // The object stays inactive while the component is added and its fields are set, because
        // the cache reads its settings when it becomes active. Activated earlier, it would start
        // up with the defaults instead of the test's values.
        object->SetActive(false);
        auto* cache = object->AddComponent<RemoteImageCache>();
        cache->defaultPictureHost = peer_->HttpUrl();
        cache->secondPictureHost = peer_->HttpUrl();
        cache->headerScheme = "http";
        // Runs after the peer defaults, so a test can override any of them, and before activation,
        // so the cache starts with the final values.
        if (configure) configure(*cache);
        object->SetActive(true);
        return cache;
    }

    // Scripts the peer's answer for one path; call it before the load that needs it and after any
    // FreshRun, which wipes the scripts. The body travels as Base64 because PNG bytes are not
    // valid JSON text. The delay is real time on the peer and does not follow the manual clock.
    static void Serve(std::string path, const Bytes& body, int delayMs = 0, int status = 200,
                      PeerJson headers = PeerJson::object()) {
        peer_->Post("/http/script", {{"path", std::move(path)},
                                     {"status", status},
                                     {"bodyBase64", Base64(body)},
                                     {"delayMs", delayMs},
                                     {"headers", std::move(headers)}});
    }
    // A new snapshot on each call, in order of arrival since the last reset. Requests that follow
    // a redirect are entries of their own.
    static PeerJson Requests() { return peer_->Get("/http/requests"); }

    // Built from the data path rather than asked of the cache, so that tests can check the cache's
    // own answer against it.
    fs::path CacheFolder() const { return data.path() / std::string(ui_texts::kCacheFolderName); }
    // Counts direct entries of any kind, folders, links and leftover temporary files included,
    // without descending. A missing folder counts as zero, so "nothing stored" holds whether or
    // not the cache made its folder.
    std::size_t FilesIn(const fs::path& folder) const {
        if (!fs::exists(folder)) return 0;
        return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    testing_support::TempFolder data;
    Texture2D* placeholder_ = nullptr;
    static SuitePeer peer_;
};

SuitePeer RemoteImageCacheTest::peer_;

// ---- Names, addresses and files ----

TEST_F(RemoteImageCacheTest, NamesBecomeOneEscapedSegmentAndFilesAreNamedByTheAddressDigest) {
    // The host ends in a slash and the picture path has none at either end; the expected addresses
    // show that the parts are joined by exactly one slash.
    RemoteImageCache* cache = MakeCache([](RemoteImageCache& c) {
        c.defaultPictureHost = "https://pictures.example/base/";
        c.picturePath = "avatars/large";
    });
    struct Case {
        std::string name;
        std::string address;
    };
    // Escaping covers the slash, so "../../admin" cannot climb out of the picture path, and the
    // percent sign, so a name that is already escaped is not decoded into "..": "%2e%2e" becomes
    // "%252e%252e". Characters outside ASCII are escaped per UTF-8 byte, so é gives %C3%A9.
    const Case cases[] = {
        {"face.png", "https://pictures.example/base/avatars/large/face.png"},
        {"a b", "https://pictures.example/base/avatars/large/a%20b"},
        {"../../admin", "https://pictures.example/base/avatars/large/..%2F..%2Fadmin"},
        {"x?y#z", "https://pictures.example/base/avatars/large/x%3Fy%23z"},
        {"%2e%2e", "https://pictures.example/base/avatars/large/%252e%252e"},
        {"a\\b", "https://pictures.example/base/avatars/large/a%5Cb"},
        {"\xC3\xA9t\xC3\xA9", "https://pictures.example/base/avatars/large/%C3%A9t%C3%A9"},
    };
    for (const Case& c : cases) EXPECT_EQ(cache->PictureAddress(c.name), c.address) << c.name;

    // One key for one picture, however its address is spelled; distinct pictures never share a file.
    std::string file = cache->CacheFileFor("https://pictures.example/p/x.png");
    // Scheme and host ignore case, 443 is the default port for https, "/p/./q/../x.png" resolves
    // to "/p/x.png" and the fragment is dropped. What remains is the first address, so both give
    // the same digest.
    EXPECT_EQ(file, cache->CacheFileFor("HTTPS://Pictures.Example:443/p/./q/../x.png#frag"));
    EXPECT_EQ(fs::path(file).parent_path(), CacheFolder());
    EXPECT_EQ(fs::path(file).filename().string(), Sha256Hex("https://pictures.example/p/x.png") + ".png");
    // The set merges equal names, so a size of six proves that folder, query, scheme and host each
    // count towards the digest.
    std::set<std::string> files;
    for (const char* url : {"https://pictures.example/a/x.png", "https://pictures.example/b/x.png",
                            "https://pictures.example/x.png", "https://pictures.example/x.png?v=2",
                            "http://pictures.example/x.png", "https://other.example/x.png"})
        files.insert(cache->CacheFileFor(url));
    EXPECT_EQ(files.size(), 6u);
}

TEST_F(RemoteImageCacheTest, RefusedNamesMakeNoRequestAndGetThePlaceholderOnTheNextFrame) {
    RemoteImageCache* cache = MakeCache();
    // The length is passed for the name with an embedded NUL, because a plain C string would end
    // at "a" and become a valid name. The last entry is one byte over the limit.
    const std::string refused[] = {"",
                                   ".",
                                   "..",
                                   "a\nb",
                                   std::string("a\0b", 3),
                                   "tab\there",
                                   std::string(RemoteImageCache::kMaxNameBytes + 1, 'x')};
    for (const std::string& name : refused) {
        Answers answers;
        // Cleared per name, so that the message of an earlier refusal cannot satisfy the check
        // below.
        log.Clear();
        cache->LoadImageCached(name, answers.Callback(), "");
        // Even a refusal is not answered inside the call; the caller sees the callback only once
        // frames run.
        EXPECT_EQ(answers.count(), 0u);
        Steps(2);
        ASSERT_EQ(answers.count(), 1u) << EscapeDataString(name);
        EXPECT_EQ(answers.last(), placeholder_);
        EXPECT_TRUE(log.Contains("refused a picture name"));
    }
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(FilesIn(CacheFolder()), 0u);
}

TEST_F(RemoteImageCacheTest, WholeAddressesAreFetchedOnlyFromAPictureHostAndNamedByTheirDigest) {
    RemoteImageCache* cache = MakeCache();
    Serve("/avatars/7.png", Png(3));
    const std::string address = peer_->HttpUrl() + "/avatars/7.png";
    // An address on a picture host passes through unchanged instead of being escaped as a name.
    EXPECT_EQ(cache->PictureAddress(address), address);
    Answers answers;
    cache->LoadImageCached(address, answers.Callback(), "");
    ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; }));
    ASSERT_TRUE(answers.last());
    EXPECT_EQ(answers.last()->width(), 3);
    EXPECT_EQ(fs::path(cache->CacheFileFor(address)).filename().string(), Sha256Hex(address) + ".png");
    EXPECT_TRUE(fs::exists(cache->CacheFileFor(address)));

    // One entry per reason to refuse: a host that is no picture host, two schemes that are not
    // http or https, a control character, and a length over the limit, since the host part comes
    // on top of kMaxAddressBytes characters.
    const std::string refused[] = {"https://elsewhere.example/avatars/7.png", "file:///etc/passwd",
                                   "ftp://127.0.0.1/x.png", peer_->HttpUrl() + "/a\nb",
                                   peer_->HttpUrl() + "/" + std::string(RemoteImageCache::kMaxAddressBytes, 'x')};
    for (const std::string& other : refused) {
        Answers placeholder;
        log.Clear();
        cache->LoadImageCached(other, placeholder.Callback(), "");
        Steps(2);
        // The text is cut to 60 characters so that a failure on the overlong address stays
        // readable.
        ASSERT_EQ(placeholder.count(), 1u) << other.substr(0, 60);
        EXPECT_EQ(placeholder.last(), placeholder_);
        EXPECT_TRUE(log.Contains("refused a picture address")) << other.substr(0, 60);
    }
    // The one request is the download at the top; none of the refused addresses reached the peer.
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(RemoteImageCacheTest, HostileNamesStayInsideTheFolderAndNeverShareAFile) {
    RemoteImageCache* cache = MakeCache();
    // Names that could clash or escape if they were used as file names: parent steps with both
    // kinds of slash, equal last segments, an escaped "..", a reserved device name, a trailing
    // space and a query.
    const std::string names[] = {"../../escape.png", "a/x.png", "b/x.png", "x.png",    "..\\x.png",
                                 "%2e%2e",           "CON",     "x.png ",  "x.png?v=1"};
    // Widths run from 1 in the order of the names, so the picture for names[i] is i + 1 wide and a
    // mix-up between two names shows as a wrong width.
    int width = 1;
    for (const std::string& name : names) Serve(PicturePath(name), Png(width++));
    std::vector<Answers> answers(std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        cache->LoadImageCached(names[i], answers[i].Callback(), "");
    ASSERT_TRUE(PumpUntil([&] {
        for (auto& a : answers)
            if (a.count() == 0) return false;
        return true;
    }));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        ASSERT_TRUE(answers[i].last()) << names[i];
        EXPECT_EQ(answers[i].last()->width(), int(i) + 1) << names[i];
    }
    // Each request asked for one segment under the picture path; each picture has its own file, and nothing
    // was written outside the cache folder.
    for (const auto& request : Requests()) {
        std::string path = request["path"];
        ASSERT_TRUE(path.starts_with("/pictures/")) << path;
        // "/pictures/" is 10 characters long, so the search begins just behind it. A further slash
        // would mean that a name had been split into several segments.
        EXPECT_EQ(path.find('/', 10), std::string::npos) << path;
    }
    EXPECT_EQ(FilesIn(CacheFolder()), std::size(names));
    // The single entry in the data folder is the cache folder itself.
    EXPECT_EQ(FilesIn(data.path()), 1u);

    // On disk, too, each name has its own picture.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        fs::path file = cache->CacheFileFor(cache->PictureAddress(names[i]));
        // The 1 x 1 size is only a start; LoadImage gives the texture the size of the decoded
        // picture.
        Texture2D decoded(1, 1);
        ASSERT_TRUE(decoded.LoadImage(ReadBytes(file))) << names[i];
        EXPECT_EQ(decoded.width(), int(i) + 1);
    }
}

// ---- Hits and misses ----

TEST_F(RemoteImageCacheTest, ACachedFileIsServedBeforeTheCallReturnsWithoutARequest) {
    RemoteImageCache* cache = MakeCache();
    // Puts a picture in place under the name the cache will look for, so the load is a hit without
    // any earlier download.
    WriteBytes(cache->CacheFileFor(cache->PictureAddress("face.png")), Png(5, 3));
    Answers answers;
    cache->LoadImageCached("face.png", answers.Callback(), "");
    // Nothing has stepped a frame yet: a hit calls back inside LoadImageCached, unlike a refusal
    // or a miss. Callers must be ready for both.
    ASSERT_EQ(answers.count(), 1u);
    ASSERT_TRUE(answers.last());
    EXPECT_EQ(answers.last()->width(), 5);
    EXPECT_EQ(answers.last()->height(), 3);
    EXPECT_EQ(cache->PendingCount(), 0u);
    EXPECT_FALSE(cache->IsProcessingQueue());
    // Extra frames would bring out a second answer or a late request.
    Steps(3);
    EXPECT_EQ(answers.count(), 1u);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RemoteImageCacheTest, AMissDownloadsStoresADecodedCopyAndSharesOneTexture) {
    RemoteImageCache* cache = MakeCache();
    // Served with bytes after the image's end: the file keeps only what the decoder understood.
    Bytes served = Png(4);
    Bytes padded = served;
    // A PNG decoder stops at the end chunk, so the padded bytes still decode to the same picture.
    padded.insert(padded.end(), {'t', 'r', 'a', 'i', 'l'});
    Serve(PicturePath("face.png"), padded, 0, 200, {{"Content-Type", "image/png"}});

    Answers answers;
    cache->LoadImageCached("face.png", answers.Callback(), "");
    EXPECT_EQ(answers.count(), 0u);
    EXPECT_TRUE(cache->IsProcessingQueue());
    ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; }));
    ASSERT_TRUE(answers.last());
    EXPECT_EQ(answers.last()->width(), 4);

    fs::path file = cache->CacheFileFor(cache->PictureAddress("face.png"));
    // The file equals a new encoding of the texture, not the bytes received, so the trailing text
    // never reaches the disk.
    EXPECT_EQ(ReadBytes(file), answers.last()->EncodeToPNG());
    EXPECT_NE(ReadBytes(file), padded);
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".tmp")));
    ASSERT_EQ(Requests().size(), 1u);
    // The peer runs on node, which lists header names in lower case.
    EXPECT_EQ(Requests()[0]["headers"]["x-ternwick-client"], std::string(ui_texts::kPictureHeaderValue));

    // The next loads of that picture share the texture: no new one, no request.
    Answers again;
    cache->LoadImageCached("face.png", again.Callback(), "");
    ASSERT_EQ(again.count(), 1u);
    // Compares pointers: the second load gets the very same texture object, not an equal copy.
    EXPECT_EQ(again.last(), answers.last());
    // Waits until the queue is idle, so that a needless second download would already show in the
    // counts below.
    ASSERT_TRUE(PumpUntil([&] { return !cache->IsProcessingQueue(); }));
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(answers.count(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RemoteImageCacheTest, BadCacheFilesAreRemovedAndThePictureIsDownloadedAgain) {
    RemoteImageCache* cache = MakeCache();
    // The target of the link case. It is a valid picture 9 wide, so serving it by mistake would
    // show as the wrong width.
    fs::path outside = data.path() / "keep.png";
    WriteBytes(outside, Png(9));
    Bytes truncated = Png(6);
    // Half of the file keeps the PNG signature but loses the end, so checking the first bytes
    // alone would not find the damage.
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"empty", [](const fs::path& f) { WriteBytes(f, {}); }},
        {"not a picture",
         [](const fs::path& f) {
             WriteBytes(f, {'n', 'o', 'p', 'e'});
         }},
        {"truncated", [&](const fs::path& f) { WriteBytes(f, truncated); }},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"a link to a picture elsewhere", [&](const fs::path& f) { fs::create_symlink(outside, f); }},
    };
    // The path depends only on the address and the data folder, so it stays valid over the fresh
    // runs below.
    fs::path file = cache->CacheFileFor(cache->PictureAddress("face.png"));
    for (const Case& c : cases) {
        // A fresh run each time, so that no texture is kept in memory from the last case.
        FreshRun();
        Serve(PicturePath("face.png"), Png(6));
        cache = MakeCache();
        // Removes the previous case's picture, since create_directory and create_symlink need the
        // name to be free.
        fs::remove(file);
        c.make(file);
        log.Clear();
        Answers answers;
        cache->LoadImageCached("face.png", answers.Callback(), "");
        // The bad file must not count as a hit, which would have answered inside the call.
        EXPECT_EQ(answers.count(), 0u) << c.what;
        EXPECT_TRUE(log.Contains("it is removed")) << c.what;
        ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; })) << c.what;
        ASSERT_TRUE(answers.last()) << c.what;
        EXPECT_EQ(answers.last()->width(), 6) << c.what;
        // symlink_status does not follow links, so a link left in place would fail here even
        // though it points at a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << c.what;
        EXPECT_EQ(Requests().size(), 1u) << c.what;
    }
    // Removing the bad entry took away only the link, and the new download was not written through
    // it.
    EXPECT_EQ(ReadBytes(outside), Png(9));
}

// ---- The queue ----

TEST_F(RemoteImageCacheTest, TenLoadsRunAtMostThreeAtOnceInTheOrderAsked) {
    RemoteImageCache* cache = MakeCache();
    // The first three answer slowly, so the peer can be asked what it received while they are in flight.
    for (int i = 0; i < 10; ++i) Serve(PicturePath("p" + std::to_string(i)), Png(i + 1), i < 3 ? 1500 : 20);
    // Sized once, because the callbacks point into the elements.
    std::vector<Answers> answers(10);
    for (int i = 0; i < 10; ++i) {
        cache->LoadImageCached("p" + std::to_string(i), answers[std::size_t(i)].Callback(),
                               "p" + std::to_string(i));
        EXPECT_EQ(cache->ActiveCount(), 1u);  // the processor starts the first download at once
    }
    EXPECT_EQ(cache->PendingCount(), 9u);
    // One frame fills the remaining slots: 1 active and 9 pending become 3 and 7, since none of
    // the slow answers is due yet.
    Step();
    EXPECT_EQ(cache->ActiveCount(), 3u);
    EXPECT_EQ(cache->PendingCount(), 7u);

    ASSERT_TRUE(PumpUntil([] { return Requests().size() >= 3; }));
    // Gives the cache frames in which it could start a fourth download while all three slots are
    // taken.
    Steps(5);
    EXPECT_EQ(Requests().size(), 3u);  // nothing finished, so no fourth request went out

    std::size_t mostActive = 0;
    // Also samples the number of active downloads on each poll, so the limit is checked during the
    // whole run and not just at its end.
    auto allAnswered = [&] {
        mostActive = std::max(mostActive, cache->ActiveCount());
        for (auto& a : answers)
            if (a.count() == 0) return false;
        return true;
    };
    ASSERT_TRUE(PumpUntil(allAnswered));
    EXPECT_LE(mostActive, 3u);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(answers[std::size_t(i)].count(), 1u);
        ASSERT_TRUE(answers[std::size_t(i)].last());
        EXPECT_EQ(answers[std::size_t(i)].last()->width(), i + 1);
    }
    // Downloads started oldest first.
    std::vector<std::string> started;
    for (const LogEntry& entry : log.Entries())
        if (entry.text.starts_with("Picture cache: download starts [")) started.push_back(entry.text);
    ASSERT_EQ(started.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(started[std::size_t(i)].find("[p" + std::to_string(i) + "]"), std::string::npos);
    // The last answer can arrive before the processor has wound down, so the idle state is waited
    // for before it is checked.
    ASSERT_TRUE(PumpUntil([&] { return !cache->IsProcessingQueue(); }));
    EXPECT_EQ(cache->ActiveCount(), 0u);
    EXPECT_EQ(cache->GetStatus(), "Picture cache: 0 pending, 0 active, processing false");
}

TEST_F(RemoteImageCacheTest, FailedDownloadsGiveThePlaceholderOnceAndStoreNothing) {
    // A port with no listener, which makes the connection itself fail instead of the reply.
    const std::uint16_t closed = HttpTestServer::ClosedPort();
    struct Case {
        const char* what;
        std::function<void()> script;
        std::string host;  // empty: the peer
    };
    const Case cases[] = {
        {"an error status",
         [] {
             Serve(PicturePath("face.png"), {'n', 'o'}, 0, 404);
         },
         ""},
        {"a reply that is no picture",
         [] {
             Serve(PicturePath("face.png"), {'<', 'h', 't', 'm', 'l', '>'});
         },
         ""},
        {"a reply over the size cap",
         [] { Serve(PicturePath("face.png"), Bytes(RemoteImageCache::kMaxDownloadBytes + 1, 'A')); }, ""},
        {"nothing listening", [] {}, "http://127.0.0.1:" + std::to_string(closed)},
    };
    for (const Case& c : cases) {
        // The order matters: FreshRun wipes the peer's scripts, so the case is scripted after it,
        // and the cache comes last because it belongs to the new runtime.
        FreshRun();
        c.script();
        RemoteImageCache* cache = MakeCache([&](RemoteImageCache& rc) {
            if (!c.host.empty()) rc.defaultPictureHost = c.host;
        });
        log.Clear();
        Answers answers;
        cache->LoadImageCached("face.png", answers.Callback(), "");
        ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; })) << c.what;
        EXPECT_EQ(answers.last(), placeholder_) << c.what;
        EXPECT_EQ(log.Errors().size(), 1u) << c.what;
        // Only once the queue is idle do the counts below prove that no second answer, held slot
        // or stored file follows the failure.
        ASSERT_TRUE(PumpUntil([&] { return !cache->IsProcessingQueue(); }));
        EXPECT_EQ(answers.count(), 1u) << c.what;
        EXPECT_EQ(cache->ActiveCount(), 0u);
        // Temporary files would be counted too, so a failed download leaves no partial file
        // behind.
        EXPECT_EQ(FilesIn(CacheFolder()), 0u) << c.what;
    }

    // Without the placeholder resource the caller gets null, with an error naming the resource.
    FreshRun();
    RemoteImageCache* cache = MakeCache([](RemoteImageCache& rc) { rc.placeholderPath = "ui/none"; });
    Answers answers;
    cache->LoadImageCached("face.png", answers.Callback(), "");
    ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; }));
    // wasNull shows that the callback itself received null; last() would also be null for a
    // texture destroyed since.
    EXPECT_TRUE(answers.wasNull.back());
    EXPECT_TRUE(log.Contains("the placeholder ui/none is missing"));
}

TEST_F(RemoteImageCacheTest, AddressesThatCannotBeDownloadedAnswerNullAndFreeTheSlot) {
    RemoteImageCache* cache = MakeCache();
    // These go straight to EnqueueDownload, past the checks in LoadImageCached. At this level a
    // failure is answered with null, although the placeholder is registered.
    const std::string addresses[] = {"", "no scheme here", "ftp://127.0.0.1/x.png", "http://",
                                     "http://a b/x"};
    for (const std::string& address : addresses) {
        log.Clear();
        Answers answers;
        cache->EnqueueDownload(address, answers.Callback(), "bad");
        // Waits for the idle queue as well, so each address starts with free slots and its single
        // error can be counted.
        ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0 && !cache->IsProcessingQueue(); })) << address;
        EXPECT_TRUE(answers.wasNull.back()) << address;
        EXPECT_EQ(answers.count(), 1u);
        EXPECT_EQ(log.Errors().size(), 1u) << address;
        EXPECT_EQ(cache->ActiveCount(), 0u);
    }
    EXPECT_TRUE(Requests().empty());
}

// ---- Callbacks ----

TEST_F(RemoteImageCacheTest, ACallbackThatThrowsIsCalledOnceAndKeepsTheGoodFile) {
    RemoteImageCache* cache = MakeCache();
    int calls = 0;
    // Counts before it throws, so calls also includes the calls that failed.
    auto throwing = [&](Texture2D*) {
        ++calls;
        throw std::runtime_error("row is gone");
    };

    // A hit: the file stays and nothing is queued.
    fs::path hitFile = cache->CacheFileFor(cache->PictureAddress("hit.png"));
    WriteBytes(hitFile, Png(3));
    EXPECT_NO_THROW(cache->LoadImageCached("hit.png", throwing, ""));
    EXPECT_EQ(calls, 1);
    // A failing callback must not be mistaken for a bad file, which the cache would remove and
    // download again.
    EXPECT_EQ(ReadBytes(hitFile), Png(3));
    EXPECT_EQ(cache->PendingCount(), 0u);

    // A download: stored, answered once, not downloaded again.
    Serve(PicturePath("miss.png"), Png(7));
    cache->LoadImageCached("miss.png", throwing, "");
    // The count runs on from the hit above: one call there and one here.
    ASSERT_TRUE(PumpUntil([&] { return calls == 2 && !cache->IsProcessingQueue(); }));
    // In these frames a retry would show as a third call or a second request.
    Steps(5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Requests().size(), 1u);
    Texture2D stored(1, 1);
    EXPECT_TRUE(stored.LoadImage(ReadBytes(cache->CacheFileFor(cache->PictureAddress("miss.png")))));
    EXPECT_EQ(stored.width(), 7);
    // One error for each throw, the hit's and the download's.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains("row is gone"));
}

// ---- Stopping ----

TEST_F(RemoteImageCacheTest, StoppingTheCacheAnswersEveryWaitingLoadAndNeverStallsTheQueue) {
    // Two ways of stopping leave the component alive and able to resume; the third destroys it.
    struct Case {
        const char* what;
        std::function<void(RemoteImageCache&)> stop;
        std::function<void(RemoteImageCache&)> resume;  // null when the cache is gone
    };
    const Case cases[] = {
        {"object deactivated", [](RemoteImageCache& c) { c.gameObject()->SetActive(false); },
         [](RemoteImageCache& c) { c.gameObject()->SetActive(true); }},
        {"component disabled", [](RemoteImageCache& c) { c.SetEnabled(false); },
         [](RemoteImageCache& c) { c.SetEnabled(true); }},
        {"object destroyed", [](RemoteImageCache& c) { Object::DestroyImmediate(c.gameObject()); }, nullptr},
    };
    for (const Case& c : cases) {
        FreshRun();
        fs::remove_all(CacheFolder());  // the last case stored its quick picture
        // Four loads against three slots leave three in flight and one pending, so both kinds are
        // waiting when the cache stops. The 3000 ms delay keeps the downloads from finishing on
        // their own before that.
        for (int i = 0; i < 4; ++i) Serve(PicturePath("slow" + std::to_string(i)), Png(2), 3000);
        Serve(PicturePath("quick"), Png(8));
        RemoteImageCache* cache = MakeCache();
        // The Ref tells whether the cache survived the stop. After the destroy case the raw
        // pointer must not be used.
        Ref<RemoteImageCache> alive(cache);
        std::vector<Answers> answers(4);
        for (int i = 0; i < 4; ++i)
            cache->LoadImageCached("slow" + std::to_string(i), answers[std::size_t(i)].Callback(), "");
        Step();
        ASSERT_TRUE(PumpUntil([] { return Requests().size() >= 3; })) << c.what;

        c.stop(*cache);
        for (auto& a : answers) EXPECT_EQ(a.count(), 0u) << c.what;  // answered on the next frame
        if (alive) {
            EXPECT_EQ(cache->ActiveCount(), 0u);
            EXPECT_EQ(cache->PendingCount(), 0u);
            EXPECT_FALSE(cache->IsProcessingQueue());
        } else {
            // With its object destroyed, the cache no longer gives itself out as the shared
            // instance.
            EXPECT_EQ(RemoteImageCache::Instance(), nullptr);
        }
        // The answers arrive even when the cache is destroyed, so their delivery cannot depend on
        // the component's own routines.
        Steps(2);
        for (auto& a : answers) {
            ASSERT_EQ(a.count(), 1u) << c.what;
            EXPECT_EQ(a.last(), placeholder_) << c.what;
        }
        if (!c.resume) continue;

        // A load while stopped also gets the placeholder, on the next frame.
        Answers whileStopped;
        // "quick" is scripted and would download at once, so getting the placeholder shows that a
        // stopped cache does not queue the load.
        cache->LoadImageCached("quick", whileStopped.Callback(), "");
        Steps(2);
        ASSERT_EQ(whileStopped.count(), 1u) << c.what;
        EXPECT_EQ(whileStopped.last(), placeholder_);

        c.resume(*cache);
        Answers resumed;
        cache->LoadImageCached("quick", resumed.Callback(), "");
        ASSERT_TRUE(PumpUntil([&] { return resumed.count() > 0; })) << c.what;
        ASSERT_TRUE(resumed.last());
        EXPECT_EQ(resumed.last()->width(), 8) << c.what;
        // Loads already answered with the placeholder must not be started again on resume and
        // answered a second time.
        Steps(3);
        for (auto& a : answers) EXPECT_EQ(a.count(), 1u) << c.what;
    }
}

TEST_F(RemoteImageCacheTest, ADownloadStoppedWithTheRoutinesIsQueuedAgainAndAnsweredOnce) {
    RemoteImageCache* cache = MakeCache();
    // The delay keeps the download in flight when its routine is stopped.
    Serve(PicturePath("face.png"), Png(5), 400);
    Answers answers;
    cache->LoadImageCached("face.png", answers.Callback(), "");
    ASSERT_TRUE(PumpUntil([] { return Requests().size() >= 1; }));
    // Ends the routines while the component stays enabled. The unfinished load therefore goes back
    // to pending instead of getting the placeholder, and later frames restart the queue.
    cache->StopAllCoroutines();
    EXPECT_EQ(cache->ActiveCount(), 0u);
    EXPECT_EQ(cache->PendingCount(), 1u);
    EXPECT_FALSE(cache->IsProcessingQueue());
    ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; }));
    ASSERT_TRUE(answers.last());
    EXPECT_EQ(answers.last()->width(), 5);
    Steps(3);
    EXPECT_EQ(answers.count(), 1u);
    // One request from the stopped attempt and one from the repeat, yet only one answer.
    EXPECT_EQ(Requests().size(), 2u);
}

// ---- The picture header, redirects and the log ----

TEST_F(RemoteImageCacheTest, ThePictureHeaderGoesOnlyToPictureHostsAcrossRedirects) {
    // Listens on another port than the peer, which makes it a different origin although both run
    // on the loopback host.
    HttpTestServer other;
    const std::string header(ui_texts::kPictureHeaderName);
    auto carried = [&](const HttpTestServer::Received& r) { return r.Header(header).has_value(); };
    // The index counts the peer's requests since the last reset: 0 is away.png, 1 near.png, 2 and
    // 3 back.png, and the loop starts at 4. A further load in between would shift the later
    // checks.
    auto peerCarried = [&](std::size_t i) { return Requests()[i]["headers"].contains("x-ternwick-client"); };
    const Bytes face = Png(3);
    other.Script("/pictures/face.png", {200, {}, std::string(face.begin(), face.end()), {}, false});
    other.Script("/hop", HttpTestServer::Redirect(peer_->HttpUrl() + "/pictures/back.png"));
    Serve(PicturePath("back.png"), Png(4));
    Serve(PicturePath("away.png"), {}, 0, 302, {{"Location", other.Url("/pictures/face.png")}});
    // Resolved against /pictures/near.png this gives /pictures/back.png. The next line's target
    // resolves to its own address and so never ends.
    Serve(PicturePath("near.png"), {}, 0, 301, {{"Location", "../pictures/back.png"}});
    Serve(PicturePath("loop.png"), {}, 0, 302, {{"Location", "loop.png"}});

    RemoteImageCache* cache = MakeCache();
    // Waits for the answer before returning, because the callback writes into the local Answers.
    auto load = [&](const std::string& name) {
        Answers answers;
        cache->LoadImageCached(name, answers.Callback(), "");
        EXPECT_TRUE(PumpUntil([&] { return answers.count() > 0; })) << name;
        return answers.last();
    };

    // Picture host, then another origin: the header stays behind on the second hop.
    Texture2D* away = load("away.png");
    ASSERT_TRUE(away);
    EXPECT_EQ(away->width(), 3);
    EXPECT_TRUE(peerCarried(0));
    // The second server has seen one request so far, the redirected hop.
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_FALSE(carried(other.Requests()[0]));

    // A relative redirect on the picture host keeps it.
    Texture2D* near = load("near.png");
    ASSERT_TRUE(near);
    EXPECT_EQ(near->width(), 4);
    EXPECT_TRUE(peerCarried(1) && peerCarried(2));

    // A download of another origin never carries it, even when that origin redirects to the picture host.
    Answers direct;
    cache->EnqueueDownload(other.Url("/hop"), direct.Callback(), "direct");
    ASSERT_TRUE(PumpUntil([&] { return direct.count() > 0; }));
    EXPECT_FALSE(carried(other.Requests()[1]));
    EXPECT_TRUE(peerCarried(3));  // the hop back to the picture host
    ASSERT_TRUE(direct.last());

    // A redirect loop ends after the hop limit with the placeholder.
    log.Clear();
    EXPECT_EQ(load("loop.png"), placeholder_);
    // The 4 requests from above, then the first request for loop.png, then one for each redirect
    // that is followed.
    EXPECT_EQ(Requests().size(), 4u + RemoteImageCache::kMaxRedirects + 1);
    EXPECT_TRUE(log.Contains("redirect that is not followed"));

    // Plain http carries it only when the setting allows http, and then only on a loopback host.
    RemoteImageCache* strict = MakeCache([](RemoteImageCache& c) { c.headerScheme = "https"; });
    // Starts the request list at 0 again and drops the scripts, so plain.png is scripted after it.
    peer_->Post("/http/reset");
    Serve(PicturePath("plain.png"), Png(4));
    Answers plain;
    strict->LoadImageCached("plain.png", plain.Callback(), "");
    ASSERT_TRUE(PumpUntil([&] { return plain.count() > 0; }));
    ASSERT_TRUE(plain.last());
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_FALSE(peerCarried(0));
}

TEST_F(RemoteImageCacheTest, TheLogShowsSchemeHostAndPathButNeverQueriesOrFragments) {
    RemoteImageCache* cache = MakeCache();
    // Scripted without the query, as the peer matches on the path alone. The 403 makes the cache
    // log an error that names the address.
    Serve("/pictures/signed.png", {}, 0, 403);
    Answers answers;
    cache->EnqueueDownload(peer_->HttpUrl() + "/pictures/signed.png?sig=S3CR3T&user=U53R#F4AG",
                           answers.Callback(), "signed");
    ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; }));
    // The query does reach the server; it is left out of the log only.
    EXPECT_EQ(Requests()[0]["query"]["sig"], "S3CR3T");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].text.find(peer_->HttpUrl() + "/pictures/signed.png"), std::string::npos);
    EXPECT_NE(log.Errors()[0].text.find("403"), std::string::npos);
    // Covers entries of all levels, not just the error, because the line for a started download
    // could show the address too.
    for (const LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("S3CR3T"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("U53R"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("F4AG"), std::string::npos) << entry.text;
    }
}

// ---- Hosts, folder and clearing ----

TEST_F(RemoteImageCacheTest, TheConfiguredApiAddressChoosesThePictureHost) {
    // The second picture host applies only while the API address equals secondApiAddress.
    RemoteImageCache* cache = MakeCache([](RemoteImageCache& c) {
        c.defaultPictureHost = "https://pictures.example";
        c.secondApiAddress = "https://staging.example";
        c.secondPictureHost = "https://staging-pictures.example";
    });
    EXPECT_EQ(cache->PictureAddress("a.png"), "https://pictures.example/pictures/a.png");
    // The trailing slash does not spoil the match with secondApiAddress. The host is chosen anew
    // on each call, so a cache that is already active follows the change.
    ApiService::SetBaseAddress("https://staging.example/");
    EXPECT_EQ(cache->PictureAddress("a.png"), "https://staging-pictures.example/pictures/a.png");
    // An address that matches neither setting falls back to the default picture host.
    ApiService::SetBaseAddress("https://api.example");
    EXPECT_EQ(cache->PictureAddress("a.png"), "https://pictures.example/pictures/a.png");
}

TEST_F(RemoteImageCacheTest, ClearingRemovesOnlyTheCachesOwnPictures) {
    RemoteImageCache* cache = MakeCache();
    fs::path folder = CacheFolder();
    ASSERT_EQ(cache->GetCacheFolder(), folder.string());
    fs::path outside = data.path() / "keep.txt";
    WriteBytes(outside, {'k'});
    // The cache's own files are 64 lower-case hex digits plus ".png", or the same with ".tmp" from
    // an unfinished write.
    const std::string own[] = {Sha256Hex("a") + ".png", Sha256Hex("b") + ".png", Sha256Hex("c") + ".png.tmp"};
    // Near misses of that pattern. The third is still 64 hex digits long and differs only by its
    // upper-case letters, the fourth only by its extra suffix.
    const std::string foreign[] = {"notes.txt", "picture.png", "ABCDEF" + Sha256Hex("a").substr(6) + ".png",
                                   Sha256Hex("d") + ".png.bak"};
    for (const auto& name : own) WriteBytes(folder / name, Png(1));
    for (const auto& name : foreign) WriteBytes(folder / name, Png(1));
    // The name fits, but a folder or a link is not a file the cache wrote, so clearing has to look
    // at the kind of entry as well.
    fs::create_directory(folder / (Sha256Hex("e") + ".png"));
    fs::create_symlink(outside, folder / (Sha256Hex("f") + ".png"));

    cache->ClearCache();
    for (const auto& name : own) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : foreign) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / (Sha256Hex("e") + ".png")));
    // is_symlink looks at the link itself, and the next check shows that its target was not
    // deleted through it.
    EXPECT_TRUE(fs::is_symlink(folder / (Sha256Hex("f") + ".png")));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(log.Errors().empty());

    // A missing folder is nothing to clear.
    fs::remove_all(folder);
    cache->ClearCache();
    // Clearing must not create the folder as a side effect.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RemoteImageCacheTest, AnUnusableFolderNameKeepsNothingOnDiskAndClearsNothing) {
    fs::path outside = data.path() / "keep.png";
    WriteBytes(outside, Png(2));
    // Each of these is empty, a dot name, or contains a separator, so none names a folder directly
    // inside the data folder.
    for (const char* name : {"", ".", "..", "a/b", "../up", "a\\b", "/abs"}) {
        FreshRun();
        Serve(PicturePath("face.png"), Png(6));
        // Cleared before MakeCache, because the cache complains about the name while it starts up.
        log.Clear();
        RemoteImageCache* cache = MakeCache([&](RemoteImageCache& c) { c.folderName = name; });
        EXPECT_TRUE(log.Contains("one plain path segment")) << name;
        // An empty folder path stands for "no disk cache"; clearing then has to stop instead of
        // working on an empty path.
        EXPECT_TRUE(cache->GetCacheFolder().empty()) << name;
        cache->ClearCache();
        EXPECT_TRUE(log.Contains("nothing is cleared")) << name;
        // Pictures still load; they are just not kept.
        Answers answers;
        cache->LoadImageCached("face.png", answers.Callback(), "");
        ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; })) << name;
        ASSERT_TRUE(answers.last());
        EXPECT_EQ(answers.last()->width(), 6);
    }
    // Only keep.png is there after all seven runs, so no cache folder was made in the data folder
    // under any of the names.
    EXPECT_EQ(FilesIn(data.path()), 1u);
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(RemoteImageCacheTest, WritesFollowNoLinkAtTheTemporaryNameOrInTheFoldersPlace) {
    const fs::path victim = data.path() / "victim.txt";
    const Bytes kept = {'k', 'e', 'e', 'p'};
    // The known content shows whether anything was written through a link that points here.
    WriteBytes(victim, kept);
    {
        RemoteImageCache* cache = MakeCache();
        const fs::path file = cache->CacheFileFor(cache->PictureAddress("face.png"));
        const fs::path temporary = file.string() + ".tmp";
        fs::create_symlink(victim, temporary);  // planted where the download is written first
        Serve(PicturePath("face.png"), Png(4));
        Answers answers;
        cache->LoadImageCached("face.png", answers.Callback(), "");
        ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; }));
        ASSERT_TRUE(answers.last());
        EXPECT_EQ(ReadBytes(victim), kept);
        EXPECT_EQ(ReadBytes(file), answers.last()->EncodeToPNG());  // stored all the same
        // exists on a symlink_status sees the link itself, so even a link with a missing target
        // would count as left behind.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }

    FreshRun();
    const fs::path elsewhere = data.path() / "elsewhere";
    fs::create_directory(elsewhere);
    // The first half made a real folder here; it has to go before a link can take its place.
    fs::remove_all(CacheFolder());
    fs::create_directory_symlink(elsewhere, CacheFolder());
    Serve(PicturePath("face.png"), Png(6));
    log.Clear();
    RemoteImageCache* cache = MakeCache();
    EXPECT_TRUE(cache->GetCacheFolder().empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("a link, not a folder"));
    Answers answers;  // pictures still load; they are just not kept
    cache->LoadImageCached("face.png", answers.Callback(), "");
    ASSERT_TRUE(PumpUntil([&] { return answers.count() > 0; }));
    ASSERT_TRUE(answers.last());
    EXPECT_EQ(answers.last()->width(), 6);
    // The link's target stays empty, so the download was not stored through it.
    EXPECT_EQ(FilesIn(elsewhere), 0u);
    EXPECT_EQ(ReadBytes(victim), kept);
}

// ---- The shipped scene ----

TEST_F(RemoteImageCacheTest, TheEntrySceneHoldsTheCacheAndThePlaceholderShips) {
    // Not done through FreshRun, because that registers the test's own placeholder and would hide
    // a missing one in the assets.
    runtime.reset();  // a run with the shipped assets only
    runtime = std::make_unique<Runtime>(std::make_unique<ManualClock>());
    ASSERT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
    SceneManager::LoadScene(0);
    // LoadScene only queues the load; flushing carries it out now, before the frames below are
    // stepped.
    SceneManager::FlushPendingLoad();
    Steps(3);
    RemoteImageCache* cache = RemoteImageCache::Instance();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->defaultPictureHost, api_texts::kDefaultBaseAddress);
    EXPECT_FALSE(fs::exists(CacheFolder()));  // made on first use only
    Texture2D* placeholder = Resources::Load<Texture2D>(ui_texts::kPlaceholderPath);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_GT(placeholder->width(), 0);
    // Warnings are checked besides errors, so the shipped settings have to start up without
    // complaint.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

// ---- The tester ----

TEST_F(RemoteImageCacheTest, TheTesterFindsTheCacheAndShowsADownloadedPicture) {
    auto* tester = GameObject::Create("Tester")->AddComponent<RemoteImageCacheTester>();
    Step();  // Start: no cache in the scene yet
    EXPECT_TRUE(log.Contains("no picture cache in the scene"));
    tester->LoadIntoImage();
    // One error from Start and one from this attempt to load without a cache.
    EXPECT_EQ(log.Errors().size(), 2u);

    RemoteImageCache* cache = MakeCache();
    // Start has already run and does not look again, so the search is repeated by hand.
    tester->FindCache();
    EXPECT_EQ(tester->cache.Get(), cache);
    tester->LoadIntoImage();
    EXPECT_TRUE(log.Contains("no image to show the picture on"));

    auto* image = GameObject::CreateUI("Picture")->AddComponent<Image>();
    tester->image = image;
    Serve("/pictures/tester.png", Png(6, 4));
    tester->testAddress = peer_->HttpUrl() + "/pictures/tester.png";
    // Drops the errors provoked above, so that the last check covers just the working path.
    log.Clear();
    tester->LogStatus();
    EXPECT_TRUE(log.Contains("0 pending, 0 active, processing false"));
    tester->LoadIntoImage();
    // The sprite is set by the load's callback, so its presence marks the end of the download.
    ASSERT_TRUE(PumpUntil([&] { return image->sprite() != nullptr; }));
    EXPECT_EQ(image->sprite()->rect().width, 6);
    EXPECT_EQ(image->sprite()->rect().height, 4);
    EXPECT_EQ(image->sprite()->texture()->width(), 6);

    tester->RunUrlTest();
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("the test download gave 6 x 4"); }));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
