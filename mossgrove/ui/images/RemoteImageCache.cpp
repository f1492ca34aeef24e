#include "ui/images/RemoteImageCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/ServerAddress.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/text/Hash.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace fs = std::filesystem;
namespace texts = ui_texts;
using engine::Log;
using engine::Texture2D;
using engine::Uri;

namespace {

struct DownloadRequest {
    std::string url;
    RemoteImageCache::PictureCallback onLoaded;
    std::string label;
    std::uint64_t order = 0;  // queue position, kept when a stopped download goes back to the queue
    bool delivered = false;
};
using RequestPtr = std::shared_ptr<DownloadRequest>;

std::string ExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Calls the request's callback the one time it may be called. It runs outside every guarded step of the
// cache: what it throws is logged and touches neither the queue nor the files.
void Deliver(DownloadRequest& request, Texture2D* texture) {
    if (request.delivered) return;
    request.delivered = true;
    RemoteImageCache::PictureCallback callback = std::move(request.onLoaded);
    request.onLoaded = nullptr;
    if (!callback) return;
    try {
        callback(texture);
    } catch (...) {
        Log::Error(FormatText(texts::kCallbackFailed, {request.label, ExceptionText()}));
    }
}

// Per run: one texture per picture, and the answers that wait for the next frame (loads made while the cache
// cannot download, and those it dropped when it stopped). Answering later keeps a callback that asks again
// from recursing.
class PictureService : public engine::RuntimeService {
public:
    static PictureService& Current() { return engine::Runtime::Current().Service<PictureService>(); }

    void EarlyUpdate() override {
        std::vector<RequestPtr> due;
        due.swap(later_);
        for (auto& request : due) Deliver(*request, nullptr);
    }
    void AnswerLater(RequestPtr request) { later_.push_back(std::move(request)); }

    Texture2D* Find(const std::string& key) {
        auto found = textures_.find(key);
        if (found == textures_.end()) return nullptr;
        if (!found->second) {
            textures_.erase(found);
            return nullptr;
        }
        return found->second.Get();
    }
    // The shared texture of `key`: the one already kept, or `fresh`, handed to the runtime.
    Texture2D* Keep(const std::string& key, std::unique_ptr<Texture2D> fresh) {
        if (Texture2D* kept = Find(key)) return kept;
        Texture2D* raw = fresh.get();
        engine::Object::Adopt(std::move(fresh));
        textures_[key] = raw;
        return raw;
    }

private:
    std::vector<RequestPtr> later_;
    std::unordered_map<std::string, engine::Ref<Texture2D>> textures_;
};

bool IsWebScheme(std::string_view scheme) {
    return scheme == "http" || scheme == "https";
}

bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool SameOrigin(const Uri& a, const Uri& b) {
    return a.Scheme() == b.Scheme() && a.Host() == b.Host() && a.Port() == b.Port();
}

// The one key of a picture: its absolute address in normal escaped form, without a fragment (which never
// reaches the server). Both ways into the cache name files by it.
std::string CanonicalKey(const Uri& uri) {
    std::string text = uri.AbsoluteUri();
    if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
    return text;
}

std::string Origin(const Uri& uri) {
    std::string text = uri.Scheme() + "://" + uri.Host();
    if (!uri.IsDefaultPort()) text += ":" + std::to_string(uri.Port());
    return text;
}

// Scheme, host, port and path: queries and fragments (which may carry signatures) stay out of the log.
std::string LogAddress(std::string_view url) {
    std::optional<Uri> uri = Uri::Parse(url);
    if (!uri) return FormatText(texts::kInvalidAddress, {std::to_string(url.size())});
    return Origin(*uri) + uri->Path();
}

// Where a redirect's Location points, resolved against the address that gave it (absolute, scheme-relative,
// absolute-path, query-only or relative-path forms); dot segments are resolved by the parser.
std::optional<Uri> ResolveLocation(std::string_view base, std::string_view location) {
    if (location.empty() || HasControlCharacters(location)) return std::nullopt;
    std::optional<Uri> from = Uri::Parse(base);
    if (!from) return std::nullopt;
    std::string target(location);
    if (location.starts_with("//")) return Uri::Parse(from->Scheme() + ":" + target);
    if (location.starts_with('/')) return Uri::Parse(Origin(*from) + target);
    if (location.starts_with('?')) return Uri::Parse(Origin(*from) + from->Path() + target);
    if (std::optional<Uri> absolute = Uri::Parse(location)) return absolute;
    std::string directory = from->Path();
    directory.resize(directory.rfind('/') + 1);
    return Uri::Parse(Origin(*from) + directory + target);
}

// A reply header's value, printable and short, for the log.
std::string LogValue(std::string_view value) {
    std::string out;
    for (char c : value.substr(0, 100)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out;
}

bool NameUsable(std::string_view name) {
    return !name.empty() && name.size() <= RemoteImageCache::kMaxNameBytes && name != "." && name != ".." &&
           !HasControlCharacters(name);
}

// One plain segment: no separators, no dot segment, a short set of characters on every file system.
bool FolderNameUsable(std::string_view name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

constexpr std::string_view kPictureExtension = ".png";
constexpr std::string_view kTempExtension = ".png.tmp";

// The cache's own files: 64 hex digits, then ".png" (or ".png.tmp" while being written).
bool IsOwnFileName(std::string_view name) {
    if (name.size() < 64) return false;
    std::string_view digest = name.substr(0, 64);
    std::string_view rest = name.substr(64);
    bool hex = std::all_of(digest.begin(), digest.end(),
                           [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return hex && (rest == kPictureExtension || rest == kTempExtension);
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Creates `file` (which must not exist, and is never a link followed) with `bytes`; false, with nothing left
// behind that it made, when that fails.
bool WriteNewFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    bool ok = ::close(fd) == 0 && done == bytes.size();
    if (!ok) RemoveQuietly(file);
    return ok;
}

struct FileRead {
    std::unique_ptr<Texture2D> texture;
    bool existed = false;
};

// Reads and decodes a cache file. Anything but a regular, non-empty, decodable file within the size limit is
// logged once and removed.
FileRead ReadCacheFile(const fs::path& file, const std::string& label) {
    FileRead read;
    const std::string shown = file.filename().string();
    try {
        std::error_code error;
        fs::file_status status = fs::symlink_status(file, error);
        if (error || !fs::exists(status)) return read;
        read.existed = true;
        if (!fs::is_regular_file(status)) {
            Log::Warning(FormatText(texts::kFileBad, {shown, label}));
            RemoveQuietly(file);
            return read;
        }
        std::uintmax_t size = fs::file_size(file, error);
        if (error) throw fs::filesystem_error("file size", file, error);
        if (size == 0) {
            Log::Warning(FormatText(texts::kFileEmpty, {shown, label}));
            RemoveQuietly(file);
            return read;
        }
        std::vector<std::uint8_t> bytes;
        if (size <= Texture2D::kMaxImageBytes) {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.bad()) throw std::runtime_error("read error");
        }
        auto texture = std::make_unique<Texture2D>(2, 2);
        if (bytes.empty() || !texture->LoadImage(bytes)) {
            Log::Warning(FormatText(texts::kFileBad, {shown, label}));
            RemoveQuietly(file);
            return read;
        }
        Log::Info(FormatText(texts::kFileHit, {shown, std::to_string(texture->width()),
                                               std::to_string(texture->height()), label}));
        read.texture = std::move(texture);
    } catch (...) {
        Log::Warning(FormatText(texts::kFileReadFailed, {shown, ExceptionText(), label}));
        RemoveQuietly(file);
        read.texture.reset();
    }
    return read;
}

}  // namespace

// ---- The queue ----

struct RemoteImageCache::State {
    std::deque<RequestPtr> pending;  // oldest first
    std::vector<RequestPtr> active;
    bool processing = false;
    std::uint64_t processorId = 0;
    std::uint64_t nextOrder = 0;
};

// A request's place among the active downloads, owned by its download routine's frame from the moment the
// routine is made: however the routine ends (finished, stopped, never started), the place is freed, and a
// request that got no answer goes back to the queue in its old position.
class RemoteImageCache::ActiveSlot {
public:
    ActiveSlot(std::shared_ptr<State> state, RequestPtr request)
        : state_(std::move(state)), request_(std::move(request)) {}
    ActiveSlot(ActiveSlot&& other) noexcept
        : state_(std::move(other.state_)), request_(std::move(other.request_)) {}
    ActiveSlot& operator=(ActiveSlot&&) = delete;
    ~ActiveSlot() {
        if (!state_ || !request_) return;
        std::erase(state_->active, request_);
        if (request_->delivered) return;
        try {
            auto& pending = state_->pending;
            auto place = std::find_if(pending.begin(), pending.end(), [&](const RequestPtr& other) {
                return other->order > request_->order;
            });
            pending.insert(place, request_);
            Log::Info(FormatText(texts::kDownloadRetried, {request_->label}));
        } catch (...) {  // out of memory while putting it back: the request is lost, nothing else breaks
        }
    }

    DownloadRequest& request() const { return *request_; }
    State& state() const { return *state_; }

private:
    std::shared_ptr<State> state_;
    RequestPtr request_;
};

// Marks the queue as processed while the processor routine that holds it lives.
class RemoteImageCache::ProcessorMark {
public:
    explicit ProcessorMark(std::shared_ptr<State> state)
        : state_(std::move(state)), id_(++state_->processorId) {
        state_->processing = true;
    }
    ProcessorMark(ProcessorMark&& other) noexcept : state_(std::move(other.state_)), id_(other.id_) {}
    ProcessorMark& operator=(ProcessorMark&&) = delete;
    ~ProcessorMark() { End(); }

    void End() {
        if (state_ && state_->processorId == id_) state_->processing = false;
    }
    State& state() const { return *state_; }

private:
    std::shared_ptr<State> state_;
    std::uint64_t id_;
};

// ---- The component ----

RemoteImageCache::RemoteImageCache()
    : folderName(texts::kCacheFolderName),
      defaultPictureHost(api_texts::kDefaultBaseAddress),  // pictures live beside the web API by default
      secondApiAddress(texts::kSecondApiAddress),
      secondPictureHost(texts::kSecondPictureHost),
      picturePath(texts::kPicturePath),
      placeholderPath(texts::kPlaceholderPath),
      testAddress(texts::kTestAddress),
      state_(std::make_shared<State>()) {}

RemoteImageCache::~RemoteImageCache() = default;

RemoteImageCache* RemoteImageCache::Instance() {
    return Singleton<RemoteImageCache>::Get();
}

void RemoteImageCache::SetInstance(RemoteImageCache* cache) {
    Singleton<RemoteImageCache>::Set(cache);
}

void RemoteImageCache::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("folderName", &RemoteImageCache::folderName)
        .Field("defaultPictureHost", &RemoteImageCache::defaultPictureHost)
        .Field("secondApiAddress", &RemoteImageCache::secondApiAddress)
        .Field("secondPictureHost", &RemoteImageCache::secondPictureHost)
        .Field("picturePath", &RemoteImageCache::picturePath)
        .Field("headerScheme", &RemoteImageCache::headerScheme)
        .Field("placeholderPath", &RemoteImageCache::placeholderPath)
        .Field("testAddress", &RemoteImageCache::testAddress)
        .Field("maxConcurrentDownloads", &RemoteImageCache::maxConcurrentDownloads)
        .Field("defaultSprite", &RemoteImageCache::defaultSprite)
        .Method("ClearCache", &RemoteImageCache::ClearCache)
        .Method("TestDownload", &RemoteImageCache::TestDownload);
}

void RemoteImageCache::Awake() {
    Singleton<RemoteImageCache>::Claim(this, WakeRule::Overwrite);
    if (!engine::LaunchSettings::serviceAddress().empty())
        defaultPictureHost = engine::LaunchSettings::serviceAddress();
    folderResolved_ = false;
    cacheFolder_.clear();
    if (!FolderNameUsable(folderName)) {
        Log::Error(texts::kCacheFolderNameBad, this);
        folderResolved_ = true;  // no folder: pictures are not kept on disk
    }
}

// The folder is found (and made) when first needed, so a scene that shows no remote picture touches no disk.
const std::string& RemoteImageCache::GetCacheFolder() const {
    if (folderResolved_) return cacheFolder_;
    folderResolved_ = true;
    fs::path folder = fs::path(engine::Application::persistentDataPath()) / folderName;
    std::error_code error;
    // A link in the folder's place could send the cache's writes anywhere: only a real folder is used.
    fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status)) {
        if (fs::create_directory(folder, error) && !error)
            Log::Info(FormatText(texts::kCacheFolderCreated, {folder.string()}));
        status = fs::symlink_status(folder, error);
    }
    if (!fs::is_directory(status)) {
        Log::Error(FormatText(texts::kCacheFolderFailed,
                              {folder.string(), error                    ? error.message()
                                                : fs::is_symlink(status) ? std::string("a link, not a folder")
                                                                         : std::string("not a folder")}),
                   this);
        return cacheFolder_;
    }
    cacheFolder_ = folder.string();
    return cacheFolder_;
}

void RemoteImageCache::OnEnable() {
    accepting_ = true;
}

void RemoteImageCache::Update() {
    // A processor stopped with the routines leaves work behind; pick it up again.
    if (accepting_ && !state_->processing && !state_->pending.empty()) StartProcessor();
}

void RemoteImageCache::OnDisable() {
    accepting_ = false;
    StopAllCoroutines();  // the slots put unanswered downloads back in the queue
    std::size_t dropped = state_->pending.size();
    if (dropped == 0) return;
    auto& service = PictureService::Current();
    while (!state_->pending.empty()) {
        service.AnswerLater(std::move(state_->pending.front()));
        state_->pending.pop_front();
    }
    Log::Warning(FormatText(texts::kQueueStopped, {std::to_string(dropped)}), this);
}

std::size_t RemoteImageCache::PendingCount() const {
    return state_->pending.size();
}
std::size_t RemoteImageCache::ActiveCount() const {
    return state_->active.size();
}
bool RemoteImageCache::IsProcessingQueue() const {
    return state_->processing;
}

std::string RemoteImageCache::GetStatus() const {
    return FormatText(texts::kStatus, {std::to_string(PendingCount()), std::to_string(ActiveCount()),
                                       IsProcessingQueue() ? "true" : "false"});
}

// ---- Addresses and files ----

static bool LooksLikeAddress(std::string_view text) {
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0 || colon > 16) return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '-' || c == '.';
    });
}

std::string RemoteImageCache::PictureAddress(std::string_view name) const {
    // Players and the service also hand over whole picture addresses: they are fetched only from the
    // picture hosts, and their file is named by the address digest like any other picture.
    if (LooksLikeAddress(name)) {
        std::optional<Uri> uri = name.size() <= kMaxAddressBytes && !HasControlCharacters(name)
                                     ? Uri::Parse(name)
                                     : std::nullopt;
        bool onPictureHost = false;
        for (const std::string* host : {&defaultPictureHost, &secondPictureHost}) {
            std::optional<Uri> picture = Uri::Parse(*host);
            onPictureHost = onPictureHost || (uri && picture && IsWebScheme(uri->Scheme()) &&
                                              SameOrigin(*picture, *uri));
        }
        if (!onPictureHost) {
            Log::Warning(FormatText(texts::kAddressRefused, {LogAddress(name.substr(0, 200))}));
            return {};
        }
        return CanonicalKey(*uri);
    }
    if (!NameUsable(name)) {
        Log::Warning(FormatText(texts::kNameRefused, {engine::EscapeDataString(name.substr(0, 64))}));
        return {};
    }
    // The web API client's configured address picks the host (an unset address means the default one).
    auto normal = [](const std::string& text) {
        std::optional<Uri> uri = Uri::Parse(text);
        return uri ? CanonicalKey(*uri) : text;
    };
    const std::string* host = &defaultPictureHost;
    if (normal(ApiService::BaseAddress()) == normal(secondApiAddress)) host = &secondPictureHost;
    std::optional<Uri> base = Uri::Parse(*host);
    if (!base || !IsWebScheme(base->Scheme()) || base->Host().empty() || base->HasQuery() ||
        base->HasFragment()) {
        Log::Error(FormatText(texts::kHostBad, {LogAddress(*host)}), this);
        return {};
    }
    std::string text = CanonicalKey(*base);
    while (text.ends_with('/')) text.pop_back();
    std::string_view segments = picturePath;
    while (!segments.empty()) {
        std::size_t slash = segments.find('/');
        std::string_view segment = segments.substr(0, slash);
        if (!segment.empty()) text += "/" + engine::EscapeDataString(segment);
        segments = slash == std::string_view::npos ? std::string_view() : segments.substr(slash + 1);
    }
    text += "/" + engine::EscapeDataString(name);
    // The name is one escaped segment, so it cannot move the request elsewhere; checked all the same.
    std::optional<Uri> uri = Uri::Parse(text);
    if (!uri || !SameOrigin(*uri, *base) || uri->LastSegment() != name) {
        Log::Warning(FormatText(texts::kNameRefused, {engine::EscapeDataString(name.substr(0, 64))}));
        return {};
    }
    return CanonicalKey(*uri);
}

std::string RemoteImageCache::CacheFileFor(std::string_view url) const {
    std::optional<Uri> uri = Uri::Parse(url);
    if (!uri || GetCacheFolder().empty()) return {};
    fs::path folder(cacheFolder_);
    fs::path file = folder / (engine::Sha256Hex(CanonicalKey(*uri)) + std::string(kPictureExtension));
    // By construction a direct child of the folder; any other path is refused.
    if (file.parent_path() != folder || !IsOwnFileName(file.filename().string())) return {};
    return file.string();
}

std::string RemoteImageCache::AddressForLog(std::string_view url) {
    return LogAddress(url);
}

bool RemoteImageCache::CarriesHeader(std::string_view url) const {
    std::optional<Uri> uri = Uri::Parse(url);
    if (!uri) return false;
    bool schemeAllowed =
        uri->Scheme() == "https" || (uri->Scheme() == headerScheme && IsLoopbackHost(uri->Host()));
    if (!schemeAllowed) return false;
    for (const std::string* host : {&defaultPictureHost, &secondPictureHost}) {
        std::optional<Uri> picture = Uri::Parse(*host);
        if (picture && SameOrigin(*picture, *uri)) return true;
    }
    return false;
}

Texture2D* RemoteImageCache::FindCached(const std::string& key, const std::string& label, bool logMissing) {
    auto& service = PictureService::Current();
    if (Texture2D* kept = service.Find(key)) return kept;
    std::string file = CacheFileFor(key);
    if (file.empty()) return nullptr;
    FileRead read = ReadCacheFile(file, label);
    if (!read.existed && logMissing)
        Log::Info(FormatText(texts::kFileMissing, {fs::path(file).filename().string()}));
    if (!read.texture) return nullptr;
    return service.Keep(key, std::move(read.texture));
}

void RemoteImageCache::Store(const std::string& key, const Texture2D& texture, const std::string& label) {
    std::string file = CacheFileFor(key);
    if (file.empty()) return;
    const std::string shown = fs::path(file).filename().string();
    const fs::path temp =
        file.substr(0, file.size() - kPictureExtension.size()) + std::string(kTempExtension);
    try {
        std::vector<std::uint8_t> png = texture.EncodeToPNG();
        if (png.empty()) throw std::runtime_error("the picture could not be encoded");
        std::error_code error;
        fs::create_directory(cacheFolder_, error);  // removed from outside since first use
        if (!fs::is_directory(fs::symlink_status(cacheFolder_, error)))
            throw std::runtime_error("the cache folder is not a folder");
        // A leftover (or planted) temporary goes first; the new one is made afresh and never followed.
        RemoveQuietly(temp);
        if (!WriteNewFile(temp, png)) throw std::runtime_error("cannot write " + temp.filename().string());
        fs::rename(temp, file, error);
        if (error) throw fs::filesystem_error("rename", temp, error);
        Log::Info(FormatText(texts::kFileStored, {shown, std::to_string(png.size()), label}));
    } catch (...) {
        Log::Warning(FormatText(texts::kFileStoreFailed, {shown, ExceptionText(), label}));
        RemoveQuietly(temp);
    }
}

// ---- Loading ----

void RemoteImageCache::LoadImageCached(std::string_view name, PictureCallback onLoaded,
                                       std::string_view label) {
    std::string address = PictureAddress(name);
    // The fallback hands the placeholder to the caller when no picture came.
    PictureCallback fallback = FallbackLoader(LogAddress(address), placeholderPath, std::move(onLoaded));
    std::string labelText(label);
    if (address.empty()) {  // a refused name: nothing to ask for
        PictureService::Current().AnswerLater(std::make_shared<DownloadRequest>(
            DownloadRequest{std::move(address), std::move(fallback), std::move(labelText), 0, false}));
        return;
    }
    if (Texture2D* cached = FindCached(address, labelText, true)) {
        DownloadRequest hit{address, std::move(fallback), labelText, 0, false};
        Deliver(hit, cached);
        return;
    }
    EnqueueDownload(std::move(address), std::move(fallback), std::move(labelText));
}

void RemoteImageCache::EnqueueDownload(std::string url, PictureCallback onLoaded, std::string label) {
    auto& state = *state_;
    Log::Info(FormatText(texts::kQueued, {LogAddress(url), std::to_string(state.pending.size()),
                                          state.processing ? "true" : "false"}));
    auto request = std::make_shared<DownloadRequest>(
        DownloadRequest{std::move(url), std::move(onLoaded), std::move(label), state.nextOrder++, false});
    if (!accepting_ || !isActiveAndEnabled()) {
        PictureService::Current().AnswerLater(std::move(request));
        return;
    }
    state.pending.push_back(std::move(request));
    if (!state.processing) StartProcessor();
}

engine::Routine RemoteImageCache::EnqueueRoutine(std::string url, PictureCallback onLoaded) {
    EnqueueDownload(std::move(url), std::move(onLoaded), std::string());
    co_return;
}

void RemoteImageCache::StartProcessor() {
    StartCoroutine(ProcessQueueRoutine(ProcessorMark(state_)));
}

engine::Routine RemoteImageCache::ProcessQueueRoutine(ProcessorMark mark) {
    State& state = mark.state();
    Log::Info(FormatText(texts::kQueueStarted, {std::to_string(state.pending.size())}));
    const std::size_t limit = static_cast<std::size_t>(std::max(1, maxConcurrentDownloads));
    for (;;) {
        if (state.pending.empty() && state.active.empty()) {
            mark.End();
            co_return;
        }
        // Each waiting request is tried at most once a pass, so a download that cannot start (and goes back
        // to the queue) cannot spin this loop.
        for (std::size_t tries = state.pending.size();
             tries > 0 && accepting_ && state.active.size() < limit && !state.pending.empty(); --tries) {
            RequestPtr request = std::move(state.pending.front());
            state.pending.pop_front();
            state.active.push_back(request);
            StartCoroutine(DownloadImageRoutine(ActiveSlot(state_, std::move(request))));
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine RemoteImageCache::DownloadImageRoutine(ActiveSlot slot) {
    DownloadRequest& request = slot.request();
    const std::string& label = request.label;
    Log::Info(FormatText(texts::kDownloadStart, {label}));
    Texture2D* result = nullptr;
    std::optional<Uri> uri = request.url.empty() ? std::nullopt : Uri::Parse(request.url);
    if (request.url.empty()) {
        Log::Error(FormatText(texts::kDownloadEmptyAddress, {label}));
    } else if (!uri || !IsWebScheme(uri->Scheme())) {
        Log::Error(FormatText(texts::kDownloadBadAddress, {label, LogAddress(request.url)}));
    } else {
        const std::string key = CanonicalKey(*uri);
        Log::Info(FormatText(texts::kDownloadAddress, {LogAddress(key), label}));
        result = FindCached(key, label, false);  // another request may have stored it meanwhile
        // Redirects are followed here, one hop at a time, so that every hop's host is checked before the
        // picture header goes out.
        std::string hop = key;
        for (int redirects = 0; !result; ++redirects) {
            engine::WebRequest web = engine::WebRequest::Get(hop);
            web.SetTimeout(kTimeoutSeconds);
            web.SetRedirectLimit(0);
            web.SetDownloadLimit(kMaxDownloadBytes);
            if (CarriesHeader(hop))
                web.SetRequestHeader(texts::kPictureHeaderName, texts::kPictureHeaderValue);
            co_await web.SendWebRequest();

            std::optional<std::string> location = web.GetResponseHeader("Location");
            const std::int64_t code = web.ResponseCode();
            if (web.Result() == engine::WebRequestResult::ConnectionError && code >= 300 && code < 400 &&
                location) {
                std::optional<Uri> next =
                    redirects < kMaxRedirects ? ResolveLocation(hop, *location) : std::nullopt;
                if (!next || !IsWebScheme(next->Scheme())) {
                    Log::Error(FormatText(texts::kDownloadBadRedirect, {LogAddress(hop), label}));
                    break;
                }
                Log::Info(FormatText(texts::kDownloadRedirect,
                                     {LogAddress(hop), LogAddress(next->AbsoluteUri()), label}));
                hop = CanonicalKey(*next);
                continue;
            }
            if (web.Result() != engine::WebRequestResult::Success) {
                Log::Error(FormatText(texts::kDownloadFailed,
                                      {label, web.Error(), LogAddress(hop), std::to_string(code)}));
                break;
            }
            std::unique_ptr<Texture2D> texture;
            try {
                texture = std::make_unique<Texture2D>(2, 2);
                if (!texture->LoadImage(web.Data())) texture.reset();
            } catch (...) {
                texture.reset();
            }
            if (!texture) {
                Log::Error(FormatText(texts::kDownloadNoPicture, {LogAddress(hop), label}));
                break;
            }
            Log::Info(FormatText(texts::kDownloadDone,
                                 {label, std::to_string(texture->width()), std::to_string(texture->height()),
                                  texts::kLoggedReplyHeader,
                                  LogValue(web.GetResponseHeader(texts::kLoggedReplyHeader).value_or(""))}));
            // Only a decoded picture is stored, re-encoded, under the key the download was asked for.
            Store(key, *texture, label);
            result = PictureService::Current().Keep(key, std::move(texture));
        }
    }
    Deliver(request, result);
    Log::Info(FormatText(texts::kDownloadFinished,
                         {LogAddress(request.url), std::to_string(slot.state().active.size() - 1)}));
}

// ---- Clearing and debug downloads ----

void RemoteImageCache::ClearCache() {
    if (GetCacheFolder().empty()) {
        Log::Error(texts::kClearNoFolder, this);
        return;
    }
    try {
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(cacheFolder_, error))) return;
        std::size_t removed = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(cacheFolder_)) {
            if (!entry.is_regular_file() || entry.is_symlink()) continue;
            if (!IsOwnFileName(entry.path().filename().string())) continue;
            if (fs::remove(entry.path(), error)) ++removed;
        }
        Log::Info(FormatText(texts::kCleared, {std::to_string(removed), cacheFolder_}));
    } catch (...) {
        Log::Error(FormatText(texts::kClearFailed, {ExceptionText()}), this);
    }
}

void RemoteImageCache::TestDownload() {
    Log::Info(texts::kTestDownload);
    EnqueueDownload(testAddress, SizeLogger(), std::string(texts::kTestLabel));
}

void RemoteImageCache::TestDownloadUrl(const std::string& url) {
    std::string shown = LogAddress(url);
    Log::Info(FormatText(texts::kTestDownloadUrl, {shown}));
    EnqueueDownload(url, NamedSizeLogger(shown), std::string(texts::kTestUrlLabel));
}

// ---- Callback bodies ----

namespace {
void LogSize(const Texture2D& texture) {
    Log::Info(
        FormatText(texts::kTestTexture, {std::to_string(texture.width()), std::to_string(texture.height())}));
}
}  // namespace

RemoteImageCache::PictureCallback RemoteImageCache::SizeLogger() {
    // One shared body: it captures nothing.
    static const PictureCallback logger = [](Texture2D* texture) {
        if (!texture) return Log::Error(texts::kTestNoTexture);
        LogSize(*texture);
    };
    return logger;
}

RemoteImageCache::PictureCallback RemoteImageCache::NamedSizeLogger(std::string name) {
    return [name = std::move(name)](Texture2D* texture) {
        if (!texture) return Log::Error(FormatText(texts::kTestUrlNoTexture, {name}));
        LogSize(*texture);
    };
}

RemoteImageCache::PictureCallback RemoteImageCache::FallbackLoader(std::string shownName,
                                                                   std::string fallbackPath,
                                                                   PictureCallback onLoaded) {
    return [onLoaded = std::move(onLoaded), shown = std::move(shownName),
            placeholder = std::move(fallbackPath)](Texture2D* texture) {
        if (!texture) {
            Log::Warning(FormatText(texts::kFallbackNoTexture, {shown}));
            texture = engine::Resources::Load<Texture2D>(placeholder);
            if (texture)
                Log::Info(FormatText(texts::kPlaceholderLoaded, {placeholder}));
            else
                Log::Error(FormatText(texts::kPlaceholderMissing, {placeholder}));
        }
        if (onLoaded) onLoaded(texture);
    };
}

TERNWICK_COMPONENT(RemoteImageCache)

}  // namespace mossgrove
