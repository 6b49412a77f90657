/*
 * Turns queued paths into named assets, a slice of files per poll(), and answers lookups by name.
 * loadQueue hands the queue to startLoad; poll then runs loadFile on each entry, which picks a
 * decoder by extension and stores the result in the map for its kind. Atlas and font XML is only
 * parked there, because its image may come later in the list; finishLoad joins the two in a last
 * slice. Callbacks may purge or restart the load from inside poll, so generation_ changes with
 * each start or purge and poll gives up when it no longer matches.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "engine/codec/Amf3Reader.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/TextureLoader.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string lower(std::string s) {
    // tolower is undefined for negative values, so the lambda takes each char as unsigned; bytes
    // above 127 would otherwise break it.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string extensionOf(const std::string& path) {
    // The dot is cut off and the case folded: "ui/Hero.PNG" gives "png", and a path without an
    // extension gives an empty string.
    auto ext = fs::path(path).extension().string();
    return lower(ext.empty() ? ext : ext.substr(1));
}

std::string nameOf(const std::string& path) {
    // Only the last extension goes: "ui/hero.idle.png" is served as "hero.idle". The folder is not
    // part of the name, so equal file names in two folders share one.
    return fs::path(path).stem().string();
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw, so a missing path and a folder both end in this one
    // message.
    if (!fs::is_regular_file(path, ec)) throw Error("file not found");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot open file");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("read failed");
    return bytes;
}

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> out;
    for (auto& [k, v] : map) out.push_back(k);
    return out;
}

}  // namespace

AssetManager::AssetManager(Ptr<AudioEngine> audio) : audio_(std::move(audio)) {}
AssetManager::~AssetManager() = default;

Ptr<AssetManager> AssetManager::create(Ptr<AudioEngine> audio) {
    // A shared owner is what lets poll() lock weak_from_this() and outlive its callbacks.
    return std::make_shared<AssetManager>(audio);
}

void AssetManager::enqueue(const std::string& path) {
    std::error_code ec;
    // A path that does not exist is not a folder either, so it is queued as a file and its error
    // is reported when it is loaded.
    if (!fs::is_directory(path, ec)) {
        queue_.push_back({path, nameOf(path)});
        return;
    }
    std::vector<std::string> files;
    try {
        for (auto it = fs::recursive_directory_iterator(path); it != fs::recursive_directory_iterator();
             ++it) {
            const auto file = it->path().filename().string();
            if (file.starts_with(".")) {
                // Without this the iterator would still descend into a hidden folder and queue the
                // files in it.
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file()) files.push_back(it->path().string());
        }
    } catch (const fs::filesystem_error& e) {
        // Files found before the failure stay in the list and are queued below.
        report(path, std::string("cannot list folder: ") + e.what());
    }
    // Directory iteration has no fixed order. Sorting makes the outcome repeatable when names
    // clash: of "a/hero.png" and "b/hero.png" the second is loaded later and replaces the first.
    std::sort(files.begin(), files.end());
    for (auto& f : files) queue_.push_back({f, nameOf(f)});
    note("queued " + std::to_string(files.size()) + " files of folder '" + path + "'");
}

void AssetManager::enqueue(const std::vector<std::string>& paths) {
    for (auto& p : paths) enqueue(p);
}

void AssetManager::enqueueWithName(const std::string& path, const std::string& name) {
    queue_.push_back({path, name});
}

// Also drops the loads waiting behind the running one. Assets already stored stay, as do parked
// atlases and fonts; purge() clears those.
void AssetManager::purgeQueue() {
    queue_.clear();
    waiting_.clear();
    loadList_.clear();
    loading_ = false;
    finishing_ = false;
    onProgress_ = nullptr;
    // Tells a poll() further up the call stack that its load is gone, so it returns without
    // touching the new state.
    ++generation_;
}

void AssetManager::loadQueue(ProgressFn onProgress) {
    if (loading_) {
        // The files move into a load of their own with their own callback, so anything enqueued
        // afterwards belongs to a later loadQueue.
        waiting_.push_back({std::move(queue_), std::move(onProgress)});
        queue_.clear();
        return;
    }
    startLoad(std::move(queue_), std::move(onProgress));
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    queue_.clear();
}

void AssetManager::startLoad(std::vector<Entry> files, ProgressFn onProgress) {
    loadList_ = std::move(files);
    loaded_ = 0;
    loading_ = true;
    finishing_ = false;
    onProgress_ = std::move(onProgress);
    ++generation_;
}

void AssetManager::setSliceBudget(std::chrono::milliseconds time, std::size_t maxFiles) {
    sliceTime_ = time;
    // With zero files allowed a slice could not count as progress, so the least is one.
    sliceFiles_ = std::max<std::size_t>(1, maxFiles);
}

// Works in two phases: slices of files while loaded_ is below the list's size, then one call that
// runs finishLoad. With 3 files and 2 per slice the reports are 2/4, 3/4 and 1.
void AssetManager::poll() {
    if (!loading_) return;
    auto keepAlive = weak_from_this().lock();  // a callback may drop the last owner
    const auto generation = generation_;
    const auto start = std::chrono::steady_clock::now();
    // The extra unit stands for the finishing slice, so the ratio stays below 1 while files are
    // loading. An empty list goes straight to finishLoad.
    const double total = static_cast<double>(loadList_.size() + 1);
    if (!finishing_ && loaded_ < loadList_.size()) {
        std::size_t count = 0;
        while (loaded_ < loadList_.size()) {
            // A copy, since an error callback may clear or replace loadList_ while loadFile still
            // uses the entry. The index moves on first, so a failing file is not tried again.
            const Entry entry = loadList_[loaded_++];
            loadFile(entry);
            if (generation != generation_) return;  // an error callback stopped or restarted the load
            // The limits are checked after the file, so even a zero time budget loads one file per
            // poll.
            if (++count >= sliceFiles_ || std::chrono::steady_clock::now() - start >= sliceTime_) break;
        }
        // Atlases and fonts are put together in a slice of their own, which reports 1.
        if (loaded_ == loadList_.size()) finishing_ = true;
        if (onProgress_) {
            // Called through a copy: the callback may purge the queue, which resets onProgress_
            // and would destroy the function while it runs.
            auto progress = onProgress_;
            progress(static_cast<double>(loaded_) / total);
        }
        return;
    }
    finishLoad();
    // An error callback inside finishLoad may have started another load; the resets below would
    // wipe out its state.
    if (generation != generation_) return;
    // All state is settled before the last callback, so that it sees isLoading() false, unless a
    // waiting load took over, and can call loadQueue itself.
    loading_ = false;
    finishing_ = false;
    loadList_.clear();
    auto progress = std::move(onProgress_);
    onProgress_ = nullptr;
    // The next waiting load starts first, so that one queued by the callback comes after it.
    if (!waiting_.empty()) {
        auto next = std::move(waiting_.front());
        waiting_.pop_front();
        startLoad(std::move(next.files), std::move(next.onProgress));
    }
    if (progress) progress(1.0);
}

// Stores one file under the entry's name, replacing an earlier asset of that kind and name.
// Exceptions stop here and become reports, so one bad file does not end the load.
void AssetManager::loadFile(const Entry& entry) {
    // The extension is taken from the resolved path, so an override may be of another type than
    // the queued file, while the asset keeps its queued name.
    const std::string path = resolve(entry.path);
    const std::string ext = extensionOf(path);
    const std::string& name = entry.name;
    try {
        if (ext == "atf") throw Error("ATF textures are not supported");
        auto bytes = readFile(path);
        if (ext == "png" || ext == "jpg" || ext == "jpeg") {
            // The text page's atlas is decoded with room for the texts' rows below its art.
            const bool textPage = name == textPageAtlas_ && fonts_ && !textPageGiven_ && scale_ == 1;
            // The weak pointer gives null once nobody holds the page any more; the file is then
            // decoded like any other.
            Ptr<Texture> given = name == textPageAtlas_ ? textPage_.lock() : nullptr;
            // The bytes' hash tells a page given back unchanged; it is only needed to keep or make one.
            const std::size_t hash = given || textPage
                                         ? std::hash<std::string_view>()(
                                               {reinterpret_cast<const char*>(bytes.data()), bytes.size()})
                                         : 0;
            // Both hash and size must match for the old page to be reused. A changed file gets a
            // texture of its own.
            if (given && (hash != textPageHash_ || bytes.size() != textPageSize_)) given.reset();
            if (given) {
                textures_[name] = given;
            } else if (textPage) {
                textures_[name] = loadTextureFromMemory(bytes, scale_, path, textPageRows_);
                textPageHash_ = hash;
                textPageSize_ = bytes.size();
            } else {
                // Other images are decoded when first drawn or read: many are shown only later, or never.
                textures_[name] = loadTextureDeferred(std::move(bytes), scale_, path);
            }
            textures_[name]->setName(name);
            note("texture '" + name + "' from " + path);
        } else if (ext == "mp3" || ext == "ogg" || ext == "wav") {
            if (!audio_) throw Error("no audio engine for sounds");
            sounds_[name] = audio_->loadSound(bytes, path);
            note("sound '" + name + "' from " + path);
        } else if (auto decoder = decoders_.find(ext); decoder != decoders_.end()) {
            objects_[name] = std::make_shared<const std::any>(decoder->second(bytes, path));
            note("object '" + name + "' from " + path);
        } else if (ext == "amf") {
            objects_[name] = std::make_shared<const std::any>(Amf3Reader::decode(bytes, amfClasses_.get()));
            note("AMF3 object '" + name + "' from " + path);
        } else if (ext == "xml" || ext == "scml" || ext == "fnt") {
            auto doc = std::make_shared<pugi::xml_document>();
            auto result = doc->load_buffer(bytes.data(), bytes.size());
            if (!result)
                throw Error("XML error at offset " + std::to_string(result.offset) + ": " +
                            result.description());
            // The root element decides, not the extension. Atlases wait for finishLoad; so do
            // fonts, but only with a font registry, and without one they are stored as plain XML.
            const std::string root = doc->document_element().name();
            if (root == "TextureAtlas") {
                pendingAtlases_[name] = {path, doc};
            } else if (root == "font" && fonts_) {
                pendingFonts_[name] = {path, doc};
            } else {
                xmls_[name] = doc;
                note("XML '" + name + "' from " + path);
            }
        } else {
            bytes_[name] = std::make_shared<ByteArray>(std::move(bytes));
            note("bytes '" + name + "' from " + path);
        }
    } catch (const std::exception& e) {
        report(path, e.what());
    }
}

// Atlases go first, because a font's page may be a region of an atlas made in this same pass. An
// entry that fails is reported and skipped.
void AssetManager::finishLoad() {
    // Moved to a local so that an error callback that purges the manager cannot invalidate the map
    // being walked.
    auto atlases = std::move(pendingAtlases_);
    pendingAtlases_.clear();
    for (auto& [name, pending] : atlases) {
        auto tex = textures_.find(name);
        if (tex == textures_.end()) {
            // Fall back on the image the atlas names, when it was queued under another name.
            tex = textures_.find(nameOf(TextureAtlas::imagePathOf(*pending.xml)));
        }
        if (tex == textures_.end()) {
            report(pending.path, "no texture loaded for atlas '" + name + "'");
            continue;
        }
        try {
            Ptr<Texture> image = tex->second;
            // The text page's atlas keeps its own image, since that image itself is handed to the
            // text atlas below. When place() gives null, the atlas also stays on its own image.
            if (sharedPages_ && name != textPageAtlas_)
                if (auto placed = pages_.place(image)) image = std::move(placed);
            atlases_[name] = TextureAtlas::fromXml(image, *pending.xml, "atlas '" + pending.path + "'");
            // Happens once per manager: after textPageGiven_ is set no other page is handed over,
            // and a reload can only reuse the one remembered in textPage_.
            if (name == textPageAtlas_ && fonts_ && !textPageGiven_ && tex->second->scale() == 1) {
                // Room for texts below the art; the art's regions keep their pixels and places.
                PixelBuffer& px = *tex->second->sharedPixels();
                // The old height is the first row below the art, and adoptPage is told it. A page
                // 1024 wide with 1000 rows of art and 24 text rows grows to 1024 * 1024 * 4 =
                // 4194304 bytes, the new ones zero and so transparent.
                const int top = px.height;
                // Exactly the rows asked for: growing by doubling would keep a page of unused bytes.
                px.rgba.reserve(static_cast<std::size_t>(px.width) * (top + textPageRows_) * 4);
                px.rgba.resize(static_cast<std::size_t>(px.width) * (top + textPageRows_) * 4, 0);
                px.height = top + textPageRows_;
                fonts_->textAtlas().adoptPage(tex->second, top);
                textPageGiven_ = true;
                textPage_ = tex->second;
            }
            // The sheet leaves the plain textures, so lookups find its regions instead of the
            // whole image. If fromXml throws, this is not reached and the sheet stays a plain
            // texture.
            textures_.erase(tex);
            note("atlas '" + name + "' with " + std::to_string(atlases_[name]->size()) + " regions");
        } catch (const std::exception& e) {
            report(pending.path, e.what());
        }
    }
    auto fonts = std::move(pendingFonts_);
    pendingFonts_.clear();
    for (auto& [name, pending] : fonts) {
        Ptr<Texture> texture;
        // The page is sought in three steps: a plain texture with the font's asset name, then the
        // page file named in the XML, plain or in an atlas, then an atlas region with the asset
        // name.
        if (auto it = textures_.find(name); it != textures_.end()) texture = it->second;
        const std::string page = nameOf(BitmapFont::pageFileOf(*pending.xml));
        if (!texture && !page.empty()) texture = getTextureOrNull(page);
        if (!texture) texture = getTextureOrNull(name);
        if (!texture) {
            report(pending.path, "no texture loaded for bitmap font '" + name + "'");
            continue;
        }
        try {
            auto font = BitmapFont::fromXml(texture, *pending.xml, "bitmap font '" + pending.path + "'");
            // Fonts are registered under the name from their XML; the asset name only fills in for
            // an empty one.
            if (font->name().empty()) font->setName(name);
            fonts_->registerFont(font->name(), font);
            // Erasing does nothing when the page was an atlas region, so the atlas stays whole.
            textures_.erase(name);
            if (!page.empty() && page != name) textures_.erase(page);
            note("bitmap font '" + font->name() + "' from " + pending.path);
        } catch (const std::exception& e) {
            report(pending.path, e.what());
        }
    }
}

// Plain textures win over atlas regions, and among atlases the first by name wins. Never makes a
// placeholder, so finishLoad can rely on null for a missing image.
Ptr<Texture> AssetManager::getTextureOrNull(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (auto& [atlasName, atlas] : atlases_) {
        if (auto t = atlas->getTexture(name)) return t;
    }
    return nullptr;
}

// With a callback set nothing is logged here. The callback may purge or restart the load, so
// callers must not rely on members being unchanged afterwards.
void AssetManager::report(const std::string& path, const std::string& message) {
    if (onError_) {
        onError_(path, message);
    } else {
        log::error("assets: '" + path + "': " + message);
    }
}

void AssetManager::note(const std::string& message) const {
    if (verbose_) log::info("assets: " + message);
}

void AssetManager::setOverrideRoot(const std::string& storageDir, const std::string& packagedRoot) {
    storageRoot_ = storageDir;
    packagedRoot_ = packagedRoot;
}

void AssetManager::addOverride(const std::string& fileName, const std::string& path) {
    overridesByName_[fileName] = path;
}

void AssetManager::clearOverrides() {
    overridesByName_.clear();
    storageRoot_.clear();
    packagedRoot_.clear();
}

// An override by file name is tried first, then the storage root. An override whose target is not
// a regular file is passed over, so the packaged file still loads.
std::string AssetManager::resolve(const std::string& path) const {
    std::error_code ec;
    if (auto it = overridesByName_.find(fs::path(path).filename().string()); it != overridesByName_.end()) {
        if (fs::is_regular_file(it->second, ec)) {
            note("override of '" + path + "': " + it->second);
            return it->second;
        }
    }
    // The root override needs both folders; with either one empty it is off.
    if (storageRoot_.empty() || packagedRoot_.empty()) return path;
    const auto rel =
        fs::path(path).lexically_normal().lexically_relative(fs::path(packagedRoot_).lexically_normal());
    // The comparison works on path text alone. With root "assets", "assets/ui/../hero.png" becomes
    // "hero.png" and is looked up in the storage folder, while "other/a.png" becomes
    // "../other/a.png", lies outside the root and is left as it is.
    if (rel.empty() || *rel.begin() == "..") return path;
    const auto candidate = (fs::path(storageRoot_) / rel).string();
    if (fs::is_regular_file(candidate, ec)) {
        note("override of '" + path + "': " + candidate);
        return candidate;
    }
    return path;
}

void AssetManager::registerObjectDecoder(const std::string& extension, ObjectDecoder decoder) {
    // Brings the key to the form extensionOf yields: ".SCN" and "scn" register the same decoder,
    // and the later one replaces the earlier.
    auto ext = lower(extension);
    if (ext.starts_with(".")) ext.erase(0, 1);
    decoders_[ext] = std::move(decoder);
}

Ptr<Texture> AssetManager::getTexture(const std::string& name) {
    if (auto t = getTextureOrNull(name)) return t;
    return placeholders_ ? placeholder(name) : nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
    // The set merges names found in several places into one and keeps them sorted.
    std::set<std::string> names;
    // Names sharing a prefix lie side by side in a sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix);
         ++it)
        names.insert(it->first);
    for (auto& [atlasName, atlas] : atlases_) {
        for (auto& n : atlas->getNames(prefix)) names.insert(n);
    }
    return {names.begin(), names.end()};
}

std::vector<Ptr<Texture>> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Ptr<Texture>> out;
    // One texture per name, chosen by the same precedence as in getTextureOrNull, so that both
    // lookups agree.
    for (auto& name : getTextureNames(prefix)) {
        if (auto it = textures_.find(name); it != textures_.end()) {
            out.push_back(it->second);
            continue;
        }
        for (auto& [atlasName, atlas] : atlases_) {
            if (auto t = atlas->getTexture(name)) {
                out.push_back(t);
                break;
            }
        }
    }
    return out;
}

Ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

Ptr<Sound> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

Ptr<pugi::xml_document> AssetManager::getXml(const std::string& name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? nullptr : it->second;
}

Ptr<ByteArray> AssetManager::getByteArray(const std::string& name) const {
    auto it = bytes_.find(name);
    return it == bytes_.end() ? nullptr : it->second;
}

Ptr<const Value> AssetManager::getValue(const std::string& name) const {
    // Null also when the object exists but a registered decoder made it some other type than
    // Value.
    return getObjectAs<Value>(name);
}

Ptr<const std::any> AssetManager::getObject(const std::string& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getSoundNames() const {
    return keysOf(sounds_);
}
std::vector<std::string> AssetManager::getXmlNames() const {
    return keysOf(xmls_);
}
std::vector<std::string> AssetManager::getTextureAtlasNames() const {
    return keysOf(atlases_);
}

void AssetManager::addTexture(const std::string& name, Ptr<Texture> texture) {
    // A texture that already has a name keeps it, even when it is stored under a different one.
    if (texture && texture->name().empty()) texture->setName(name);
    textures_[name] = std::move(texture);
}
void AssetManager::addTextureAtlas(const std::string& name, Ptr<TextureAtlas> atlas) {
    atlases_[name] = std::move(atlas);
}
void AssetManager::addSound(const std::string& name, Ptr<Sound> sound) {
    sounds_[name] = std::move(sound);
}
void AssetManager::addXml(const std::string& name, Ptr<pugi::xml_document> xml) {
    xmls_[name] = std::move(xml);
}
void AssetManager::addByteArray(const std::string& name, Ptr<ByteArray> bytes) {
    bytes_[name] = std::move(bytes);
}
void AssetManager::addObject(const std::string& name, std::any object) {
    // Shared as const: getObjectAs returns a pointer into this any that shares its ownership, so a
    // value in use outlives removeObject and purge.
    objects_[name] = std::make_shared<const std::any>(std::move(object));
}

void AssetManager::removeTexture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
}
void AssetManager::removeTextureAtlas(const std::string& name) {
    if (auto it = atlases_.find(name); it != atlases_.end()) atlases_.erase(it);
}
void AssetManager::removeSound(const std::string& name) {
    sounds_.erase(name);
}
void AssetManager::removeXml(const std::string& name) {
    xmls_.erase(name);
}
void AssetManager::removeByteArray(const std::string& name) {
    bytes_.erase(name);
}
void AssetManager::removeObject(const std::string& name) {
    objects_.erase(name);
}

// Only the manager's references go; assets held elsewhere live on. Settings, overrides, decoders
// and fonts already registered are kept, and a running load goes on with its remaining files.
void AssetManager::purge() {
    textures_.clear();
    atlases_.clear();
    sounds_.clear();
    xmls_.clear();
    bytes_.clear();
    objects_.clear();
    pendingAtlases_.clear();
    pendingFonts_.clear();
    placeholderTextures_.clear();
    pages_.clear();
}

void AssetManager::dispose() {
    // Stops the load first, so that a poll() in progress does not carry on filling the maps.
    purgeQueue();
    purge();
}

Ptr<Texture> AssetManager::placeholder(const std::string& name) {
    // The cached box is returned before the warning, which is why each name warns once until
    // purge.
    if (auto it = placeholderTextures_.find(name); it != placeholderTextures_.end()) return it->second;
    log::warn("assets: no texture '" + name + "', showing a placeholder");
    constexpr int kSize = 64, kBorder = 2;
    // A colour of its own per name, so that neighbouring placeholders stay apart.
    const auto hash = std::hash<std::string>{}(name);
    // Each channel takes seven bits of the hash and lies between 96 and 223, well above the 32 of
    // the lines. A hash of 0x0A0540 gives 160, 101 and 106.
    const std::uint8_t r = static_cast<std::uint8_t>(96 + (hash & 0x7f));
    const std::uint8_t g = static_cast<std::uint8_t>(96 + ((hash >> 8) & 0x7f));
    const std::uint8_t b = static_cast<std::uint8_t>(96 + ((hash >> 16) & 0x7f));
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool edge = x < kBorder || y < kBorder || x >= kSize - kBorder || y >= kSize - kBorder;
            // True on the two diagonals: in row 10 these are the pixels at x = 10 and x = 53.
            const bool cross = std::abs(x - y) < 1 || std::abs(x + y - (kSize - 1)) < 1;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSize + x) * 4];
            if (edge || cross) {
                p[0] = p[1] = p[2] = 32;
            } else {
                p[0] = r;
                p[1] = g;
                p[2] = b;
            }
            p[3] = 255;
        }
    }
    if (fonts_) {
        // The name written across the box, when a font registry is at hand.
        try {
            TextFormat format;
            format.size = 10;
            format.bold = true;  // readable at the small size the name is shrunk to
            format.color = 0x000000;
            format.multiline = true;
            format.autoScale = true;
            auto label = TextField::create(fonts_, kSize - 2 * kBorder, kSize - 2 * kBorder, name, format);
            // The name is to appear as written, even if it contains markup characters.
            label->setMarkupEnabled(false);
            if (auto text = label->ttfTexture()) {
                const auto rect = label->ttfTextureRect();
                const auto src = text->regionPixels();
                for (int y = 0; y < src.height; ++y) {
                    for (int x = 0; x < src.width; ++x) {
                        const int tx = x + kBorder + static_cast<int>(rect.x);
                        const int ty = y + kBorder + static_cast<int>(rect.y);
                        // Text pixels falling outside the box are dropped; they would otherwise
                        // index past the buffer or into a neighbouring row.
                        if (tx < 0 || ty < 0 || tx >= kSize || ty >= kSize) continue;
                        const std::uint8_t* sp = &src.rgba[(static_cast<std::size_t>(y) * src.width + x) * 4];
                        std::uint8_t* dp = &px[(static_cast<std::size_t>(ty) * kSize + tx) * 4];
                        // Blends by the text's alpha and leaves the box opaque. Black text at
                        // alpha 128 over 160 gives (0 + 160 * 127) / 255 = 79.
                        for (int k = 0; k < 3; ++k)
                            dp[k] = static_cast<std::uint8_t>((sp[k] * sp[3] + dp[k] * (255 - sp[3])) / 255);
                    }
                }
            }
        } catch (const std::exception& e) {
            // The label is optional: a failure here leaves the coloured box, which is still
            // returned.
            log::warn(std::string("assets: placeholder without a label: ") + e.what());
        }
    }
    auto texture = Texture::fromPixels(kSize, kSize, std::move(px), scale_);
    texture->setName(name);
    // Kept apart from textures_, so a real texture loaded later under this name wins and name
    // listings do not show the box.
    placeholderTextures_[name] = texture;
    return texture;
}

}  // namespace engine
