/*
 * Seals each item into a file of its own under one 32-byte key, which the constructor loads or
 * creates before any item can be read or written. An item file is magic, nonce, then ciphertext
 * with its tag; the item name is authenticated with them but not written inside. New bytes get
 * their final name only after a synced temporary file holds them: by link for the key, by rename
 * for items. Key trouble and invalid names throw Error, while I/O trouble with an item comes back
 * in StoreItem or StoreResult.
 */
#include "engine/store/SecureStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Error.h"

namespace engine {

namespace {

// key_ is declared with a plain 32, so another key length must stop the build before the cipher
// reads past the array.
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);
constexpr std::uint8_t kMagic[4] = {'S', 'S', 'T', '1'};
constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// 4 + 24 = 28 bytes. With the 16-byte tag, an item holding an empty value is a 44-byte file.
constexpr std::size_t kHeader = sizeof kMagic + kNonce;
// Counted after escaping: 200 plain letters fit, but only 66 bytes that each become %XX. The
// suffixes for temporaries and moved files then still fit in the 255 bytes common file systems
// allow.
constexpr std::size_t kMaxEncodedName = 200;

// Call it before close, unlink or anything else that may change errno; callers that must clean up
// first keep the text.
std::string errnoText() {
    return std::strerror(errno);
}

// The file name of an item: [a-z0-9_-] as they are, every other byte as %XX, so no name reaches
// outside the folder or collides with the key file and temporaries.
std::string encodeName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : name) {
        // Plain char may be signed, and a byte above 127 would then give a negative index into
        // kHex.
        auto c = static_cast<unsigned char>(ch);
        // Capitals and dots are escaped too: "Key" becomes "%4Bey" and ".." becomes "%2E%2E".
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The magic followed by the raw, unescaped name. write and read must build the same bytes;
// changing this layout makes existing items fail to open.
std::vector<std::uint8_t> additionalData(std::string_view name) {
    const std::size_t magic = std::size(kMagic);
    std::vector<std::uint8_t> ad(magic + name.size());
    std::copy(std::begin(kMagic), std::end(kMagic), ad.begin());
    std::copy(name.begin(), name.end(), ad.begin() + static_cast<std::ptrdiff_t>(magic));
    return ad;
}

// write may take only part of the data, so the loop advances by what was accepted and retries
// after a signal. On false, part of the data may already be in the file.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads a whole file; false with errno set on failure.
bool readAll(int fd, std::vector<std::uint8_t>& out) {
    std::uint8_t buf[16 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.insert(out.end(), buf, buf + n);
    }
}

// A link, rename or unlink lives in the folder's own data, so syncing the file alone does not make
// it last. Best effort: a failure here is not reported.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes bytes to a fresh 0600 temporary file in the folder and syncs it; returns its path.
std::filesystem::path writeTemporary(const std::filesystem::path& folder, const std::string& base,
                                     std::span<const std::uint8_t> bytes, std::string& error) {
    // The leading dot keeps temporaries apart from items, whose encoded names never contain one.
    // Being in the same folder lets link and rename work, as neither crosses file systems. mkstemp
    // fills in the X's in place, so pattern then holds the real path.
    std::string pattern = (folder / ("." + base + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot create a file in " + folder.string() + ": " + errnoText();
        return {};
    }
    // The chain stops at the first failure, so errno still belongs to it. The sync must come
    // before the caller gives the file its final name, or a crash could leave that name on
    // incomplete data.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + pattern + ": " + errnoText();
    // close can report a late write error; an earlier error keeps its own message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write " + pattern + ": " + errnoText();
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

}  // namespace

SecureStore::SecureStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    // A positive result means the library was already initialised, which is fine. This must
    // precede the first use of random bytes for the key.
    if (sodium_init() < 0) throw Error("SecureStore: libsodium failed to initialise");
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) throw Error("SecureStore: cannot create folder " + folder_.string() + ": " + ec.message());
    loadOrCreateKey();
}

SecureStore::~SecureStore() {
    // Unlike a plain memset on a dying object, this wipe is not optimised away.
    sodium_memzero(key_.data(), key_.size());
}

void SecureStore::loadOrCreateKey() {
    auto path = folder_ / kKeyFileName;
    // On first use, pass 0 finds no file and creates one, and pass 1 reads it. The key is taken
    // from the file even when made here, so two processes starting together end up with the same
    // key.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st {};
            std::vector<std::uint8_t> bytes;
            bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAll(fd, bytes);
            std::string why = ok ? "" : errnoText();
            ::close(fd);
            if (!ok) throw Error("SecureStore: cannot read key file " + path.string() + ": " + why);
            if (bytes.size() != key_.size()) {
                sodium_memzero(bytes.data(), bytes.size());
                throw Error("SecureStore: key file " + path.string() + " holds " +
                            std::to_string(bytes.size()) + " bytes, expected " + std::to_string(key_.size()) +
                            "; left untouched");
            }
            std::memcpy(key_.data(), bytes.data(), key_.size());
            sodium_memzero(bytes.data(), bytes.size());
            return;
        }
        if (errno != ENOENT)
            throw Error("SecureStore: cannot open key file " + path.string() + ": " + errnoText());

        // First use: the key appears under its name only when complete, and never over another one.
        std::array<std::uint8_t, 32> fresh{};
        randombytes_buf(fresh.data(), fresh.size());
        std::string error;
        auto temp = writeTemporary(folder_, kKeyFileName, fresh, error);
        sodium_memzero(fresh.data(), fresh.size());
        if (temp.empty()) throw Error("SecureStore: cannot create key file: " + error);
        // link fails with EEXIST when a key is already there, whereas rename would replace it and
        // leave the items sealed under it unopenable. EEXIST is no error: the next pass reads that
        // key.
        int linked = ::link(temp.c_str(), path.c_str());
        int linkErrno = errno;
        ::unlink(temp.c_str());
        if (linked != 0 && linkErrno != EEXIST) {
            throw Error("SecureStore: cannot create key file " + path.string() + ": " +
                        std::strerror(linkErrno));
        }
        syncFolder(folder_);
        // Read back what is now there (ours, or one made at the same moment by someone else).
    }
    throw Error("SecureStore: key file " + path.string() + " vanished while opening");
}

std::filesystem::path SecureStore::itemPath(std::string_view name) const {
    if (name.empty()) throw Error("SecureStore: empty item name");
    std::string encoded = encodeName(name);
    if (encoded.size() > kMaxEncodedName) {
        throw Error("SecureStore: item name too long (" + std::to_string(name.size()) + " bytes)");
    }
    return folder_ / (encoded + ".item");
}

// Const for the object, but not for the disk: a file that fails to open is renamed, so the next
// read of that name normally reports Missing.
StoreItem SecureStore::read(std::string_view name) const {
    StoreItem item;
    auto path = itemPath(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return item;
        item.status = StoreItem::Status::Unreadable;
        item.message = "cannot open " + path.string() + ": " + errnoText();
        return item;
    }
    std::vector<std::uint8_t> sealed;
    bool readOk = readAll(fd, sealed);
    std::string why = readOk ? "" : errnoText();
    ::close(fd);
    if (!readOk) {
        item.status = StoreItem::Status::Unreadable;
        item.message = "cannot read " + path.string() + ": " + why;
        return item;
    }

    bool opened = false;
    // The size test comes first, so that memcmp has its four bytes and the subtraction below
    // cannot wrap.
    if (sealed.size() >= kHeader + kTag && std::memcmp(sealed.data(), kMagic, sizeof kMagic) == 0) {
        auto ad = additionalData(name);
        item.bytes.resize(sealed.size() - kHeader - kTag);
        unsigned long long length = 0;
        // Fails unless key, nonce, name and ciphertext all match those used in sealing.
        opened = crypto_aead_xchacha20poly1305_ietf_decrypt(
                     item.bytes.data(), &length, nullptr, sealed.data() + kHeader, sealed.size() - kHeader,
                     ad.data(), ad.size(), sealed.data() + sizeof kMagic, key_.data()) == 0;
        if (opened) item.bytes.resize(length);
    }
    if (opened) {
        item.status = StoreItem::Status::Ok;
        return item;
    }

    // Kept aside under a name of its own, so the next write does not destroy the evidence.
    item.bytes.clear();
    item.status = StoreItem::Status::Damaged;
    std::string error;
    // If the move fails, the status is still Damaged and the file stays, where a later write would
    // replace it.
    const auto aside = moveAside(path, "damaged", error);
    if (!aside.empty()) {
        item.message = path.string() + " does not open; moved to " + aside.string();
    } else {
        item.message = path.string() + " does not open; cannot move it aside: " + error;
    }
    return item;
}

// Static, so it can run when no store could be constructed; it therefore initialises libsodium
// itself before asking for random bytes.
std::filesystem::path SecureStore::moveAside(const std::filesystem::path& path, std::string_view tag,
                                             std::string& error) {
    if (sodium_init() < 0) {
        error = "libsodium failed to initialise";
        return {};
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // Eight hex digits and the terminator.
    char random[9];
    std::snprintf(random, sizeof random, "%08x", randombytes_random());
    std::filesystem::path aside =
        path.string() + "." + std::string(tag) + "-" + std::to_string(ms) + "-" + random;
    // rename silently replaces an existing file, which is why the target name carries both the
    // time and 32 random bits.
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        error = errnoText();
        return {};
    }
    return aside;
}

std::filesystem::path SecureStore::moveAsideUnopenable(const std::filesystem::path& folder,
                                                       std::string& error) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as something in the way,
    // while is_directory follows links and accepts one that leads to a folder.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder, ec)) &&
        !std::filesystem::is_directory(folder, ec))
        return moveAside(folder, "not-a-folder", error);
    const auto key = folder / kKeyFileName;
    if (std::filesystem::exists(std::filesystem::symlink_status(key, ec)))
        return moveAside(key, "unusable", error);
    error = "nothing to move aside in " + folder.string();
    return {};
}

StoreResult SecureStore::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = itemPath(name);
    std::vector<std::uint8_t> sealed(kHeader + bytes.size() + kTag);
    std::memcpy(sealed.data(), kMagic, sizeof kMagic);
    std::uint8_t* nonce = sealed.data() + sizeof kMagic;
    // The key is shared by every write, so each needs a fresh nonce; 24 random bytes make a repeat
    // negligible.
    randombytes_buf(nonce, kNonce);
    auto ad = additionalData(name);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kHeader, &length, bytes.data(), bytes.size(),
                                               ad.data(), ad.size(), nullptr, nonce, key_.data());
    // length includes the tag: a 10-byte value gives 26, and a 54-byte file.
    sealed.resize(kHeader + length);

    std::string error;
    auto temp = writeTemporary(folder_, path.filename().string(), sealed, error);
    if (temp.empty()) return {false, "SecureStore: item '" + std::string(name) + "': " + error};
    // Replaces the old file in one step, so a reader opens either the whole old item or the whole
    // new one.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = errnoText();
        ::unlink(temp.c_str());
        return {false, "SecureStore: item '" + std::string(name) + "': cannot replace " + path.string() +
                           ": " + why};
    }
    syncFolder(folder_);
    return {};
}

StoreResult SecureStore::remove(std::string_view name) {
    auto path = itemPath(name);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return {false, "SecureStore: cannot remove " + path.string() + ": " + errnoText()};
    }
    syncFolder(folder_);
    return {};
}

}  // namespace engine
