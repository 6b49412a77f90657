#pragma once
#include <any>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AtlasPages.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/audio/AudioEngine.h"
#include "engine/codec/Amf3ClassRegistry.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Value.h"
#include "engine/core/IoLoop.h"
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

namespace pugi {
class xml_document;
}

namespace engine {

class FontRegistry;

// Loads queued files and folders over several main-loop passes and serves them by file name without
// extension: textures (png, jpg), atlases (an atlas XML with the texture of the same name), bitmap fonts
// (a BMFont XML with its texture, registered in the font registry when one is set), sounds (mp3, ogg, wav),
// XML documents (xml, scml and other XML), pre-parsed objects (by registered extension) and raw bytes
// (everything else; .amf files decode as AMF3 into a Value unless another decoder is registered for them).
// Failures of single files go to the error callback and the load goes on.
class AssetManager : public Pollable, public std::enable_shared_from_this<AssetManager> {
public:
    using ProgressFn = std::function<void(double ratio)>;
    using ErrorFn = std::function<void(const std::string& path, const std::string& message)>;
    using ObjectDecoder =
        std::function<std::any(std::span<const std::uint8_t> bytes, const std::string& path)>;

    explicit AssetManager(Ptr<AudioEngine> audio = nullptr);
    static Ptr<AssetManager> create(Ptr<AudioEngine> audio = nullptr);
    ~AssetManager() override;

    // A file, or a folder whose files are queued recursively in path order (dot files are skipped).
    void enqueue(const std::string& path);
    void enqueue(const std::vector<std::string>& paths);
    void enqueueWithName(const std::string& path, const std::string& name);
    std::size_t numQueuedAssets() const { return queue_.size(); }
    // Drops the queue and stops a running load (its progress callback is not called again).
    void purgeQueue();

    // Starts loading the queue; poll() then loads one slice per call and reports the progress ratio after
    // each, rising to exactly 1 when the whole queue is done (an empty queue reports 1 on the next poll).
    // Files queued meanwhile wait for the next loadQueue. Throws Error when a load is already running.
    void loadQueue(ProgressFn onProgress);
    bool isLoading() const { return loading_; }
    void poll() override;
    // A slice ends after `time` or `maxFiles` files, whichever comes first; at least one file per slice.
    void setSliceBudget(std::chrono::milliseconds time, std::size_t maxFiles);

    void setOnError(ErrorFn onError) { onError_ = std::move(onError); }
    void setVerbose(bool verbose) { verbose_ = verbose; }
    bool verbose() const { return verbose_; }
    // Pixels per point of loaded textures.
    void setScaleFactor(float scale) { scale_ = scale > 0 ? scale : 1; }
    void setAudio(Ptr<AudioEngine> audio) { audio_ = std::move(audio); }
    void setFontRegistry(Ptr<FontRegistry> fonts) { fonts_ = std::move(fonts); }
    // The atlas of this name, when it loads, gets `rows` more rows of pixels below its art, given to the
    // font registry's text atlas as its first page: the texts and that art then draw in one batch.
    void setTextPageAtlas(std::string name, int rows) {
        textPageAtlas_ = std::move(name);
        textPageRows_ = rows;
    }
    // Atlases whose images are small (AtlasPages::kMaxSide) are put on shared pages as they load, so that
    // their regions draw in one batch (a battle's figures and effects, one small atlas each).
    void setSharedPages(bool on) { sharedPages_ = on; }
    std::size_t sharedPageCount() const { return pages_.pageCount(); }
    // A file under `packagedRoot` is loaded from `storageDir` + its relative path when that file exists.
    void setOverrideRoot(const std::string& storageDir, const std::string& packagedRoot);
    // A file of this name (last path part) is loaded from `path` instead, wherever it was queued from.
    void addOverride(const std::string& fileName, const std::string& path);
    void clearOverrides();
    // Class aliases for .amf files (held for the manager's life).
    void setAmf3ClassRegistry(Ptr<const Amf3ClassRegistry> classes) { amfClasses_ = std::move(classes); }
    // Files with this extension (without dot, any case) are decoded into objects.
    void registerObjectDecoder(const std::string& extension, ObjectDecoder decoder);
    // Demo only: getTexture of an unknown name gives a generated box and logs a warning once per name.
    void setPlaceholders(bool on) { placeholders_ = on; }

    // A plain texture, else a region of the first atlas (in atlas name order) holding the name.
    Ptr<Texture> getTexture(const std::string& name);
    // Plain textures and atlas regions whose names start with the prefix, in name order.
    std::vector<Ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    Ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    Ptr<Sound> getSound(const std::string& name) const;
    Ptr<pugi::xml_document> getXml(const std::string& name) const;
    Ptr<ByteArray> getByteArray(const std::string& name) const;
    Ptr<const std::any> getObject(const std::string& name) const;
    // A decoded AMF3 object.
    Ptr<const Value> getValue(const std::string& name) const;
    // The object as T; null when absent or of another type.
    template <class T>
    Ptr<const T> getObjectAs(const std::string& name) const {
        auto any = getObject(name);
        const T* value = any ? std::any_cast<T>(any.get()) : nullptr;
        return value ? Ptr<const T>(any, value) : nullptr;
    }
    std::vector<std::string> getSoundNames() const;
    std::vector<std::string> getXmlNames() const;
    std::vector<std::string> getTextureAtlasNames() const;

    void addTexture(const std::string& name, Ptr<Texture> texture);
    void addTextureAtlas(const std::string& name, Ptr<TextureAtlas> atlas);
    void addSound(const std::string& name, Ptr<Sound> sound);
    void addXml(const std::string& name, Ptr<pugi::xml_document> xml);
    void addByteArray(const std::string& name, Ptr<ByteArray> bytes);
    void addObject(const std::string& name, std::any object);

    void removeTexture(const std::string& name);
    void removeTextureAtlas(const std::string& name);
    void removeSound(const std::string& name);
    void removeXml(const std::string& name);
    void removeByteArray(const std::string& name);
    void removeObject(const std::string& name);
    // Drops every asset; the queue stays.
    void purge();
    // Drops every asset and the queue and stops a running load; the manager can be filled again.
    void dispose();

private:
    struct Entry {
        std::string path;
        std::string name;
    };
    struct Pending {
        std::string path;
        Ptr<pugi::xml_document> xml;
    };
    struct Load {
        std::vector<Entry> files;
        ProgressFn onProgress;
    };
    void startLoad(std::vector<Entry> files, ProgressFn onProgress);
    void loadFile(const Entry& entry);
    void finishLoad();
    void report(const std::string& path, const std::string& message);
    void note(const std::string& message) const;
    std::string resolve(const std::string& path) const;
    Ptr<Texture> placeholder(const std::string& name);
    Ptr<Texture> getTextureOrNull(const std::string& name) const;

    Ptr<AudioEngine> audio_;
    Ptr<FontRegistry> fonts_;
    std::string textPageAtlas_;
    int textPageRows_ = 0;
    bool textPageGiven_ = false;
    // The page given to the text atlas and the file it was decoded from: the same file loaded again
    // reuses that page, so that texts keep drawing with the art.
    WeakPtr<Texture> textPage_;
    std::size_t textPageHash_ = 0;
    std::size_t textPageSize_ = 0;
    Ptr<const Amf3ClassRegistry> amfClasses_;
    std::vector<Entry> queue_;
    std::vector<Entry> loadList_;
    std::deque<Load> waiting_;
    std::size_t loaded_ = 0;
    bool loading_ = false;
    bool finishing_ = false;
    std::uint64_t generation_ = 0;
    ProgressFn onProgress_;
    ErrorFn onError_;
    std::chrono::milliseconds sliceTime_{12};
    std::size_t sliceFiles_ = 16;
    bool verbose_ = false;
    bool placeholders_ = false;
    bool sharedPages_ = false;
    AtlasPages pages_;
    float scale_ = 1;
    std::string storageRoot_, packagedRoot_;
    std::map<std::string, std::string> overridesByName_;
    std::map<std::string, ObjectDecoder> decoders_;

    std::map<std::string, Ptr<Texture>, std::less<>> textures_;
    std::map<std::string, Ptr<TextureAtlas>, std::less<>> atlases_;
    std::map<std::string, Ptr<Sound>> sounds_;
    std::map<std::string, Ptr<pugi::xml_document>> xmls_;
    std::map<std::string, Ptr<ByteArray>> bytes_;
    std::map<std::string, Ptr<const std::any>> objects_;
    std::map<std::string, Pending> pendingAtlases_;
    std::map<std::string, Pending> pendingFonts_;
    std::map<std::string, Ptr<Texture>> placeholderTextures_;
};

}  // namespace engine
